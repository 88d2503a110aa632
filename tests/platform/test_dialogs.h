// Dialog templates of the test executable's own resources, registered for
// its module (the current resource handle at start).
#pragma once

#include "win/windows.h"

enum TestDialogId : UINT {
  kFormDialog = 2001,   // a page: edit + up-down, combo, check box, list, frame, button
  kFirstPage = 2002,    // property page "First": edit, check box
  kSecondPage = 2003,   // property page "Second": combo
  kModalDialog = 2004,  // modal: edit, OK, Cancel
};

enum TestControlId : int {
  kEdit = 1001,
  kSpin = 1002,
  kCombo = 1003,
  kCheck = 1004,
  kList = 1005,
  kFrame = 1006,
  kButton = 1007,
  kHiddenCheck = 1008,
  kPageEdit = 1101,
  kPageCheck = 1102,
  kPageCombo = 1201,
  kModalEdit = 1301,
};

// Registers the table for the executable (once); answers its module.
HMODULE RegisterTestDialogs();
