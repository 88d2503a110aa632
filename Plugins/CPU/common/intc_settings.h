// The settings' interrupt-controller category and the record defaults its
// control descriptions give; both chips' settings answer through these.
#pragma once

#include "intc_record.h"
#include "model/ormel/element.h"
#include "model/ormel/vrl_intc.h"

// The "INTC" child of the settings when it is an interrupt-controller
// category, else null.
ORMEL::CQRINOrmelVrlINTC* FindIntcCategory(const ORMEL::CQRINOrmelElement& settings);

// The reset record with the use flag and the bit count that the category's
// controls give; the reset record without a category.
CIntc IntcDefaults(ORMEL::CQRINOrmelVrlINTC* category);
