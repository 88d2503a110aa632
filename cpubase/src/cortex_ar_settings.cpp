/*
 * Reads the lists of scripts and files for source generation from an XML tree and answers
 * questions about the chip's cores and peripherals. Parse fills a common set, an extra set and a
 * set for each core that has a section; core names and folders come from the MPCore child, so
 * without that child no core set is made. The chip record is filled separately, by LoadChip, from
 * the matching entry of a chip list.
 */
#include "cpubase/cortex_ar_settings.h"

#include "framework/xml_reader.h"
#include "model/cpu/file_list.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"

namespace {

using boost::property_tree::ptree;

// The ScriptFiles and CopyFiles children of a section, appended in order.
void ReadSection(const ptree& section, SourceFileSet& set) {
  // The <xmlattr> child in which the parser keeps a section's attributes matches neither name and
  // is passed over.
  for (const ptree::value_type& child : section) {
    if (child.first == "ScriptFiles") {
      ReadFileList(child.second, set.scriptFiles);
    } else if (child.first == "CopyFiles") {
      ReadFileList(child.second, set.copyFiles);
    }
  }
}

// A missing section reads as an empty one, so callers need no test of their own. The result refers
// into the tree and is not a copy.
const ptree& ChildOrEmpty(const ptree& tree, const std::string& path) {
  const auto child = tree.get_child_optional(path);
  return child ? *child : GetEmptyTree();
}

}  // namespace

CCortexARSettings::~CCortexARSettings() {
  chipRecord.Clear();
  commonSet.Clear();
  extraSet.Clear();
  coreSets.clear();
  CPelkVrlCpuSettingsBase::Clear();
}

void CCortexARSettings::Clear() {
  chipRecord.Clear();
  commonSet.Clear();
  extraSet.Clear();
  coreSets.clear();
  // The class name is needed: a plain Clear() here would call this same method without end.
  CPelkVrlCpuSettingsBase::Clear();
}

// Returns nothing and lets no exception out, so the caller is not told when the reading stopped
// early.
void CCortexARSettings::Parse(const ORMEL::Node& node, ORMEL::CQRINOrmelElement* parent) {
  m_parent = parent;
  try {
    ParseConfigurations(node.second);
    ParseSourceGeneration(node.second);
  } catch (...) {
    // A broken section ends the reading; what was read before it stays.
  }
}

bool CCortexARSettings::LoadExtraFile(const char*) { return true; }

void CCortexARSettings::ParseConfigurations(const ptree&) {}

// Sections are read in the order common, extra, cores. A missing common section makes get_child
// throw, which Parse catches; by then commonSet is empty, while extraSet and coreSets have not
// been touched.
void CCortexARSettings::ParseSourceGeneration(const ptree& tree) {
  commonSet.Clear();
  // Without a common section no list is read at all.
  const ptree& common = tree.get_child("SourceGeneration.Common");
  ReadSection(common, commonSet);

  extraSet.Clear();
  extraSet.dir = tree.get<std::string>("SourceGeneration.Extra.<xmlattr>.dir", "");
  ReadSection(ChildOrEmpty(tree, "SourceGeneration.Extra"), extraSet);

  coreSets.clear();
  // The null test is part of the loop condition, so without an MPCore child the body is not
  // entered.
  for (int i = 0; GetMPCore() && i < GetMPCore()->GetCoreCount(); ++i) {
    const CString coreName = GetCoreName(i);
    // A dot separates levels in a property tree path, so a core name that contains one would be
    // looked up as nested sections.
    const ptree& section = ChildOrEmpty(tree, "SourceGeneration." + coreName.str());
    // An absent section and an empty one look alike here, and neither makes an entry in coreSets.
    if (section.empty()) continue;
    SourceFileSet set;
    // The folder comes from the core's model element, whereas the extra set takes its folder from
    // an attribute of its section.
    set.dir = GetCoreDir(i);
    ReadSection(section, set);
    coreSets.insert(std::make_pair(coreName, set));  // an earlier core of that name keeps its set
  }
}

ORMEL::CQRINOrmelMPCore* CCortexARSettings::GetMPCore() const {
  return dynamic_cast<ORMEL::CQRINOrmelMPCore*>(FindChild("MPCore"));
}

CString CCortexARSettings::GetCoreName(int index) const {
  const ORMEL::CQRINOrmelMPCore* mpcore = GetMPCore();
  const ORMEL::CQRINOrmelCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
  return core ? core->GetCoreName() : CString();
}

CString CCortexARSettings::GetCoreDir(int index) const {
  const ORMEL::CQRINOrmelMPCore* mpcore = GetMPCore();
  const ORMEL::CQRINOrmelCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
  return core ? core->GetDir() : CString();
}

// A result of 0 does not tell a core whose id is 0 from a missing core.
int CCortexARSettings::GetCoreId(int index) const {
  const ORMEL::CQRINOrmelMPCore* mpcore = GetMPCore();
  const ORMEL::CQRINOrmelCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
  return core ? core->GetCoreID() : 0;
}

// A missing core gives a default-constructed one instead of an error, so a caller that must know
// the difference has to check the index first.
CPU::Vorel::CQRINCpuCortexA CCortexARSettings::CreateCore(int index) const {
  const ORMEL::CQRINOrmelMPCore* mpcore = GetMPCore();
  ORMEL::CQRINOrmelCortexA* core = mpcore ? mpcore->GetCore(index) : nullptr;
  if (!core) return CPU::Vorel::CQRINCpuCortexA();
  return CPU::Vorel::CQRINCpuCortexA(*core);
}

bool CCortexARSettings::CheckLoaded(CString& reason) const {
  return chipRecord.CheckPeripheralCounts(reason);
}

// A name that is not in the record counts as 0 and is not added to it.
int CCortexARSettings::GetPeripheralCount(const char* name) const {
  const auto it = chipRecord.peripherals.find(CString(name));
  return it == chipRecord.peripherals.end() ? 0 : it->second;
}

// Takes the first chip element whose name attribute equals chipName exactly. Without a match it
// returns false and leaves settings unchanged.
bool CCortexARSettings::LoadChip(const char* chipName, CCortexARSettings& settings, const ptree& chips) {
  const std::string wanted = chipName ? chipName : "";
  for (const ptree::value_type& child : chips) {
    if (child.first != "chip") continue;
    if (child.second.get<std::string>("<xmlattr>.name", "") != wanted) continue;
    settings.chipRecord.Parse(child, &settings);
    return true;
  }
  return false;
}
