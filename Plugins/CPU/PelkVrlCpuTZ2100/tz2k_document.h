// The TZ2100's chip document: owns the chip settings and configuration,
// answers the chip's parameter and peripheral queries (asking the host for
// the rest), generates the configuration sources, checks the settings and
// declares the timer's and UART channels' kernel objects. It implements the
// interface through which the chip code both libraries share reaches a chip
// (chip_interface.h).
//
// Its members are defined in this folder: the model, the settings load, the
// query frames and the interface in tz2k_document.cpp; the answer operations
// in tz2k_answers.cpp; Generate, Check and the chip's parts of them in
// tz2k_generation.cpp; the timer's and UART channels' kernel objects in
// tz2k_kernel_objects.cpp.
#pragma once

#include "chip_interface.h"
#include "cpubase/cortex_ar_document.h"
#include "framework/host_records.h"

namespace tz2100 {

class CTZ2kSettings;
class CTZ2kConfigs;

class CTZ2kDocument : public CCortexARDocument, public IChipDocument {
 public:
  CTZ2kDocument() = default;
  ~CTZ2kDocument() override;

  void CreateModel() override;
  // The settings file, then the GPIO settings file it names; the
  // configuration then takes its defaults from them.
  bool LoadSettingsFile(const char* settingsPath) override;
  int Generate(const char* outputDir, QRINpLogCallback log) override;
  int AuxStep(uint32_t, QRINpLogCallback) override { return 0; }
  bool AuxCheck(uint32_t, QRINpLogCallback) override { return true; }
  bool Check(QRINpLogCallback log) override;
  // Offers the key to the one answer operation of its kind, then the host.
  int GetParam(const char* name, int type, int index, int reserved, void* value,
               const void* requester) override;
  int QueryPeripheral(QRINpPeriphQuery* query) override;

  // The answer operations: 1 when the key is theirs (the value written).
  int GetCpuParam(const char* name, int type, int index, int reserved, void* value) override;
  int GetExtraParam(const char* name, int type, int index, int reserved, void* value) override;
  virtual int GetIntcParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetTimerParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetUartParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetGpioParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral);

  // Kernel objects declared to the host for the timer and the UART channels.
  static void NotifyTimerIsr(CTZ2kDocument* document, int channel, int level, bool used);
  static void UpdateTimerIsr(CTZ2kDocument* document, int channel, int level);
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
  // The cyclic timer's lists when it is used; its level bounded by the first
  // core's interrupt-mask range; the UART levels by the priority bits.
  const CPU::CQRINDeviceDriver* GetTimerDriverToRun() const override;
  TimerLevelCheck GetTimerLevelCheck() const override;
  LevelRule GetUartLevelRule() const override;
};

}  // namespace tz2100
