/*
 * Carries out the document steps and page lookups through IChipDocument alone, so one body serves
 * any chip that implements it. Loading fills the settings and then initialises the configuration;
 * generation and checks read both afterwards. The lookups at the end take a chip pointer that may
 * be null and pass null on, so callers need to test only the final result.
 */
#include "chip_operations.h"

#include "chip_generation.h"
#include "cpubase/cortex_ar_configs.h"
#include "cpubase/cortex_ar_settings.h"
#include "intc_settings.h"
#include "kernel_objects.h"
#include "uart_list.h"
#include "uart_settings.h"

bool LoadChipSettingsFile(CQRINpDocument& document, IChipDocument& chip, const char* settingsPath) {
  CCortexARSettings* settings = chip.GetChipSettings();
  CCortexARConfigs* configs = chip.GetChipConfigs();
  if (!settings || !configs) return false;
  // Everything after this line relies on a file that was read; on failure the configuration and
  // the modified flag are left alone.
  if (!settings->LoadFile(settingsPath)) return false;
  // A second settings file that does not read has shown its message already.
  settings->LoadExtraFile(settingsPath);
  // Init has to follow both loads, and the modified flag is cleared last so that a freshly loaded
  // document counts as unchanged.
  configs->Init(settings);
  document.m_modified = false;
  return true;
}

void GenerateChipSources(const IChipDocument& chip, const char* outputDir, QRINpLogCallback log) {
  const CCortexARSettings* settings = chip.GetChipSettings();
  const std::vector<CUart>* uarts = chip.GetUartRecords();
  if (!settings || !uarts) return;
  const ORMEL::CQRINOrmelVrlINTC* intc = FindIntcCategory(*settings);
  // One used channel is enough to run the UART driver; with none, the null category becomes a null
  // driver.
  const ORMEL::CQRINOrmelVrlUart* uart = AnyUartUsed(*uarts) ? FindUartCategory(*settings) : nullptr;
  RunChipGeneration(*settings, outputDir, log, intc ? &intc->driver : nullptr, chip.GetTimerDriverToRun(),
                    uart ? &uart->driver : nullptr);
}

bool CheckChip(const IChipDocument& chip, QRINpLogCallback log) {
  const std::vector<CUart>* uarts = chip.GetUartRecords();
  if (!uarts) return true;
  return CheckChipSettings(log, chip.GetTimerLevelCheck(), *uarts, chip.GetUartLevelRule());
}

void NotifyUartObjects(const IChipDocument* chip, int channel, int level, bool used) {
  // A channel that the settings lack arrives as null, and nothing is sent for it.
  SendUartObjects(UartChannelOf(chip, channel), used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, level);
}

void UpdateUartObjects(const IChipDocument* chip, int channel, int level) {
  SendUartObjects(UartChannelOf(chip, channel), QRINP_MSG_UPDATE_OBJECT, level);
}

ORMEL::CQRINOrmelVrlINTC* IntcCategoryOf(const IChipDocument* chip) {
  const CCortexARSettings* settings = chip ? chip->GetChipSettings() : nullptr;
  return settings ? FindIntcCategory(*settings) : nullptr;
}

ORMEL::CQRINOrmelVrlUart::Channel* UartChannelOf(const IChipDocument* chip, int channel) {
  const CCortexARSettings* settings = chip ? chip->GetChipSettings() : nullptr;
  return settings ? UartChannelAt(FindUartCategory(*settings), channel) : nullptr;
}

ORMEL::CQRINOrmelUIContainer* UartControlMapOf(const IChipDocument* chip, int channel) {
  // Null means there are no settings at all; a channel missing from existing settings gets the
  // shared empty map instead, so a page can search it without a special case.
  if (!chip || !chip->GetChipSettings()) return nullptr;
  ORMEL::CQRINOrmelVrlUart::Channel* found = UartChannelOf(chip, channel);
  return found ? &FilledUartControlMap(*found, chip->GetChipTraits()) : &EmptyUartControlMap();
}

CUart* UartRecordOf(const IChipDocument* chip, int channel) {
  std::vector<CUart>* uarts = chip ? chip->GetUartRecords() : nullptr;
  return uarts ? UartAt(*uarts, channel) : nullptr;
}
