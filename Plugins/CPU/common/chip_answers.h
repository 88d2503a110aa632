// The answers that both chips give alike: the CPU keys (with the chip's own
// identifier), the interrupt controller's keys, the timer keys and the
// peripheral query. Each answers 1 when the key is its own (the value
// written in the form the query asks for) and 0 otherwise.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/host_queries.h"
#include "framework/host_records.h"

class CCortexARDocument;
class CCortexARSettings;
class CIntc;
namespace ORMEL {
class CQRINOrmelVrlINTC;
}

// The family's per-core keys, then "CFG_CPUID" (the chip identifier),
// "CFG_CPU_TARGET", "CFG_CPU_CORE_COUNT", "CFG_CPU_COREID", "CFG_CPU_CORE"
// and "CFG_CPU_CORE_DIR".
int AnswerCpuKey(CCortexARDocument& document, const char* name, int type, int index, int reserved,
                 void* value, const CCortexARSettings* settings, int32_t chipId);

// "CFG_INTC_INIT" from the category's driver, the priority values from the
// record's bit count.
int AnswerIntcKey(const char* name, int type, void* value, const CIntc* intc,
                  const ORMEL::CQRINOrmelVrlINTC* category);

// What the timer keys answer; hasChannel false leaves "CFG_TIM_CH" unanswered.
struct TimerKeyValues {
  bool enable;
  int32_t level;
  uint64_t clock;
  const char* init;  // the category's driver entry, null without a category
  bool hasChannel;
  int32_t channel;
};
int AnswerTimerKey(const char* name, int type, void* value, const TimerKeyValues& timer);

// The peripheral query: 0 for a query this plug-in sent itself; "CFG_PERIPH"
// goes to the document's GetPeripheralParam, any other name to the host.
template <typename Document>
int QueryPeripheralOrAskHost(Document& document, QRINpPeriphQuery* query) {
  if (!query) return 0;
  if (query->requester && IsOwnRequester(query->requester)) return 0;
  if (query->name && std::strcmp(query->name, "CFG_PERIPH") == 0)
    return document.GetPeripheralParam(query, query->peripheral);
  return ForwardPeriphQueryToHost(*query);
}

// "CFG_PERIPH" by the query's kind: the count of that name (exactly as
// spelled), or whether the chip has an ether interface.
int AnswerPeripheralKey(QRINpPeriphQuery* query, const char* peripheral, const CCortexARSettings* settings);
