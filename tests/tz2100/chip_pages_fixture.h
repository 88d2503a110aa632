// The chip whose pages and library the shared cases (tests/chips) drive in
// this suite.
#pragma once

#include <gtest/gtest.h>

#include "pages_fixture.h"

using ChipPagesTest = Tz2100PagesTest;
using ChipUnderTest = Tz2100Chip;
// The chips the typed shared cases run on.
using ChipsUnderTest = ::testing::Types<Tz2100Chip>;
constexpr const char* kChipUnderTest = ChipUnderTest::kName;
