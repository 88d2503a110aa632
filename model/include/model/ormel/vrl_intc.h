// The interrupt controller's category (Category named INTC).
#pragma once

#include "model/cpu/device_driver.h"
#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelVrlINTC : public CQRINOrmelCategory {
 public:
  CQRINOrmelVrlINTC() = default;
  ~CQRINOrmelVrlINTC() override;

  void Clear() override;
  // Driver is read into the driver; any other child through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // "IDC_CHK_INTC_USE" and "IDC_ED_BITS", looked up while the map is empty.
  CQRINOrmelUIContainer& GetControlMap();

  CPU::CQRINDeviceDriver driver;
  CQRINOrmelUIContainer controlMap;
};

}  // namespace ORMEL
