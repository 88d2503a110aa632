// The element factory: markup tag to a new, unparsed element.
#include <new>

#include "model/ormel/category.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/element.h"
#include "model/ormel/other.h"
#include "model/ormel/parameter.h"
#include "model/ormel/radio_button.h"
#include "model/ormel/range.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/text_box.h"

namespace ORMEL {
namespace {

template <typename T>
CQRINOrmelElement* Make() {
  return new (std::nothrow) T();
}

struct FactoryEntry {
  const char* tag;
  CQRINOrmelElement* (*make)();
};

// Looked at in this order; the first tag that matches decides.
const FactoryEntry kFactory[] = {
    {"Category", &Make<CQRINOrmelCategory>},   {"SubCategory", &Make<CQRINOrmelCategory>},
    {"Parameter", &Make<CQRINOrmelParameter>}, {"SpinBox", &Make<CQRINOrmelSpinBox>},
    {"TextBox", &Make<CQRINOrmelTextBox>},     {"RadioButton", &Make<CQRINOrmelRadioButton>},
    {"CheckBox", &Make<CQRINOrmelCheckBox>},   {"ComboBox", &Make<CQRINOrmelComboBox>},
    {"Other", &Make<CQRINOrmelOther>},         {"Range", &Make<CQRINOrmelRange>},
};

}  // namespace

CQRINOrmelElement* CQRINOrmelElement::CreateElement(const char* tag) {
  if (!tag) return nullptr;
  try {
    const CString text(tag);
    for (const FactoryEntry& entry : kFactory)
      if (text.CompareNoCase(entry.tag) == 0) return entry.make();
  } catch (...) {
    // Out of memory while making the element: no element.
  }
  return nullptr;
}

}  // namespace ORMEL
