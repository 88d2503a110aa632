// The Cortex-A9 layer of a chip's document: the CPU, interrupt-controller,
// private-timer and peripheral answers, and the private timer's ISR at the
// host. The chip document makes the model, generates and checks.
#pragma once

#include "cpubase/cortex_ar_document.h"
#include "framework/host_records.h"

namespace tz2000 {

class CA9Settings;
class CA9Configs;

class CA9Document : public CCortexARDocument {
 public:
  CA9Document() = default;
  ~CA9Document() override;

  int QueryPeripheral(QRINpPeriphQuery* query) override;

  // The answer operations: 1 when the key is theirs (the value written in
  // the form the query asks for), else 0.
  int GetCpuParam(const char* name, int type, int index, int reserved, void* value) override;
  int GetExtraParam(const char* name, int type, int index, int reserved, void* value) override;
  virtual int GetIntcParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetTimerParam(const char* name, int type, int index, int reserved, void* value);
  virtual int GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral);

  // The private timer's ISR ("ID_ISR_PTIM") with the level: declared when
  // used, withdrawn when not; or updated.
  static void NotifyTimerIsr(CA9Document* document, int level, bool used);
  static void UpdateTimerIsr(CA9Document* document, int level);

  CA9Settings* GetA9Settings() const;
  CA9Configs* GetA9Configs() const;
};

}  // namespace tz2000
