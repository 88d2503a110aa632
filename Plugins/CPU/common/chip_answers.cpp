/*
 * Answers parameter keys by comparing the name with one key after another and writing the value
 * through AnswerInt or AnswerText, which get the type the query asked for. The functions keep no
 * state: documents pass in their records and settings, any of which may be null, and missing ones
 * mostly show up as 0 or the empty text. A return of 0 means that the key was not answered, so the
 * caller can try elsewhere.
 */
#include "chip_answers.h"

#include "afx/cstring.h"
#include "cpubase/cortex_ar_document.h"
#include "cpubase/cortex_ar_settings.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/plugin_entry.h"
#include "intc_record.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/vrl_intc.h"
#include "param_answer.h"
#include "priority_bits.h"

int AnswerCpuKey(CCortexARDocument& document, const char* name, int type, int index, int reserved,
                 void* value, const CCortexARSettings* settings, int32_t chipId) {
  // The family writes its integers directly; take them here and write them
  // in the form the query asks for.
  int32_t family = 0;
  // The qualified name bypasses the virtual call. The chip's override of GetCpuParam calls this
  // function, so an ordinary call would come straight back here and recurse without end.
  if (document.CCortexARDocument::GetCpuParam(name, QRINP_PARAM_INT, index, reserved, &family) == 1)
    return AnswerInt(type, value, family);

  // Every key of the chip's own begins so; scripts ask the other keys often,
  // so they are turned away before any lookup.
  if (!StartsWith(name, "CFG_CPU")) return 0;
  if (IsKey(name, "CFG_CPUID")) return AnswerInt(type, value, chipId);
  if (IsKey(name, "CFG_CPU_TARGET")) {
    // thePlugin is the running plug-in; if it is not a CPU plug-in of this family, the key is
    // still answered, with the empty text.
    const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
    return AnswerText(type, value, plugin ? plugin->GetTargetName().GetString() : "");
  }
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  // Settings without an MPCore category count as 0 cores.
  const int coreCount = mpcore ? mpcore->GetCoreCount() : 0;
  if (IsKey(name, "CFG_CPU_CORE_COUNT")) return AnswerInt(type, value, coreCount);
  // The key is recognised and answered with the empty text, so it does not count as unknown.
  if (IsKey(name, "CFG_CPU_CORE_DIR")) return AnswerText(type, value, "");
  // An index that names no core, or settings without MPCore, give 0 and the
  // empty text.
  if (IsKey(name, "CFG_CPU_COREID")) return AnswerInt(type, value, settings ? settings->GetCoreId(index) : 0);
  if (IsKey(name, "CFG_CPU_CORE"))
    return AnswerText(type, value, settings ? settings->GetCoreName(index).GetString() : "");
  return 0;
}

int AnswerIntcKey(const char* name, int type, void* value, const CIntc* intc,
                  const ORMEL::CQRINOrmelVrlINTC* category) {
  if (!StartsWith(name, "CFG_INTC_")) return 0;
  // Without a record the priority values are those for 0 bits.
  const int bits = intc ? intc->bits : 0;
  if (IsKey(name, "CFG_INTC_INIT"))
    return AnswerText(type, value, category ? category->driver.init.GetString() : "");
  if (IsKey(name, "CFG_INTC_PBIT")) return AnswerInt(type, value, bits);
  // Two names for one value, the mask for the bit count.
  if (IsKey(name, "CFG_INTC_PM") || IsKey(name, "CFG_INTC_PMAX"))
    return AnswerInt(type, value, PriorityMask(bits));
  if (IsKey(name, "CFG_INTC_PS")) return AnswerInt(type, value, PriorityStep(bits));
  if (IsKey(name, "CFG_INTC_PMIN")) return AnswerInt(type, value, PriorityLowest(bits));
  return 0;
}

// The clock is 64 bits wide but answered in 32: 24000000 passes unchanged, while 5000000000 would
// be answered as 705032704.
int AnswerTimerKey(const char* name, int type, void* value, const TimerKeyValues& timer) {
  if (!StartsWith(name, "CFG_TIM_")) return 0;
  if (IsKey(name, "CFG_TIM_USE")) return AnswerInt(type, value, timer.enable ? 1 : 0);
  // A chip without a selectable channel leaves the key unanswered instead of giving 0 as a channel
  // number.
  if (IsKey(name, "CFG_TIM_CH")) return timer.hasChannel ? AnswerInt(type, value, timer.channel) : 0;
  if (IsKey(name, "CFG_TIM_IPL")) return AnswerInt(type, value, timer.level);
  // The low 32 bits of the clock.
  if (IsKey(name, "CFG_TIM_CLK"))
    return AnswerInt(type, value, static_cast<int32_t>(static_cast<uint32_t>(timer.clock)));
  if (IsKey(name, "CFG_TIM_INIT")) return AnswerText(type, value, timer.init ? timer.init : "");
  return 0;
}

// The query must not be null; QueryPeripheralOrAskHost has tested that before it calls the
// document. A null peripheral name is treated as empty.
int AnswerPeripheralKey(QRINpPeriphQuery* query, const char* peripheral, const CCortexARSettings* settings) {
  const char* name = peripheral ? peripheral : "";
  switch (query->kind) {
    case QRINP_PERIPH_COUNT:
      // The count goes into the caller's variable, and the return value just says that the query
      // was answered, even when there is no variable to write to.
      if (query->value) *query->value = settings ? settings->GetPeripheralCount(name) : 0;
      return 1;
    case QRINP_PERIPH_PRESENT:
      // Here the return value itself is the answer and nothing is written. The name matches in any
      // case, so "Ether" works, but the count is looked up as "ether"; other peripherals give 0.
      return CString(name).CompareNoCase("ether") == 0 && settings &&
                     settings->GetPeripheralCount("ether") > 0
                 ? 1
                 : 0;
    default:
      return 0;
  }
}
