-- Private timer set-up: interrupt level and the prescaler and reload value
-- of a one-millisecond kernel tick. The timer counts the peripheral clock,
-- which the project gives in full 64 bits; the query answers its low 32
-- bits, so the clock is read back as an unsigned 32-bit value.
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local out = generated_file.create(QRINGetOutputFile())

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end
local function unsigned(v)
  if v < 0 then return v + 4294967296 end
  return v
end
local function identifier(s, fallback)
  if s:match("^[%a_][%w_]*$") then return s end
  return fallback
end

local level = unsigned(int("CFG_TIM_IPL"))
local clock = unsigned(int("CFG_TIM_CLK"))
local init = identifier(text("CFG_TIM_INIT"), "tz2000_ptimer_init")

-- The 8-bit prescaler divides by (n + 1); take the smallest that lets the
-- 32-bit reload value hold one tick.
local tick_hz = 1000
local prescaler = 0
local reload = math.floor(clock / tick_hz)
while reload > 4294967295 and prescaler < 255 do
  prescaler = prescaler + 1
  reload = math.floor(clock / (prescaler + 1) / tick_hz)
end
if reload > 4294967295 then reload = 4294967295 end
if reload < 1 then reload = 1 end

emit("/* TZ2000 private timer configuration. Generated; edit the project instead. */")
emit("#include <stdint.h>")
emit("")
emit('#include "tz2000_timer.h"')
emit("")
emit("const tz2000_ptimer_config_t tz2000_kernel_timer = {")
emit("    %d,          /* used */", int("CFG_TIM_USE"))
emit("    %.0fu,       /* interrupt level */", level)
emit("    %.0fu, /* input clock (Hz) */", clock)
emit("    %du,         /* prescaler: clock / (n + 1) */", prescaler)
emit("    %.0fu    /* reload value for a %d Hz tick */", reload - 1, tick_hz)
emit("};")
emit("")
emit("void %s(void)", init)
emit("{")
emit("    volatile tz2000_ptimer_regs_t *t = TZ2000_PTIMER;")
emit("    if (!tz2000_kernel_timer.used) {")
emit("        return;")
emit("    }")
emit("    t->control = 0u;")
emit("    t->interrupt_status = 1u;")
emit("    t->load = tz2000_kernel_timer.reload;")
emit("    t->control = TZ2000_PTIMER_ENABLE | TZ2000_PTIMER_AUTO_RELOAD | TZ2000_PTIMER_IRQ_ENABLE |")
emit("                 TZ2000_PTIMER_PRESCALER(tz2000_kernel_timer.prescaler);")
emit("}")
out.close()
