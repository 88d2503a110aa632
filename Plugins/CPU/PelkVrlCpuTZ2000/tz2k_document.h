// The TZ2000's chip document: owns the chip settings and configuration,
// answers the UART keys over the Cortex-A9 layer's (asking the host for the
// rest), generates the configuration sources, checks the settings and
// declares the UART channels' kernel objects. It implements the interface
// through which the chip code both libraries share reaches a chip
// (chip_interface.h). Its members are defined in tz2k_document.cpp, except
// Generate, Check and the chip's parts of them (tz2k_generation.cpp).
#pragma once

#include "a9_document.h"
#include "chip_interface.h"

namespace tz2000 {

class CTZ2kSettings;
class CTZ2kConfigs;

class CTZ2kDocument : public CA9Document, public IChipDocument {
 public:
  CTZ2kDocument() = default;
  ~CTZ2kDocument() override;

  void CreateModel() override;
  bool LoadSettingsFile(const char* settingsPath) override;
  int Generate(const char* outputDir, QRINpLogCallback log) override;
  int AuxStep(uint32_t, QRINpLogCallback) override { return 0; }
  bool AuxCheck(uint32_t, QRINpLogCallback) override { return true; }
  bool Check(QRINpLogCallback log) override;
  // Offers the key to the one answer operation of its kind, then the host.
  int GetParam(const char* name, int type, int index, int reserved, void* value,
               const void* requester) override;

  int GetCpuParam(const char* name, int type, int index, int reserved, void* value) override;
  int GetExtraParam(const char* name, int type, int index, int reserved, void* value) override;
  virtual int GetUartParam(const char* name, int type, int index, int reserved, void* value);

  // The channel's device, event flag and ISRs with the level at the host.
  static void NotifyUartObjects(int channel, CTZ2kDocument* document, int level, bool used);
  static void UpdateUartObjects(int channel, CTZ2kDocument* document, int level);

  CTZ2kSettings* GetTZ2kSettings() const;
  CTZ2kConfigs* GetTZ2kConfigs() const;

  // IChipDocument.
  const ChipTraits& GetChipTraits() const override;
  CCortexARSettings* GetChipSettings() const override;
  CCortexARConfigs* GetChipConfigs() const override;
  CIntc* GetIntcRecord() const override;
  std::vector<CUart>* GetUartRecords() const override;
  // The private timer's lists when it is used; its level and the UART levels
  // by the priority bits, where a bit count outside 1..8 allows no level.
  const CPU::CQRINDeviceDriver* GetTimerDriverToRun() const override;
  TimerLevelCheck GetTimerLevelCheck() const override;
  LevelRule GetUartLevelRule() const override;
};

}  // namespace tz2000
