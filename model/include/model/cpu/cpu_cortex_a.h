// One Cortex-A core's project record: identifier, interrupt-number and
// mask-level ranges (from the settings file, never saved), CPU exception
// handlers and the low-power flag.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <vector>

#include "model/cpu/cpu_core.h"
#include "model/kernel/exc.h"

namespace ORMEL {
class CQRINOrmelCortexA;
}

namespace CPU {
namespace Vorel {

class CQRINCpuCortexA : public CQRINCpuCore {
 public:
  CQRINCpuCortexA();
  // The record with the defaults of the core's category: its name, and the
  // ranges, steps and sleep flag of its control descriptions.
  explicit CQRINCpuCortexA(ORMEL::CQRINOrmelCortexA& category);
  CQRINCpuCortexA(const CQRINCpuCortexA& other);
  CQRINCpuCortexA& operator=(const CQRINCpuCortexA& other);
  ~CQRINCpuCortexA() override;

  // Writes the project file's Core element: id, CFG_LOWPOWER_SLEEP and one
  // Exception per handler. symbolic has no effect.
  virtual void Save(boost::property_tree::ptree& node, bool symbolic) const;
  // Reads id, sleep and the exceptions; the ranges stay.
  virtual void Load(const boost::property_tree::ptree& node);
  // Core0, 0..127 step 1, 1..63 step 1, the four default exceptions, no sleep.
  virtual void Reset();
  using CQRINCpuCore::Copy;
  // Everything but the base's name.
  virtual void Copy(const CQRINCpuCortexA& other);

  CString id;
  int32_t intnoLower = 0;
  int32_t intnoUpper = 127;
  int32_t intnoStep = 1;
  int32_t imaskLower = 1;
  int32_t imaskUpper = 63;
  int32_t imaskStep = 1;
  std::vector<Kernel::Vorel::CQRINExc> exceptions;
  bool sleep = false;
};

}  // namespace Vorel
}  // namespace CPU
