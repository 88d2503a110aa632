-- Per-core header: the values of the core whose folder this file goes to.
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local output = QRINGetOutputFile()
local out = generated_file.create(output)

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end
local function cstring(s)
  local escaped = s:gsub('[\\"]', '\\%0'):gsub("\n", "\\n")
  return '"' .. escaped .. '"'
end

-- The core is the one whose name, in lower case, names the output folder
-- (Core0 -> core0); core 0 when none does.
local folder = output:match("([^/\\]+)[/\\][^/\\]*$") or ""
local core = 0
for i = 0, int("CFG_CPU_CORE_COUNT") - 1 do
  if text("CFG_CPU_CORE", i):lower() == folder:lower() then core = i end
end
local attributes = lfs.attributes(output:match("^(.*)[/\\]") or ".")
assert(attributes and attributes.mode == "directory", "no folder for " .. output)

emit("/* TZ2000 configuration of core %d. Generated; edit the project instead. */", core)
emit("#ifndef TZ2000_CORE_CONFIG_H")
emit("#define TZ2000_CORE_CONFIG_H")
emit("")
emit("#define TZ2000_THIS_CORE %d", core)
emit("#define TZ2000_THIS_CORE_ID %d", int("CFG_CPU_COREID", core))
emit("#define TZ2000_THIS_CORE_NAME %s", cstring(text("CFG_CPU_CORE", core)))
emit("#define TZ2000_INTNO_MIN %d", int("CFG_INTNOMIN", core))
emit("#define TZ2000_INTNO_MAX %d", int("CFG_INTNOMAX", core))
emit("#define TZ2000_INTNO_STEP %d", int("CFG_INTNOINC", core))
emit("#define TZ2000_IMASK_MIN %d", int("CFG_IMASK_MIN", core))
emit("#define TZ2000_IMASK_MAX %d", int("CFG_IMASK_MAX", core))
emit("#define TZ2000_IMASK_STEP %d", int("CFG_IMASK_INC", core))
emit("#define TZ2000_SLEEP_AT_IDLE %d", int("CFG_LOWPOWER_SLEEP", core))
emit("")
emit("#endif /* TZ2000_CORE_CONFIG_H */")
out.close()
