// The chip entry: what the settings file's chip element says about the chip
// the host named (peripheral counts, GPIO settings file, generation lists,
// targets, cores with memory areas and linker entries).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/ormel/linker.h"
#include "model/ormel/other.h"

namespace ORMEL {

// The largest peripheral count a settings file may give. Real chips stay far
// below it (a few UART channels, eight GPIO ports, a few hundred pins); a
// count beyond it would make a page and a record per channel, so such a
// file is refused rather than read.
constexpr int kMaxPeripheralCount = 1024;

class CQRINOrmelChipDual : public CQRINOrmelOther {
 public:
  struct Target {
    CString name;
    CString initProject;
    std::vector<CString> copyFiles;
  };

  struct Core {
    CString name;
    uint32_t flashLocation = 0;
    uint32_t flashSize = 0;
    uint32_t sramLocation = 0;
    uint32_t sramSize = 0;
    std::vector<CString> copyFiles;
    std::vector<CString> scriptFiles;
    std::vector<CQRINOrmelLinker> linkers;
  };
  using Cores = std::vector<Core>;

  CQRINOrmelChipDual() = default;
  ~CQRINOrmelChipDual() override;

  // Reads one chip element, adding to what the entry holds.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  // Empties everything the entry holds, the chip name and the port text
  // included, so that a later chip cannot inherit them.
  void Clear() override;

  // The counts of an unlisted chip: "pin" 256 and "uart" 4.
  void SetDefaultPeripherals();
  // False, with a reason naming the chip, the peripheral and its count, when
  // a count is above kMaxPeripheralCount.
  bool CheckPeripheralCounts(CString& reason) const;
  // The first target of that name, or one that holds only the name.
  Target GetTarget(const char* targetName) const;
  // The first core of that name (compared exactly), or cores.end().
  Cores::const_iterator FindCore(const char* coreName) const;

  void SetName(const char* chipName) { m_name = chipName; }

  std::map<CString, int> peripherals;
  CString port;
  std::vector<Target> targets;
  std::vector<CString> copyFiles;
  std::vector<CString> scriptFiles;
  Cores cores;
};

}  // namespace ORMEL
