#include "tz2k_document.h"

#include "chip_answers.h"
#include "param_chain.h"
#include "tz2100_traits.h"
#include "tz2k_settings.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::QueryPeripheral(QRINpPeriphQuery* query) { return QueryPeripheralOrAskHost(*this, query); }

int CTZ2kDocument::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  return AnswerPeripheralKey(query, peripheral, GetTZ2kSettings());
}

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  // Each key goes to the operation of its kind (key_kinds.h), then the host.
  static constexpr AnswerOperations<CTZ2kDocument> kOperations{
      &CTZ2kDocument::GetCpuParam,  &CTZ2kDocument::GetIntcParam, &CTZ2kDocument::GetTimerParam,
      &CTZ2kDocument::GetUartParam, &CTZ2kDocument::GetGpioParam, &CTZ2kDocument::GetExtraParam};
  static_assert(AnswersGpioKeys(kOperations) == tz2100::kChipTraits.hasGpio);
  return AnswerByKindOrAskHost(*this, kOperations, name, type, index, reserved, value, requester);
}
