-- Cyclic timer set-up: channel, interrupt level and the reload value of a
-- one-millisecond kernel tick.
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

local channel = int("CFG_TIM_CH")
local level = int("CFG_TIM_IPL")
local clock = unsigned(int("CFG_TIM_CLK"))
local init = identifier(text("CFG_TIM_INIT"), "tz2100_timer_init")

-- Divide the input clock so that the 32-bit counter counts at most 2^32 per
-- tick: prescaler 1, 2, 4, ... 256.
local tick_hz = 1000
local prescale_shift = 0
local reload = math.floor(clock / tick_hz)
while reload > 4294967295 and prescale_shift < 8 do
  prescale_shift = prescale_shift + 1
  reload = math.floor(clock / bit.lshift(1, prescale_shift) / tick_hz)
end
if reload > 4294967295 then reload = 4294967295 end
if reload < 1 then reload = 1 end

emit("/* TZ2100 cyclic timer configuration. Generated; edit the project instead. */")
emit("#include <stdint.h>")
emit("")
emit('#include "tz2100_timer.h"')
emit("")
emit("const tz2100_timer_config_t tz2100_kernel_timer = {")
emit("    %d,          /* used */", int("CFG_TIM_USE"))
emit("    %du,         /* channel */", channel)
emit("    %du,       /* interrupt level */", level)
emit("    %.0fu, /* input clock (Hz) */", clock)
emit("    %du,         /* prescaler: clock / 2^n */", prescale_shift)
emit("    %.0fu    /* reload value for a %d Hz tick */", reload - 1, tick_hz)
emit("};")
emit("")
emit("void %s(void)", init)
emit("{")
emit("    volatile tz2100_timer_regs_t *t = TZ2100_TIMER(tz2100_kernel_timer.channel);")
emit("    if (!tz2100_kernel_timer.used) {")
emit("        return;")
emit("    }")
emit("    t->control = 0u;")
emit("    t->load = tz2100_kernel_timer.reload;")
emit("    t->control = TZ2100_TIMER_ENABLE | TZ2100_TIMER_PERIODIC | TZ2100_TIMER_IRQ_ENABLE |")
emit("                 TZ2100_TIMER_PRESCALE(tz2100_kernel_timer.prescale_shift);")
emit("}")
out.close()
