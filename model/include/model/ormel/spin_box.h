// The description of a spin box (tag SpinBox): an up-down control with its
// buddy edit.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ormel/element.h"

class CEdit;
class CSpinButtonCtrl;

namespace ORMEL {

class CQRINOrmelSpinBox : public CQRINOrmelElement {
 public:
  // One acceleration step, laid out as the up-down control's entry.
  struct Accel {
    uint32_t sec = 1000;
    uint32_t inc = 1;
  };

  CQRINOrmelSpinBox() = default;
  ~CQRINOrmelSpinBox() override;

  CQRINOrmelSpinBox* AsSpinBox() override { return this; }
  void Parse(const Node& node, CQRINOrmelElement* parent) override;
  const CString& GetName() const override { return name; }

  // The step of the spin box: the first accel's increment.
  uint32_t GetStep() const { return accels.front().inc; }

  // The number an edit text stands for within this spin box: blanks and
  // leading zeros dropped, more than ten characters read as 0, the rest read
  // as an unsigned 32-bit number (a sign wraps), clamped into [lower, upper]
  // compared unsigned, then rounded up to the next multiple of the step (upper
  // when that lies beyond it).
  uint32_t NormalizeNumber(const char* text) const;

  // Range, accels, base and position to the up-down control, then its enable
  // state; the position as decimal text into the edit, limited to ten
  // characters, then the edit's enable state.
  void ApplyToControl(CSpinButtonCtrl* upDown, CEdit* edit) const;
  // Rewrites the edit's text as the number it stands for (NormalizeNumber);
  // nothing happens without a live edit window.
  void ValidateEdit(CEdit* edit) const;

  CString name{"SpinBox1"};
  bool enable = true;
  int32_t lower = 0;
  int32_t upper = 100;
  int32_t pos = 0;
  int base = 10;
  std::vector<Accel> accels{Accel()};  // never empty
};

}  // namespace ORMEL
