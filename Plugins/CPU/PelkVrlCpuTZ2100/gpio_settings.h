// The GPIO settings file of the TZ2100 in memory: the eight ports with their
// pins and the choices offered for a pin's register bytes.
#pragma once

#include "model/ormel/settings.h"
#include "ormel_port.h"

namespace tz2100 {

class CGPIOSettings : public ORMEL::CQRINOrmelSettings {
 public:
  CGPIOSettings() = default;
  ~CGPIOSettings() override;

  // Reads the Configurations child: ports and any other element the factory
  // knows. Ends quietly at the first error, keeping what was read.
  void Parse(const ORMEL::Node& node, ORMEL::CQRINOrmelElement* parent) override;

  // The port "GPIO<i/2>_<i%2+1>" (index 0..7), or null.
  ORMEL::COrmelPort* GetPort(int portIndex) const;

  // The register-choice elements, whatever their class, or null.
  ORMEL::CQRINOrmelElement* GetPdr() const { return FindChild("PDR"); }
  ORMEL::CQRINOrmelElement* GetPcr() const { return FindChild("PCR"); }
  ORMEL::CQRINOrmelElement* GetPodr() const { return FindChild("PODR"); }
  ORMEL::CQRINOrmelElement* GetIen() const { return FindChild("IEN"); }
  ORMEL::CQRINOrmelElement* GetCdsCtl() const { return FindChild("CDS_CTL"); }
  ORMEL::CQRINOrmelElement* GetImask() const { return FindChild("IMASK"); }
  ORMEL::CQRINOrmelElement* GetIntev() const { return FindChild("INTEV"); }
  ORMEL::CQRINOrmelElement* GetIntse() const { return FindChild("INTSE"); }
  ORMEL::CQRINOrmelElement* GetIntbe() const { return FindChild("INTBE"); }
};

}  // namespace tz2100
