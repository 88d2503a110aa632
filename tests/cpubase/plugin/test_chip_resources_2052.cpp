// A satellite whose string 1008 asks for other conversions than the code
// supplies: it must not be used as the format.
#include "win/windows.h"

namespace {

const PelkStringResource kStrings[] = {
    {1008, "bad %s %d %s %n"},
};

const PelkResourceTable kTable{nullptr, 0, kStrings, PELK_COUNT_OF(kStrings), nullptr, 0};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
