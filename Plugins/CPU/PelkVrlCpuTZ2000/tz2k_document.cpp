#include "tz2k_document.h"

#include "param_chain.h"
#include "tz2000_traits.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"
#include "uart_answers.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The layer answers every CPU key of this chip.
  return CA9Document::GetCpuParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CA9Document::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  return AnswerUartKey(name, type, index, value, config ? &config->uarts : nullptr, GetTZ2kSettings(),
                       tz2000::kChipTraits);
}

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  // Each key goes to the operation of its kind (key_kinds.h), then the host.
  static constexpr AnswerOperations<CTZ2kDocument> kOperations{&CTZ2kDocument::GetCpuParam,
                                                               &CTZ2kDocument::GetIntcParam,
                                                               &CTZ2kDocument::GetTimerParam,
                                                               &CTZ2kDocument::GetUartParam,
                                                               nullptr,
                                                               &CTZ2kDocument::GetExtraParam};
  static_assert(AnswersGpioKeys(kOperations) == tz2000::kChipTraits.hasGpio);
  return AnswerByKindOrAskHost(*this, kOperations, name, type, index, reserved, value, requester);
}
