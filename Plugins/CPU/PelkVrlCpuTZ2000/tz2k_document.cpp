#include "tz2k_document.h"

#include <typeinfo>

#include "framework/host_queries.h"
#include "framework/plugin_entry.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

CTZ2kDocument::~CTZ2kDocument() = default;

namespace {

// Every query asks for the chip's model, which is almost always of exactly
// the chip's class: that case needs no walk through the class hierarchy.
template <typename Derived, typename Base>
Derived* ChipCast(Base* object) {
  if (object && typeid(*object) == typeid(Derived)) return static_cast<Derived*>(object);
  return dynamic_cast<Derived*>(object);
}

}  // namespace

CTZ2kSettings* CTZ2kDocument::GetTZ2kSettings() const { return ChipCast<CTZ2kSettings>(settings); }

CTZ2kConfigs* CTZ2kDocument::GetTZ2kConfigs() const { return ChipCast<CTZ2kConfigs>(configs); }

void CTZ2kDocument::CreateModel() {
  auto* chipSettings = new CTZ2kSettings();
  settings = chipSettings;
  configs = new CTZ2kConfigs(chipSettings);
}

bool CTZ2kDocument::LoadSettingsFile(const char* settingsPath) {
  CTZ2kSettings* chipSettings = GetTZ2kSettings();
  CTZ2kConfigs* chipConfigs = GetTZ2kConfigs();
  if (!chipSettings || !chipConfigs) return false;
  if (!chipSettings->LoadFile(settingsPath)) return false;
  chipSettings->LoadExtraFile(settingsPath);
  chipConfigs->Init(chipSettings);
  m_modified = false;
  return true;
}

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  // A query this plug-in sent to the host and that came back is not answered.
  if (requester && IsOwnRequester(requester)) return 0;
  if (!name) return 0;
  int answered = GetCpuParam(name, type, index, reserved, value);
  if (!answered) answered = GetIntcParam(name, type, index, reserved, value);
  if (!answered) answered = GetTimerParam(name, type, index, reserved, value);
  if (!answered) answered = GetUartParam(name, type, index, reserved, value);
  if (!answered) answered = GetExtraParam(name, type, index, reserved, value);
  if (answered) return answered;
  const QRINpParamQuery query{name, type, index, 0, value, GetPluginApp()};
  return ForwardParamQueryToHost(query);
}

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The layer answers every CPU key of this chip.
  return CA9Document::GetCpuParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CA9Document::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}
