-- CPU and core header of the TZ2000: identity, cores, interrupt priorities.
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

local cores = int("CFG_CPU_CORE_COUNT")
local bits = int("CFG_INTC_PBIT")

emit("/* TZ2000 CPU configuration. Generated; edit the project instead. */")
emit("#ifndef TZ2000_CPU_H")
emit("#define TZ2000_CPU_H")
emit("")
emit("#define TZ2000_CPUID %d", int("CFG_CPUID"))
emit("#define TZ2000_TARGET %s", cstring(text("CFG_CPU_TARGET")))
emit("#define TZ2000_CORE_COUNT %d", cores)
emit("")
for i = 0, cores - 1 do
  local p = string.format("TZ2000_CORE%d_", i)
  emit("#define %sID %d", p, int("CFG_CPU_COREID", i))
  emit("#define %sNAME %s", p, cstring(text("CFG_CPU_CORE", i)))
  emit("#define %sINTNO_MIN %d", p, int("CFG_INTNOMIN", i))
  emit("#define %sINTNO_MAX %d", p, int("CFG_INTNOMAX", i))
  emit("#define %sINTNO_INC %d", p, int("CFG_INTNOINC", i))
  emit("#define %sIMASK_MIN %d", p, int("CFG_IMASK_MIN", i))
  emit("#define %sIMASK_MAX %d", p, int("CFG_IMASK_MAX", i))
  emit("#define %sIMASK_INC %d", p, int("CFG_IMASK_INC", i))
  emit("#define %sSLEEP_AT_IDLE %d", p, int("CFG_LOWPOWER_SLEEP", i))
  emit("")
end

emit("#define TZ2000_INTC_PRI_BITS %d", bits)
emit("#define TZ2000_INTC_PRI_MASK 0x%02Xu", int("CFG_INTC_PM"))
emit("#define TZ2000_INTC_PRI_STEP %du", int("CFG_INTC_PS"))
emit("#define TZ2000_INTC_PRI_MIN %du", int("CFG_INTC_PMIN"))
emit("#define TZ2000_INTC_PRI_MAX %du", int("CFG_INTC_PMAX"))
emit("")
emit("#define TZ2000_TIMER_USED %d", int("CFG_TIM_USE"))
emit("#define TZ2000_TIMER_LEVEL %du", int("CFG_TIM_IPL"))
emit("#define TZ2000_UART_COUNT %d", int("CFG_UART_COUNT"))
emit("")
emit("#endif /* TZ2000_CPU_H */")
out.close()
