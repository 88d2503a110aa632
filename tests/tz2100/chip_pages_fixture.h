// The chip whose pages the shared page cases (tests/chips) drive in this
// suite.
#pragma once

#include "pages_fixture.h"

using ChipPagesTest = Tz2100PagesTest;
constexpr const char kChipUnderTest[] = "TZ2100";
