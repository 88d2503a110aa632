// Class layer of the stand-in: the toolkit's classes over the window table.
#pragma once

#include "afx/afxdll.h"
#include "afx/cmdtarget.h"
#include "afx/cobject.h"
#include "afx/collections.h"
#include "afx/controls.h"
#include "afx/cstring.h"
#include "afx/cwnd.h"
#include "afx/dialog.h"
#include "afx/exceptions.h"
#include "afx/frame.h"
#include "afx/propsheet.h"
#include "afx/types.h"
#include "win/windows.h"
