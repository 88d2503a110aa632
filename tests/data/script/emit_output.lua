-- Writes its own output path into its output file (a folder path is left
-- alone: there is nothing to open).
local path = QRINGetOutputFile()
if path:sub(-1) ~= "/" then
  local out = assert(io.open(path, "w"))
  out:write(path)
  out:close()
end
