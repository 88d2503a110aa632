-- The output file of a generation script, written so that any write the
-- system refuses (a full disk, a file-size limit, a missing folder) ends the
-- script with an error naming the file and the reason, and the list runner
-- reports the entry as failed. Writes are buffered, so a refusal may show
-- only when the file is closed: the close is checked as well as each write.
--
-- A script loads it from the folder above its own:
--   local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
--   local generated_file = dofile(here .. "/../generated_file.lua")
--   local out = generated_file.create(QRINGetOutputFile())
--   out.emit("#define X %d", 1)
--   out.close()
local generated_file = {}

local function fail(path, reason)
  error(string.format('cannot write "%s": %s', path, tostring(reason)), 0)
end

-- The file at path, made empty, with emit (one formatted line) and close.
function generated_file.create(path)
  -- A fifo there would block the open, a device take writes without end.
  local mode = lfs.attributes(path, "mode")
  if mode and mode ~= "file" then fail(path, "not a regular file") end
  local file, message = io.open(path, "w")
  if not file then
    -- io.open puts the path before the reason; the reason alone is wanted.
    local prefix = path .. ": "
    if message:sub(1, #prefix) == prefix then message = message:sub(#prefix + 1) end
    fail(path, message)
  end
  local out = {}
  function out.emit(fmt, ...)
    local written, reason = file:write(string.format(fmt, ...), "\n")
    if not written then
      file:close()
      fail(path, reason)
    end
  end
  function out.close()
    local closed, reason = file:close()
    if not closed then fail(path, reason) end
  end
  return out
end

return generated_file
