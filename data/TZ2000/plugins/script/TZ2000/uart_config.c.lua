-- UART channel table: one entry per channel of the project, with the
-- buffers of the used channels.
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local out = generated_file.create(QRINGetOutputFile())

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end
local function cstring(s)
  local escaped = s:gsub('[\\"]', '\\%0'):gsub("\n", "\\n")
  return '"' .. escaped .. '"'
end
local function identifier(s, fallback)
  if s:match("^[%a_][%w_]*$") then return s end
  return fallback
end
-- A register base as the settings write it: "0x" hexadecimal or decimal.
local function address(s)
  if s:match("^0x%x+$") or s:match("^%d+$") then return s .. "u" end
  return "0u"
end

local count = int("CFG_UART_COUNT")
local init = identifier(text("CFG_UART_INIT"), "tz2000_uart_init")

emit("/* TZ2000 UART channel table. Generated; edit the project instead. */")
emit("#include <stddef.h>")
emit("#include <stdint.h>")
emit("")
emit('#include "tz2000_uart.h"')
emit("")
emit("#define TZ2000_UART_CHANNELS %d", count)
emit("")
for n = 0, count - 1 do
  if int("CFG_UART_USE", n) ~= 0 then
    emit("static uint8_t uart%d_tx_buffer[%d];", n, math.max(int("CFG_UART_TXBUFSZ", n), 1))
    emit("static uint8_t uart%d_rx_buffer[%d];", n, math.max(int("CFG_UART_RXBUFSZ", n), 1))
  end
end
emit("")
emit("const tz2000_uart_channel_t tz2000_uart_channels[TZ2000_UART_CHANNELS + 1] = {")
for n = 0, count - 1 do
  local used = int("CFG_UART_USE", n) ~= 0
  local tx, rx = "NULL", "NULL"
  if used then
    tx = string.format("uart%d_tx_buffer", n)
    rx = string.format("uart%d_rx_buffer", n)
  end
  emit("    {/* UART%d */", n)
  emit("     %d, %s, %s,", used and 1 or 0, cstring(text("CFG_UARTID", n)), address(text("CFG_UART_REG", n)))
  emit("     %du, %du, %du, %du, %du,", int("CFG_UART_IPL", n), int("CFG_UART_TXBUFSZ", n),
       int("CFG_UART_RXBUFSZ", n), int("CFG_UART_XOFF", n), int("CFG_UART_XON", n))
  emit("     %d, %du, %du,", int("CFG_UART_FIFO", n), int("CFG_UART_RTRG", n), int("CFG_UART_TTRG", n))
  emit("     %s, %s},", tx, rx)
end
emit("    {0, NULL, 0u, 0u, 0u, 0u, 0u, 0u, 0, 0u, 0u, NULL, NULL} /* end of table */")
emit("};")
emit("")
emit("void %s(void)", init)
emit("{")
emit("    const tz2000_uart_channel_t *c;")
emit("    for (c = tz2000_uart_channels; c->device_id != NULL; ++c) {")
emit("        if (c->used) {")
emit("            tz2000_uart_open_channel(c);")
emit("        }")
emit("    }")
emit("}")
out.close()
