/*
 * Reads a chip description from its settings node into peripheral counts, file lists, targets, a
 * port and cores with their memory ranges and linkers. Parse adds to the peripherals, targets and
 * cores already held, so an object that is reused needs Clear first. Peripheral counts are stored
 * without a limit check; CheckPeripheralCounts applies the limit when asked. Lookups by name
 * compare the exact text and take the first match.
 */
#include "model/ormel/chip_dual.h"

#include <algorithm>

#include "framework/number_text.h"
#include "model/cpu/file_list.h"

namespace ORMEL {
namespace {

using boost::property_tree::ptree;

// A count is the whole text read as a decimal number (blanks around it
// allowed), the way the property tree converts values; anything else is 0.
int CountValue(const std::string& text) {
  int32_t value = 0;
  return WholeTextToInt32(text, value) ? value : 0;
}

uint32_t AddressAttribute(const ptree& tree, const char* name) {
  // Addresses may be hexadecimal, unlike the counts: "0x100" gives 256 here, while CountValue
  // turns the same text into 0.
  return NumberTextToUInt32(GetAttribute(tree, name, "0"));
}

CQRINOrmelChipDual::Target ParseTarget(const ptree& tree) {
  CQRINOrmelChipDual::Target target;
  target.name = GetAttribute(tree, "name");
  for (const Node& child : tree) {
    if (child.first == "init-project") {
      target.initProject = child.second.data();
    } else if (child.first == "CopyFiles") {
      // A repeated CopyFiles child replaces the earlier list instead of extending it.
      target.copyFiles.clear();
      ReadFileList(child.second, target.copyFiles);
    }
  }
  return target;
}

}  // namespace

CQRINOrmelChipDual::~CQRINOrmelChipDual() { CQRINOrmelChipDual::Clear(); }

void CQRINOrmelChipDual::Parse(const Node& node, CQRINOrmelElement* parent) {
  const ptree& tree = node.second;
  m_parent = parent;
  m_name = GetAttribute(tree, "name");
  for (const Node& child : tree) {
    const std::string& tag = child.first;
    if (tag == "peripheral") {
      const auto attributes = child.second.find("<xmlattr>");
      if (attributes == child.second.not_found()) continue;
      // insert leaves an existing key alone, so the first count given for a name wins, and a
      // default set before Parse is kept over the file's value.
      for (const Node& attribute : attributes->second)
        peripherals.insert(std::make_pair(CString(attribute.first), CountValue(attribute.second.data())));
    } else if (tag == "CopyFiles") {
      copyFiles.clear();
      ReadFileList(child.second, copyFiles);
    } else if (tag == "ScriptFiles") {
      scriptFiles.clear();
      ReadFileList(child.second, scriptFiles);
    } else if (tag == "target") {
      targets.push_back(ParseTarget(child.second));
    } else if (tag == "port") {
      port = child.second.data();
    } else if (tag == "Core") {
      // Filled locally and added only after its children are read. A second flash or sram child
      // overwrites the first, while each linker child adds an entry.
      Core core;
      core.name = GetAttribute(child.second, "name");
      for (const Node& part : child.second) {
        if (part.first == "flash") {
          core.flashLocation = AddressAttribute(part.second, "location");
          core.flashSize = AddressAttribute(part.second, "size");
        } else if (part.first == "sram") {
          core.sramLocation = AddressAttribute(part.second, "location");
          core.sramSize = AddressAttribute(part.second, "size");
        } else if (part.first == "CopyFiles") {
          ReadFileList(part.second, core.copyFiles);
        } else if (part.first == "ScriptFiles") {
          ReadFileList(part.second, core.scriptFiles);
        } else if (part.first == "linker") {
          CQRINOrmelLinker linker;
          linker.Parse(part, this);
          core.linkers.push_back(linker);
        }
      }
      cores.push_back(core);
    }
  }
}

void CQRINOrmelChipDual::Clear() {
  peripherals.clear();
  targets.clear();
  copyFiles.clear();
  scriptFiles.clear();
  cores.clear();
  m_name.Empty();
  port.Empty();
  CQRINOrmelOther::Clear();
}

// Assignment replaces counts that are already present, in contrast to the insert in Parse.
void CQRINOrmelChipDual::SetDefaultPeripherals() {
  peripherals["pin"] = 256;
  peripherals["uart"] = 4;
}

bool CQRINOrmelChipDual::CheckPeripheralCounts(CString& reason) const {
  for (const auto& count : peripherals) {
    // A count equal to the limit passes. The first one above it ends the check, so reason names a
    // single peripheral and stays untouched when the answer is true.
    if (count.second <= kMaxPeripheralCount) continue;
    reason.Format("chip \"%s\": the peripheral count %s=\"%d\" is above the limit of %d", m_name.GetString(),
                  count.first.GetString(), count.second, kMaxPeripheralCount);
    return false;
  }
  return true;
}

CQRINOrmelChipDual::Target CQRINOrmelChipDual::GetTarget(const char* targetName) const {
  const CString wanted(targetName);
  for (const Target& target : targets)
    if (target.name == wanted) return target;
  // An unknown name still yields a target: a default one carrying just that name, so the result
  // alone does not tell whether the chip lists it.
  Target named;
  named.name = wanted;
  return named;
}

CQRINOrmelChipDual::Cores::const_iterator CQRINOrmelChipDual::FindCore(const char* coreName) const {
  const CString wanted(coreName);
  // An unknown name gives cores.end(), which must be ruled out before the iterator is
  // dereferenced.
  return std::find_if(cores.begin(), cores.end(),
                      [&wanted](const Core& core) { return core.name == wanted; });
}

}  // namespace ORMEL
