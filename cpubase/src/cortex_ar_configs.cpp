/*
 * Holds the core records of a project and moves them to and from the CPU element of the project
 * XML. The settings, not the file, decide how many cores there are, so Init must have supplied
 * settings before a load can fill any. Load creates the cores with CreateCore and then overlays
 * the file's Core elements by position. Both save flavours go through SaveFlavour, which reads the
 * existing file again, replaces its CPU element and writes the whole tree back, so the project's
 * other elements are kept.
 */
#include "cpubase/cortex_ar_configs.h"

#include "cpubase/cortex_ar_settings.h"
#include "cpubase/cpu_plugin_base.h"
#include "cpubase/project_file_writer.h"
#include "framework/plugin_entry.h"
#include "framework/xml_reader.h"
#include "model/ormel/mpcore.h"

namespace {

using boost::property_tree::ptree;

// A node that holds something: a child element or an attribute.
bool HoldsAnything(const boost::optional<const ptree&>& node) { return node && !node->empty(); }

}  // namespace

CCortexARConfigs::~CCortexARConfigs() = default;

void CCortexARConfigs::Clear() { cores.clear(); }

void CCortexARConfigs::Init(CCortexARSettings* newSettings) {
  // Null keeps the current settings, so the same call can rebuild the cores. With no settings at
  // all the list ends up empty.
  if (newSettings) settings = newSettings;
  cores.clear();
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  const int count = mpcore ? mpcore->GetCoreCount() : 0;
  for (int i = 0; i < count; ++i) cores.push_back(settings->CreateCore(i));
}

bool CCortexARConfigs::Load(const char* projectPath, void*) {
  CKOVXmlReader reader(projectPath ? projectPath : "");
  CString error;
  // This and the checks up to the Clear return with the present configuration unchanged.
  if (!reader.Read(error)) return false;
  const ptree& tree = reader.m_tree;
  if (tree.empty()) return false;
  const boost::optional<const ptree&> project = tree.get_child_optional("PelkProject");
  // The property tree keeps attributes as a child node, so an element with only an attribute
  // passes, while one that is empty or holds only text is refused.
  if (!HoldsAnything(project)) return false;
  const boost::optional<const ptree&> cpu = project->get_child_optional("CPU");
  if (!HoldsAnything(cpu)) return false;

  // From here on the configuration is half replaced until the load ends: a
  // load that fails leaves what a new project has, never a mix (a save would
  // otherwise drop the peripherals the pages still show).
  Clear();
  try {
    if (!ReadVersions(*cpu) || !LoadCores(*cpu)) {
      StartAfresh();
      return false;
    }
    LoadChipPart(*cpu);
  } catch (...) {
    StartAfresh();
    // The exception goes on to the caller, but only after the cores are back to their initial
    // state.
    throw;
  }
  return true;
}

void CCortexARConfigs::StartAfresh() {
  Clear();
  Init(settings);
}

bool CCortexARConfigs::ReadVersions(const ptree& cpu) {
  // Any value, or none, loads the same.
  (void)cpu.get<unsigned>("<xmlattr>.fileversion", kFileVersion);
  (void)cpu.get<unsigned>("<xmlattr>.pluginversion", kPluginVersion);
  return true;
}

bool CCortexARConfigs::LoadCores(const ptree& cpu) {
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  const int count = mpcore ? mpcore->GetCoreCount() : 0;
  // Every core exists with its initial values before the file is looked at, so a core without a
  // Core element keeps them.
  for (int i = 0; i < count; ++i) cores.push_back(settings->CreateCore(i));

  const boost::optional<const ptree&> mpcoreNode = cpu.get_child_optional("MPCore");
  // A missing MPCore element fails the load; one without any Core succeeds and leaves the initial
  // values.
  if (!mpcoreNode) return false;
  // Matched by position: the id attribute plays no part.
  size_t next = 0;
  for (const ptree::value_type& child : *mpcoreNode) {
    if (child.first != "Core") continue;
    // Surplus elements are ignored: with two cores in the settings and three Core elements, the
    // third is not read.
    if (next >= cores.size()) break;
    cores[next++].Load(child.second);
  }
  return true;
}

bool CCortexARConfigs::LoadChipPart(const ptree&) { return true; }

bool CCortexARConfigs::SaveChip(ptree& cpu, const char*) {
  // Null when there is no plug-in or it is of another class; the three attributes are then written
  // empty.
  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  ptree& chip = cpu.add_child("chip", ptree());
  chip.put("<xmlattr>.vendor", plugin ? plugin->GetVendorName().str() : std::string());
  chip.put("<xmlattr>.name", plugin ? plugin->GetChipName().str() : std::string());
  chip.put("<xmlattr>.target", plugin ? plugin->GetTargetName().str() : std::string());
  return true;
}

bool CCortexARConfigs::SaveCores(ptree& cpu, const char* flavour) {
  // Letter case is ignored, and a null flavour counts as not "xml".
  const bool symbolic = CString(flavour ? flavour : "").CompareNoCase("xml") == 0;
  ptree& mpcore = cpu.add_child("MPCore", ptree());
  for (const CPU::Vorel::CQRINCpuCortexA& core : cores)
    core.Save(mpcore.add_child("Core", ptree()), symbolic);
  return true;
}

bool CCortexARConfigs::SaveChipPart(ptree&, const char*) { return true; }

bool CCortexARConfigs::Save(const char* projectPath, const CQRINConfigsVersion* version) {
  return SaveFlavour(projectPath, version, "pkx");
}

bool CCortexARConfigs::SaveXml(const char* projectPath, const CQRINConfigsVersion* version) {
  return SaveFlavour(projectPath, version, "xml");
}

bool CCortexARConfigs::SaveFlavour(const char* projectPath, const CQRINConfigsVersion* version,
                                   const char* flavour) {
  // A save updates a project file that must already exist and hold a PelkProject element; it does
  // not create one.
  CKOVXmlReader reader(projectPath ? projectPath : "");
  CString error;
  if (!reader.Read(error)) return false;
  boost::optional<ptree&> project = reader.m_tree.get_child_optional("PelkProject");
  if (!project) return false;

  // One CPU element only: an earlier one would be the one a load reads.
  project->erase("CPU");
  ptree& cpu = project->add_child("CPU", ptree());
  // The caller's version numbers win; the class constants serve only when version is null.
  cpu.put("<xmlattr>.fileversion", version ? version->fileversion : static_cast<uint32_t>(kFileVersion));
  cpu.put("<xmlattr>.pluginversion",
          version ? version->pluginversion : static_cast<uint32_t>(kPluginVersion));
  SaveChip(cpu, flavour);
  SaveCores(cpu, flavour);
  SaveChipPart(cpu, flavour);

  if (!WriteProjectTree(projectPath, reader.m_tree, error)) {
    ::MessageBoxA(nullptr, error, nullptr, MB_ICONERROR);
    return false;
  }
  return true;
}
