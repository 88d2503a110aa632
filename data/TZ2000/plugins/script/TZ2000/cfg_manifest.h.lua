-- Manifest of the configuration sources found in the output folder and its
-- core folders when this list runs.
local output = QRINGetOutputFile()
local out = assert(io.open(output, "w"))

local function emit(fmt, ...) out:write(string.format(fmt, ...), "\n") end

local here = output:match("^(.*)[/\\]") or "."
local top = here:match("^(.*)[/\\]") or "."
local extra = here:match("([^/\\]+)$")

local files = {}
local function collect(folder, prefix)
  for name in lfs.dir(folder) do
    local path = folder .. "/" .. name
    local mode = lfs.attributes(path, "mode")
    if mode == "file" and (name:match("%.c$") or name:match("%.h$")) then
      files[#files + 1] = prefix .. name
    elseif mode == "directory" and name ~= "." and name ~= ".." and name ~= extra and prefix == "" then
      collect(path, name .. "/")
    end
  end
end
collect(top, "")
table.sort(files)

emit("/* TZ2000 configuration manifest. Generated; edit the project instead. */")
emit("#ifndef TZ2000_CFG_MANIFEST_H")
emit("#define TZ2000_CFG_MANIFEST_H")
emit("")
emit("#define TZ2000_CFG_FILE_COUNT %d", #files)
emit("#define TZ2000_CFG_FILES \\")
for i, f in ipairs(files) do
  emit('    "%s"%s', f, i < #files and ", \\" or "")
end
if #files == 0 then emit('    ""') end
emit("")
emit("#endif /* TZ2000_CFG_MANIFEST_H */")
out:close()
