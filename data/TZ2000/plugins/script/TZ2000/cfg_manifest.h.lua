-- Manifest of the configuration sources that the generation writes into the
-- output folder and its core folders. The files follow the settings' source
-- generation lists and the chip's lists: keep them in step.
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local cfg_manifest = dofile(here .. "/../cfg_manifest.lua")

cfg_manifest.write(QRINGetOutputFile(), "TZ2000", {
  cores = { Core0 = "core0", Core1 = "core1" },
  per_core = { "core_config.h", "tz2000_core_boot.c", "core_exceptions.c", "tz2000_core.h" },
  always = { "intc_config.c", "tz2000_gic.h", "tz2000_cpu.h", "tz2000_regs.h" },
  timer = { "timer_config.c", "tz2000_timer.h" },
  uart = { "uart_config.c", "tz2000_uart.h" },
  targets = { EVB = { "tz2000_evb.h" } },
})
