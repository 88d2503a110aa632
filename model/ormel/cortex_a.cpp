/*
 * Reads a core's category and offers a map from control names to the controls in its child tree.
 * The map is built on demand from a fixed table and holds borrowed pointers, so it is valid only
 * while the children exist.
 */
#include "model/ormel/cortex_a.h"

#include "control_attributes.h"

namespace ORMEL {
namespace {

struct ControlEntry {
  const char* controlName;
  const char* symbol;
};

const ControlEntry kCoreControls[] = {
    {"IDC_ED_INTNO", "CFG_INTNO"},
    {"IDC_ED_IMASK", "CFG_IMASK"},
    {"IDC_CHK_SLEEP", "CFG_LOWPOWER_SLEEP"},
};

}  // namespace

CQRINOrmelCortexA::~CQRINOrmelCortexA() { CQRINOrmelCortexA::Clear(); }

void CQRINOrmelCortexA::Clear() {
  // The map goes first, since its pointers would dangle once the children are deleted.
  m_controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelCortexA::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  m_coreName = GetAttribute(node.second, "CoreName");
  m_coreId = ReadInt(node.second, "<xmlattr>.CoreID", 0);
  m_dir = GetAttribute(node.second, "Dir");
  ParseChildren(node);
}

CQRINOrmelUIContainer& CQRINOrmelCortexA::GetControlMap() {
  // Controls that are not found are left out; if none is found the map stays empty and the next
  // call searches again.
  if (m_controlMap.IsEmpty()) {
    for (const ControlEntry& entry : kCoreControls)
      if (CQRINOrmelElement* control = FindControl(entry.symbol, entry.controlName))
        m_controlMap.Add(entry.controlName, control);
  }
  return m_controlMap;
}

}  // namespace ORMEL
