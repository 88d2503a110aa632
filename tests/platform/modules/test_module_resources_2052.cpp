// The Chinese satellite of the test library: strings only.
#include "win/windows.h"

namespace {

const PelkStringResource kStrings[] = {
    {1009, "成功了"},
};

const PelkResourceTable kTable{nullptr, 0, kStrings, PELK_COUNT_OF(kStrings), nullptr, 0};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
