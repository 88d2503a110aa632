-- Writes one line per query answer, in the order asked.
local out = assert(io.open(QRINGetOutputFile(), "w"))
local function show(v)
  if v == nil then return "nil" end
  return type(v) .. ":" .. tostring(v)
end
out:write(show(QRINGetParamString("CFG_CHIP_NAME", 0)), "\n")
out:write(show(QRINGetParamString("CFG_PERIPH_NETBUF_SIZE", 0)), "\n")
out:write(show(QRINGetParamString("CFG_UNKNOWN_TEXT", 0)), "\n")
out:write(show(QRINGetParamInteger("CFG_UART_IPL", 1)), "\n")
out:write(show(QRINGetParamInteger("CFG_NEGATIVE", 0)), "\n")
out:write(show(QRINGetParamInteger("CFG_UNKNOWN_INT", 3)), "\n")
out:close()
