-- Interrupt-controller set-up: priority mask and the levels of the kernel's
-- interrupt sources (private timer, used UART channels).
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local out = generated_file.create(QRINGetOutputFile())

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end
local function identifier(s, fallback)
  if s:match("^[%a_][%w_]*$") then return s end
  return fallback
end

local bits = int("CFG_INTC_PBIT")
local step = int("CFG_INTC_PS")
local lowest = int("CFG_INTC_PMIN")
local highest = int("CFG_INTC_PMAX")
-- The mask keeps the implemented upper bits of an 8-bit priority field.
local mask = 0
if bits >= 1 and bits <= 8 then
  mask = bit.band(bit.lshift(0xFF, 8 - bits), 0xFF)
end
local init = identifier(text("CFG_INTC_INIT"), "tz2000_intc_init")

-- Sources as (interrupt number expression, level, comment).
local sources = {}
if int("CFG_TIM_USE") ~= 0 then
  sources[#sources + 1] = { "TZ2000_PTIMER_IRQ", int("CFG_TIM_IPL"), "private timer" }
end
for n = 0, int("CFG_UART_COUNT") - 1 do
  if int("CFG_UART_USE", n) ~= 0 then
    local level = int("CFG_UART_IPL", n)
    sources[#sources + 1] = { string.format("TZ2000_UART_RX_IRQ(%d)", n), level, string.format("UART%d receive", n) }
    sources[#sources + 1] = { string.format("TZ2000_UART_TX_IRQ(%d)", n), level, string.format("UART%d transmit", n) }
  end
end

emit("/* TZ2000 interrupt-controller configuration. Generated; edit the project instead. */")
emit("#include <stdint.h>")
emit("")
emit('#include "tz2000_gic.h"')
emit("")
emit("const uint8_t tz2000_intc_priority_bits = %du;", bits)
emit("const uint8_t tz2000_intc_priority_mask = 0x%02Xu;", mask)
emit("const uint8_t tz2000_intc_priority_step = %du;", step)
emit("const uint8_t tz2000_intc_priority_lowest = %du;", lowest)
emit("const uint8_t tz2000_intc_priority_highest = %du;", highest)
emit("")
emit("const tz2000_intc_source_t tz2000_intc_sources[] = {")
for _, s in ipairs(sources) do
  -- A level must sit on a priority step; round down to the nearest one.
  local level = s[2]
  if step > 0 then level = level - level % step end
  emit("    {%s, 0x%02Xu}, /* %s */", s[1], bit.band(level, mask), s[3])
end
emit("    {TZ2000_INTC_NO_IRQ, 0u} /* end of table */")
emit("};")
emit("")
emit("void %s(void)", init)
emit("{")
emit("    const tz2000_intc_source_t *s;")
emit("    TZ2000_GICC->pmr = 0xFFu & tz2000_intc_priority_mask;")
emit("    for (s = tz2000_intc_sources; s->irq != TZ2000_INTC_NO_IRQ; ++s) {")
emit("        TZ2000_GICD->ipriorityr[s->irq] = s->priority;")
emit("        TZ2000_GICD->isenabler[s->irq / 32u] = 1u << (s->irq %% 32u);")
emit("    }")
emit("    TZ2000_GICD->ctlr = 1u;")
emit("    TZ2000_GICC->ctlr = 1u;")
emit("}")
out.close()
