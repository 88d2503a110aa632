-- Exception vector table of one core, with the handlers that the project
-- names for it (asked of the host); unnamed exceptions go to the default.
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/../generated_file.lua")
local output = QRINGetOutputFile()
local out = generated_file.create(output)

local emit = out.emit
local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end

local folder = output:match("([^/\\]+)[/\\][^/\\]*$") or ""
local core = 0
for i = 0, int("CFG_CPU_CORE_COUNT") - 1 do
  if text("CFG_CPU_CORE", i):lower() == folder:lower() then core = i end
end

-- Vector slots 1..4: undefined instruction, SVC, prefetch abort, data abort.
local names = { "undefined instruction", "supervisor call", "prefetch abort", "data abort" }
local handlers = { "", "", "", "" }
local base = bit.lshift(core, 16)
local count = int("CFG_EXC_COUNT", base)
for i = 0, count - 1 do
  local index = bit.bor(base, bit.band(i, 0xFFFF))
  local number = int("CFG_EXCNO", index)
  local handler = text("CFG_EXCHDR", index)
  if number >= 1 and number <= 4 and handler:match("^[%a_][%w_]*$") then handlers[number] = handler end
end

emit("/* TZ2000 exception vectors of core %d. Generated; edit the project instead. */", core)
emit('#include "tz2000_core.h"')
emit("")
for i = 1, 4 do
  if handlers[i] ~= "" then emit("extern void %s(void);", handlers[i]) end
end
emit("")
emit("const tz2000_exception_entry_t tz2000_core%d_exceptions[TZ2000_EXCEPTION_COUNT] = {", core)
for i = 1, 4 do
  local h = handlers[i] ~= "" and handlers[i] or "tz2000_default_exception"
  emit("    {%d, %s}%s /* %s */", i, h, i < 4 and "," or "", names[i])
end
emit("};")
out.close()
