// One core's category (Core0, Core1, ...) under MPCore: display name,
// identifier, output folder and the core page's control descriptions.
#pragma once

#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelCortexA : public CQRINOrmelCategory {
 public:
  CQRINOrmelCortexA() = default;
  ~CQRINOrmelCortexA() override;

  // The control map is emptied before the children are deleted.
  void Clear() override;
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // The core page's descriptions ("IDC_ED_INTNO", "IDC_ED_IMASK",
  // "IDC_CHK_SLEEP"), looked up while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();

  const CString& GetCoreName() const { return m_coreName; }
  int GetCoreID() const { return m_coreId; }
  const CString& GetDir() const { return m_dir; }

 protected:
  CString m_coreName;
  int m_coreId = 0;
  CString m_dir;
  CQRINOrmelUIContainer m_controlMap;
};

}  // namespace ORMEL
