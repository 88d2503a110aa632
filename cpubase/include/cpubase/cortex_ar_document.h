// The family document of the Cortex-A/R chips: the per-core parameter keys
// and the exchange of CPU exception handlers with the host.
#pragma once

#include "cpubase/cpu_doc_base.h"

class CCortexARConfigs;

class CCortexARDocument : public CPelkVrlCpuDocBase {
 public:
  enum { kMaxExceptionItems = 65536 };

  CCortexARDocument() = default;
  ~CCortexARDocument() override;

  // Deletes the configuration, then the settings.
  virtual void ReleaseModel();
  // The per-core keys (index = core): 1 and the value written when the key is
  // one of them and the core exists; otherwise 0 and nothing written.
  virtual int GetCpuParam(const char* name, int type, int index, int reserved, void* value);
  // 1 for "CFG_PERIPH_NETBUF_SIZE" (nothing written), 0 otherwise.
  virtual int GetExtraParam(const char* name, int type, int index, int reserved, void* value);

  // Withdraws each exception of the core at the host and declares again those
  // with a handler name.
  void SendExceptionHandlers(int core);
  // Takes the handler names the host holds for the core's exceptions.
  void ReadExceptionHandlers(int core);

  CCortexARConfigs* GetCortexARConfigs() const;
};
