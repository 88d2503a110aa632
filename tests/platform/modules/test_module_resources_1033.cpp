// The English satellite of the test library: the same dialog and strings.
#include "win/windows.h"

namespace {

const PelkDialogItem kItems[] = {
    {"Static", -1, "Name", 7, 7, 40, 8, SS_LEFT, 0},
    {"Edit", 1001, "", 50, 5, 80, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"Button", 1, "OK", 50, 30, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
};

// The id matches the main module's dialog, so either module can answer for 1003; caption and font
// tell them apart.
const PelkDialogTemplate kDialogs[] = {
    {1003, "Test", WS_POPUP | WS_CAPTION, 0, 0, 0, 140, 60, "MS Shell Dlg", 8, kItems, PELK_COUNT_OF(kItems)},
};

// 1018 is left out, so looking it up has to go on to another library.
const PelkStringResource kStrings[] = {
    {1009, "Success"},
    {1010, "Failure"},
};

// Without images, an icon lookup here finds nothing.
const PelkResourceTable kTable{kDialogs, PELK_COUNT_OF(kDialogs), kStrings, PELK_COUNT_OF(kStrings), nullptr,
                               0};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
