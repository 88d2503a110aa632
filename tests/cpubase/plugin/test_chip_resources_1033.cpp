// English satellite of the test chip: its own text for string 1008, and an
// icon and bitmap of other sizes that the plug-in must never take.
#include "win/windows.h"

namespace {

const PelkStringResource kStrings[] = {
    {1008, "English error: file %s, 100%% sure: %s"},
};

const PelkImageResource kImages[] = {
    {1000, PELK_RESOURCE_ICON, 32, 32, 32, nullptr},
    {1001, PELK_RESOURCE_BITMAP, 8, 8, 24, nullptr},
};

const PelkResourceTable kTable{
    nullptr, 0, kStrings, PELK_COUNT_OF(kStrings), kImages, PELK_COUNT_OF(kImages)};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
