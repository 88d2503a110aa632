// English satellite of the test chip: its own page template and text for
// string 1008, and an icon and bitmap of other sizes that the plug-in must
// never take.
#include "win/windows.h"

namespace {

const PelkDialogItem kPageItems[] = {
    {"Edit", 1001, "satellite", 10, 10, 60, 14, WS_BORDER | WS_TABSTOP, 0},
};

const PelkDialogTemplate kDialogs[] = {
    {5000, "", WS_CHILD, 0, 0, 0, 200, 100, "MS Shell Dlg", 8, kPageItems, PELK_COUNT_OF(kPageItems)},
};

const PelkStringResource kStrings[] = {
    {1008, "English error: file %s, 100%% sure: %s"},
};

const PelkImageResource kImages[] = {
    {1000, PELK_RESOURCE_ICON, 32, 32, 32, nullptr},
    {1001, PELK_RESOURCE_BITMAP, 8, 8, 24, nullptr},
};

const PelkResourceTable kTable{kDialogs, PELK_COUNT_OF(kDialogs), kStrings, PELK_COUNT_OF(kStrings),
                               kImages,  PELK_COUNT_OF(kImages)};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
