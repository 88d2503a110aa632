/*
 * Joins the TZ2000's settings and configuration to the chip operations shared with other chip
 * code. CreateModel has to run first, since the lookups cast the two objects it makes. GetParam
 * sends each query to the operation for its kind of key, and the getters at the end hand the
 * shared code its view of the traits, settings and records.
 */
#include "tz2k_document.h"

#include "chip_cast.h"
#include "chip_operations.h"
#include "param_chain.h"
#include "tz2000_traits.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"
#include "uart_answers.h"

namespace tz2000 {

CTZ2kDocument::~CTZ2kDocument() = default;

CTZ2kSettings* CTZ2kDocument::GetTZ2kSettings() const { return ChipCast<CTZ2kSettings>(settings); }

CTZ2kConfigs* CTZ2kDocument::GetTZ2kConfigs() const { return ChipCast<CTZ2kConfigs>(configs); }

void CTZ2kDocument::CreateModel() {
  auto* chipSettings = new CTZ2kSettings();
  settings = chipSettings;
  // The configuration takes the settings' pointer, so the settings are made first.
  configs = new CTZ2kConfigs(chipSettings);
}

bool CTZ2kDocument::LoadSettingsFile(const char* settingsPath) {
  // The document is passed twice because it fills two roles for the shared loader.
  return LoadChipSettingsFile(*this, *this, settingsPath);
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
  // Ties the table to the traits at compile time: the null entry above means no GPIO operation,
  // which matches hasGpio being false. Setting one without the other stops the build.
  static_assert(AnswersGpioKeys(kOperations) == tz2000::kChipTraits.hasGpio);
  return AnswerByKindOrAskHost(*this, kOperations, name, type, index, reserved, value, requester);
}

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The layer answers every CPU key of this chip.
  return CA9Document::GetCpuParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CA9Document::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  // A missing configuration is passed on as null, and the decision about the answer stays with
  // AnswerUartKey.
  return AnswerUartKey(name, type, index, value, config ? &config->uarts : nullptr, GetTZ2kSettings(),
                       tz2000::kChipTraits);
}

// The leading :: in the body selects the free function; without it the name would find this method
// itself. The two also order their arguments differently: channel first here, document first
// there.
void CTZ2kDocument::NotifyUartObjects(int channel, CTZ2kDocument* document, int level, bool used) {
  ::NotifyUartObjects(document, channel, level, used);
}

// Passes on a changed level without a use flag, with the same swap of arguments as above.
void CTZ2kDocument::UpdateUartObjects(int channel, CTZ2kDocument* document, int level) {
  ::UpdateUartObjects(document, channel, level);
}

const ChipTraits& CTZ2kDocument::GetChipTraits() const { return tz2000::kChipTraits; }

// Gives the chip's object through its base type, or null when the cast finds no TZ2000 settings.
CCortexARSettings* CTZ2kDocument::GetChipSettings() const { return GetTZ2kSettings(); }

CCortexARConfigs* CTZ2kDocument::GetChipConfigs() const { return GetTZ2kConfigs(); }

CIntc* CTZ2kDocument::GetIntcRecord() const {
  CTZ2kConfigs* config = GetTZ2kConfigs();
  return config ? &config->intc : nullptr;
}

// Exposes the configuration's own list, not a copy, so changes made through it are the ones
// SaveChipPart writes.
std::vector<CUart>* CTZ2kDocument::GetUartRecords() const {
  CTZ2kConfigs* config = GetTZ2kConfigs();
  return config ? &config->uarts : nullptr;
}

}  // namespace tz2000
