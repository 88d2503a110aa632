/*
 * Connects the chip's model to the family's document and to the shared chip code. CreateModel
 * builds the settings and configuration, LoadSettingsFile fills them, and queries are then sent to
 * the operation for their kind of key or on to the host. The accessors cast the base pointers to
 * the chip's types, and callers have to allow for null.
 */
#include "tz2k_document.h"

#include "chip_answers.h"
#include "chip_cast.h"
#include "chip_operations.h"
#include "param_chain.h"
#include "tz2100_traits.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

namespace tz2100 {

CTZ2kDocument::~CTZ2kDocument() = default;

CTZ2kSettings* CTZ2kDocument::GetTZ2kSettings() const { return ChipCast<CTZ2kSettings>(settings); }

CTZ2kConfigs* CTZ2kDocument::GetTZ2kConfigs() const { return ChipCast<CTZ2kConfigs>(configs); }

// The settings come first because the configuration is constructed with a pointer to them. The
// local variable keeps the chip's own type for that call.
void CTZ2kDocument::CreateModel() {
  auto* chipSettings = new CTZ2kSettings();
  settings = chipSettings;
  configs = new CTZ2kConfigs(chipSettings);
}

bool CTZ2kDocument::LoadSettingsFile(const char* settingsPath) {
  return LoadChipSettingsFile(*this, *this, settingsPath);
}

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  // Each key goes to the operation of its kind (key_kinds.h), then the host.
  static constexpr AnswerOperations<CTZ2kDocument> kOperations{
      &CTZ2kDocument::GetCpuParam,  &CTZ2kDocument::GetIntcParam, &CTZ2kDocument::GetTimerParam,
      &CTZ2kDocument::GetUartParam, &CTZ2kDocument::GetGpioParam, &CTZ2kDocument::GetExtraParam};
  // Stops the build if the table's GPIO entry and the chip traits disagree.
  static_assert(AnswersGpioKeys(kOperations) == tz2100::kChipTraits.hasGpio);
  return AnswerByKindOrAskHost(*this, kOperations, name, type, index, reserved, value, requester);
}

int CTZ2kDocument::QueryPeripheral(QRINpPeriphQuery* query) { return QueryPeripheralOrAskHost(*this, query); }

int CTZ2kDocument::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  return AnswerPeripheralKey(query, peripheral, GetTZ2kSettings());
}

const ChipTraits& CTZ2kDocument::GetChipTraits() const { return tz2100::kChipTraits; }

CCortexARSettings* CTZ2kDocument::GetChipSettings() const { return GetTZ2kSettings(); }

CCortexARConfigs* CTZ2kDocument::GetChipConfigs() const { return GetTZ2kConfigs(); }

CIntc* CTZ2kDocument::GetIntcRecord() const {
  CTZ2kConfigs* config = GetTZ2kConfigs();
  return config ? &config->intc : nullptr;
}

// Points into the configuration, not at a copy. Init and Clear empty this list, so pointers to
// single records do not survive them.
std::vector<CUart>* CTZ2kDocument::GetUartRecords() const {
  CTZ2kConfigs* config = GetTZ2kConfigs();
  return config ? &config->uarts : nullptr;
}

}  // namespace tz2100
