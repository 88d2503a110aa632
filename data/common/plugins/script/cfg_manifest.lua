-- The configuration manifest of a chip: a header naming the configuration
-- sources that the generation writes into the output folder and its core
-- folders, in name order. It is made from what the generation will write,
-- not from what the folders hold, so it is the same whatever they held
-- before, and it names the board's files, which are copied after it.
--
-- write(output, chip, sources): chip is the prefix of the names it defines
-- ("TZ2100"); sources names the files of the chip's lists by the condition
-- under which the generation runs them:
--   cores    = { CoreName = "folder", ... }: the cores with lists
--   per_core = { ... }: the files of a core's lists, into its folder
--   always   = { ... }: interrupt controller, common set
--   timer    = { ... }: when the timer is used
--   uart     = { ... }: when at least one UART channel is used
--   targets  = { TargetName = { ... }, ... }: the target's copies
local here = debug.getinfo(1, "S").source:match("^@?(.*)[/\\]") or "."
local generated_file = dofile(here .. "/generated_file.lua")

local cfg_manifest = {}

local function int(key, index) return QRINGetParamInteger(key, index or 0) end
local function text(key, index) return QRINGetParamString(key, index or 0) or "" end

local function written(sources)
  local files = {}
  local function add(folder, names)
    for _, name in ipairs(names or {}) do files[#files + 1] = folder .. name end
  end
  for i = 0, int("CFG_CPU_CORE_COUNT") - 1 do
    local folder = sources.cores[text("CFG_CPU_CORE", i)]
    if folder then add(folder ~= "" and folder .. "/" or "", sources.per_core) end
  end
  add("", sources.always)
  if int("CFG_TIM_USE") ~= 0 then add("", sources.timer) end
  for n = 0, int("CFG_UART_COUNT") - 1 do
    if int("CFG_UART_USE", n) ~= 0 then
      add("", sources.uart)
      break
    end
  end
  add("", sources.targets[text("CFG_CPU_TARGET")])
  table.sort(files)
  return files
end

function cfg_manifest.write(output, chip, sources)
  local files = written(sources)
  local out = generated_file.create(output)
  local emit = out.emit
  emit("/* %s configuration manifest. Generated; edit the project instead. */", chip)
  emit("#ifndef %s_CFG_MANIFEST_H", chip)
  emit("#define %s_CFG_MANIFEST_H", chip)
  emit("")
  emit("#define %s_CFG_FILE_COUNT %d", chip, #files)
  emit("#define %s_CFG_FILES \\", chip)
  for i, f in ipairs(files) do
    emit('    "%s"%s', f, i < #files and ", \\" or "")
  end
  if #files == 0 then emit('    ""') end
  emit("")
  emit("#endif /* %s_CFG_MANIFEST_H */", chip)
  out.close()
end

return cfg_manifest
