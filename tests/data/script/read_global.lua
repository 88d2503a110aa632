-- Writes what the earlier script of the list left behind.
local out = assert(io.open(QRINGetOutputFile(), "w"))
out:write(tostring(shared_value))
out:close()
