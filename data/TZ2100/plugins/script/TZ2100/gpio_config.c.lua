-- GPIO pin table: the pins used as GPIO with their register settings, the
-- peripheral functions routed to pins, and the register masks per 32-pin
-- group (two ports of 16 pins each).
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local out = generated_file.create(QRINGetOutputFile())

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function unsigned(v)
  if v < 0 then return v + 4294967296 end
  return v
end

local PDR_OUTPUT = 2
local NO_SHARE = 255
local ports = math.min(int("CFG_GPIO_COUNT"), 8)
local groups = math.floor((ports + 1) / 2)

local gpio_pins, routed = {}, {}
local masks = {}
for g = 0, groups - 1 do
  masks[g] = { dir = 0, out = 0, ien = 0, pull = 0, irq = 0 }
end

for m = 0, ports - 1 do
  for p = 0, 15 do
    local index = m * 256 + p
    local pin = {
      port = m, pin = p,
      none = int("CFG_GPIO_PIN_IS_NONE", index),
      bit = int("CFG_GPIO_PIN_BIT", index),
      bit_index = int("CFG_GPIO_PIN_BIT_INDEX", index),
      share = int("CFG_GPIO_PIN_SHARE_INDEX", index),
      reg = int("CFG_GPIO_PIN_REG_INDEX", index),
      pdr = int("CFG_GPIO_PDR", index), pcr = int("CFG_GPIO_PCR", index),
      podr = int("CFG_GPIO_PODR", index), ien = int("CFG_GPIO_IEN", index),
      cds = int("CFG_GPIO_CDS", index), imask = int("CFG_GPIO_IMASK", index),
      intev = int("CFG_GPIO_INTEV", index), intse = int("CFG_GPIO_INTSE", index),
      intbe = int("CFG_GPIO_INTBE", index),
    }
    local g = math.floor(m / 2)
    -- Only a pin with exactly one bit (index 1..32) names a register bit.
    local has_bit = pin.bit_index >= 1 and pin.bit_index <= 32
    if pin.none == 0 and has_bit then
      gpio_pins[#gpio_pins + 1] = pin
      local b = pin.bit
      if pin.pdr == PDR_OUTPUT then masks[g].dir = bit.bor(masks[g].dir, b) end
      if pin.podr ~= 0 then masks[g].out = bit.bor(masks[g].out, b) end
      if pin.ien ~= 0 then masks[g].ien = bit.bor(masks[g].ien, b) end
      if pin.pcr ~= 0 then masks[g].pull = bit.bor(masks[g].pull, b) end
      if pin.imask == 0 and pin.ien ~= 0 then masks[g].irq = bit.bor(masks[g].irq, b) end
    elseif pin.none ~= 0 and has_bit and pin.share ~= NO_SHARE and pin.share >= 0 then
      routed[#routed + 1] = pin
    end
  end
end

emit("/* TZ2100 GPIO pin table. Generated; edit the project instead. */")
emit("#include <stdint.h>")
emit("")
emit("typedef struct {")
emit("    uint8_t port;      /* 0..7: GPIO0_1 .. GPIO3_2 */")
emit("    uint8_t pin;       /* 0..15 */")
emit("    uint8_t bit_index; /* 1..32 in the group register */")
emit("    uint8_t group;     /* register group */")
emit("    uint8_t pdr, pcr, podr, ien, cds;")
emit("    uint8_t imask, intev, intse, intbe;")
emit("} tz2100_gpio_pin_t;")
emit("")
emit("typedef struct {")
emit("    uint8_t port;")
emit("    uint8_t pin;")
emit("    uint8_t function; /* share index of the peripheral function */")
emit("    uint32_t mask;")
emit("} tz2100_pin_route_t;")
emit("")
emit("typedef struct {")
emit("    uint32_t direction, output, input_enable, pull, irq_enable;")
emit("} tz2100_gpio_group_t;")
emit("")
emit("#define TZ2100_GPIO_PORTS %d", ports)
emit("#define TZ2100_GPIO_PINS_USED %d", #gpio_pins)
emit("#define TZ2100_PIN_ROUTES %d", #routed)
emit("")
emit("const tz2100_gpio_pin_t tz2100_gpio_pins[TZ2100_GPIO_PINS_USED + 1] = {")
for _, p in ipairs(gpio_pins) do
  emit("    {%d, %d, %d, %d, %du, %du, %du, %du, %du, %du, %du, %du, %du},", p.port, p.pin, p.bit_index,
       p.reg, p.pdr, p.pcr, p.podr, p.ien, p.cds, p.imask, p.intev, p.intse, p.intbe)
end
emit("    {0xFF, 0xFF, 0, 0, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u} /* end of table */")
emit("};")
emit("")
emit("const tz2100_pin_route_t tz2100_pin_routes[TZ2100_PIN_ROUTES + 1] = {")
for _, p in ipairs(routed) do
  emit("    {%d, %d, %d, 0x%08Xu},", p.port, p.pin, p.share, unsigned(p.bit))
end
emit("    {0xFF, 0xFF, 0, 0u} /* end of table */")
emit("};")
emit("")
emit("const tz2100_gpio_group_t tz2100_gpio_groups[%d] = {", math.max(groups, 1))
if groups == 0 then emit("    {0u, 0u, 0u, 0u, 0u}") end
for g = 0, groups - 1 do
  local k = masks[g]
  emit("    {0x%08Xu, 0x%08Xu, 0x%08Xu, 0x%08Xu, 0x%08Xu}%s /* group %d */", unsigned(k.dir), unsigned(k.out),
       unsigned(k.ien), unsigned(k.pull), unsigned(k.irq), g < groups - 1 and "," or "", g)
end
emit("};")
out.close()
