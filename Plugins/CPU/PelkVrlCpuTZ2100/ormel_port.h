// One GPIO port of the GPIO settings file (a Category named "GPIO<g>_<k>")
// with its pins.
#pragma once

#include "model/ormel/category.h"
#include "ormel_pin.h"

namespace ORMEL {

class COrmelPort : public CQRINOrmelCategory {
 public:
  COrmelPort() = default;
  ~COrmelPort() override;

  COrmelPort* AsCategory() override { return this; }
  // Pin children become pins, numbered by their position among the Pin
  // children; any other child goes through the factory.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // The pin "CFG_P_<n>", or null.
  COrmelPin* GetPin(int n) const;

  int pinCount = 0;
};

}  // namespace ORMEL
