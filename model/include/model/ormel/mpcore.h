// The MPCore category: one core category per core, counted from Core0 on.
#pragma once

#include "model/ormel/category.h"

namespace ORMEL {

class CQRINOrmelCortexA;

class CQRINOrmelMPCore : public CQRINOrmelCategory {
 public:
  CQRINOrmelMPCore() = default;
  ~CQRINOrmelMPCore() override;

  void Clear() override;
  // A Category child whose whole name matches "\s*(Core)(\d*)\s*" becomes a
  // core category; a Category child without a name throws the property
  // tree's path error. The core count is the run of cores from Core0 on.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  int GetCoreCount() const { return m_coreCount; }
  // The core category keyed "Core<index>", or null.
  CQRINOrmelCortexA* GetCore(int index) const;

 protected:
  int m_coreCount = 0;
};

}  // namespace ORMEL
