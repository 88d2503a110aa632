// The chip document's operations that read alike in both chips, compiled
// against this library's own document, settings and configuration.
#include "chip_cast.h"
#include "chip_check.h"
#include "chip_generation.h"
#include "chip_steps.h"
#include "kernel_objects.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

// Null when the document has no settings or they are of another class; callers test for this
// before use.
CTZ2kSettings* CTZ2kDocument::GetTZ2kSettings() const { return ChipCast<CTZ2kSettings>(settings); }

CTZ2kConfigs* CTZ2kDocument::GetTZ2kConfigs() const { return ChipCast<CTZ2kConfigs>(configs); }

// The settings must exist first, because the configuration is constructed with a pointer to them.
void CTZ2kDocument::CreateModel() {
  auto* chipSettings = new CTZ2kSettings();
  settings = chipSettings;
  configs = new CTZ2kConfigs(chipSettings);
}

bool CTZ2kDocument::LoadSettingsFile(const char* settingsPath) {
  CTZ2kSettings* chipSettings = GetTZ2kSettings();
  CTZ2kConfigs* chipConfigs = GetTZ2kConfigs();
  if (!chipSettings || !chipConfigs) return false;
  // A failure here returns before the configuration is initialised, so its records and the
  // modified flag stay as they were.
  if (!chipSettings->LoadFile(settingsPath)) return false;
  // A second settings file that does not read has shown its message already.
  chipSettings->LoadExtraFile(settingsPath);
  // Runs after both files are read, since the configuration takes its defaults from the loaded
  // settings.
  chipConfigs->Init(chipSettings);
  m_modified = false;
  return true;
}

void CTZ2kDocument::NotifyUartObjects(int channel, CTZ2kDocument* document, int level, bool used) {
  // The channel is looked up in the document passed in, not in this one. A null document gives a
  // null channel, for which SendUartObjects sends nothing.
  const CTZ2kSettings* chip = document ? document->GetTZ2kSettings() : nullptr;
  SendUartObjects(chip ? chip->GetUartChannel(channel) : nullptr,
                  used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, level);
}

void CTZ2kDocument::UpdateUartObjects(int channel, CTZ2kDocument* document, int level) {
  const CTZ2kSettings* chip = document ? document->GetTZ2kSettings() : nullptr;
  SendUartObjects(chip ? chip->GetUartChannel(channel) : nullptr, QRINP_MSG_UPDATE_OBJECT, level);
}

int CTZ2kDocument::Generate(const char* outputDir, QRINpLogCallback log) {
  const CTZ2kSettings* chip = GetTZ2kSettings();
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!chip || !config) return 0;
  const ORMEL::CQRINOrmelVrlINTC* intc = chip->GetIntcCategory();
  // With no channel in use the category stays null, and so does the driver passed on, which makes
  // the generation leave out the UART lists.
  const ORMEL::CQRINOrmelVrlUart* uart = AnyUartUsed(config->uarts) ? chip->GetUartCategory() : nullptr;
  // Each driver is a member of its category, so its address is taken only after the category is
  // known to exist.
  RunChipGeneration(*chip, outputDir, log, intc ? &intc->driver : nullptr, TimerDriverToRun(*chip, *config),
                    uart ? &uart->driver : nullptr);
  return 0;
}

bool CTZ2kDocument::Check(QRINpLogCallback log) {
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  // Without a configuration there is nothing to violate, so the check passes and logs nothing.
  if (!config) return true;
  return CheckChipSettings(log, TimerLevelCheckOf(*config), config->uarts, UartLevelRuleOf(*config));
}
