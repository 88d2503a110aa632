#include "a9_document.h"

#include <cstring>

#include "a9_configs.h"
#include "a9_settings.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/host_queries.h"
#include "framework/plugin_entry.h"
#include "model/ormel/mpcore.h"
#include "param_answer.h"
#include "priority_bits.h"

namespace {

bool Is(const char* name, const char* key) { return std::strcmp(name, key) == 0; }

int AnswerInt(int type, void* value, int32_t answer) {
  WriteIntAnswer(type, value, answer);
  return 1;
}

int AnswerText(int type, void* value, const char* answer) {
  WriteTextAnswer(type, value, answer);
  return 1;
}

}  // namespace

CA9Document::~CA9Document() = default;

CA9Settings* CA9Document::GetA9Settings() const { return dynamic_cast<CA9Settings*>(settings); }

CA9Configs* CA9Document::GetA9Configs() const { return dynamic_cast<CA9Configs*>(configs); }

int CA9Document::QueryPeripheral(QRINpPeriphQuery* query) {
  if (!query) return 0;
  if (query->requester && IsOwnRequester(query->requester)) return 0;
  if (query->name && std::strcmp(query->name, "CFG_PERIPH") == 0)
    return GetPeripheralParam(query, query->peripheral);
  return ForwardPeriphQueryToHost(*query);
}

int CA9Document::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  const CA9Settings* chipSettings = GetA9Settings();
  const char* name = peripheral ? peripheral : "";
  switch (query->kind) {
    case QRINP_PERIPH_COUNT:
      if (query->value) *query->value = chipSettings ? chipSettings->GetPeripheralCount(name) : 0;
      return 1;
    case QRINP_PERIPH_PRESENT:
      return CString(name).CompareNoCase("ether") == 0 && chipSettings &&
                     chipSettings->GetPeripheralCount("ether") > 0
                 ? 1
                 : 0;
    default:
      return 0;
  }
}

int CA9Document::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The family writes its integers directly; take them here and write them
  // in the form the query asks for.
  int32_t family = 0;
  if (CCortexARDocument::GetCpuParam(name, QRINP_PARAM_INT, index, reserved, &family) == 1)
    return AnswerInt(type, value, family);

  if (std::strncmp(name, "CFG_CPU", 7) != 0) return 0;
  if (Is(name, "CFG_CPUID")) return AnswerInt(type, value, kChipId);
  if (Is(name, "CFG_CPU_TARGET")) {
    const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
    return AnswerText(type, value, plugin ? plugin->GetTargetName().GetString() : "");
  }
  const CA9Settings* chip = GetA9Settings();
  const ORMEL::CQRINOrmelMPCore* mpcore = chip ? chip->GetMPCore() : nullptr;
  const int coreCount = mpcore ? mpcore->GetCoreCount() : 0;
  if (Is(name, "CFG_CPU_CORE_COUNT")) return AnswerInt(type, value, coreCount);
  if (Is(name, "CFG_CPU_CORE_DIR")) return AnswerText(type, value, "");
  const bool coreKey = Is(name, "CFG_CPU_COREID") || Is(name, "CFG_CPU_CORE");
  if (!coreKey) return 0;
  // An index that names no core is no query of these keys.
  if (index < 0 || index >= coreCount) return 0;
  if (Is(name, "CFG_CPU_COREID")) return AnswerInt(type, value, chip->GetCoreId(index));
  return AnswerText(type, value, chip->GetCoreName(index));
}

int CA9Document::GetIntcParam(const char* name, int type, int, int, void* value) {
  if (std::strncmp(name, "CFG_INTC_", 9) != 0) return 0;
  const CA9Configs* config = GetA9Configs();
  const int bits = config ? config->intc.bits : 0;
  if (Is(name, "CFG_INTC_INIT")) {
    const CA9Settings* chip = GetA9Settings();
    const ORMEL::CQRINOrmelVrlINTC* category = chip ? chip->GetIntcCategory() : nullptr;
    return AnswerText(type, value, category ? category->driver.init.GetString() : "");
  }
  if (Is(name, "CFG_INTC_PBIT")) return AnswerInt(type, value, bits);
  if (Is(name, "CFG_INTC_PM") || Is(name, "CFG_INTC_PMAX")) return AnswerInt(type, value, PriorityMask(bits));
  if (Is(name, "CFG_INTC_PS")) return AnswerInt(type, value, PriorityStep(bits));
  if (Is(name, "CFG_INTC_PMIN")) return AnswerInt(type, value, PriorityLowest(bits));
  return 0;
}

int CA9Document::GetTimerParam(const char* name, int type, int, int, void* value) {
  // The private timer has no channel: "CFG_TIM_CH" is not this layer's.
  if (std::strncmp(name, "CFG_TIM_", 8) != 0) return 0;
  const CA9Configs* config = GetA9Configs();
  if (!config) return 0;
  const CPTimer& timer = config->ptimer;
  if (Is(name, "CFG_TIM_USE")) return AnswerInt(type, value, timer.enable ? 1 : 0);
  if (Is(name, "CFG_TIM_IPL")) return AnswerInt(type, value, timer.level);
  if (Is(name, "CFG_TIM_CLK"))
    return AnswerInt(type, value, static_cast<int32_t>(static_cast<uint32_t>(timer.clock)));
  if (Is(name, "CFG_TIM_INIT")) {
    const CA9Settings* chip = GetA9Settings();
    const ORMEL::CQRINOrmelVrlPTimer* category = chip ? chip->GetTimerCategory() : nullptr;
    return AnswerText(type, value, category ? category->driver.init.GetString() : "");
  }
  return 0;
}

int CA9Document::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CCortexARDocument::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

namespace {

void SendTimerIsr(CA9Document* document, UINT message, int level) {
  const CA9Settings* settings = document ? document->GetA9Settings() : nullptr;
  const ORMEL::CQRINOrmelVrlPTimer* timer = settings ? settings->GetTimerCategory() : nullptr;
  // Without the category the host still learns of the tick's ISR.
  Kernel::Vorel::CQRINIsr isr = timer ? timer->GetIsr() : Kernel::Vorel::CQRINIsr();
  isr.imask = static_cast<uint32_t>(level);
  isr.externaluse = true;
  if (CQRINpApp* app = GetPluginApp())
    app->SendToHost(message, QRINP_KOBJ_ISR, reinterpret_cast<LPARAM>(&isr));
}

}  // namespace

void CA9Document::NotifyTimerIsr(CA9Document* document, int level, bool used) {
  SendTimerIsr(document, used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, level);
}

void CA9Document::UpdateTimerIsr(CA9Document* document, int level) {
  SendTimerIsr(document, QRINP_MSG_UPDATE_OBJECT, level);
}
