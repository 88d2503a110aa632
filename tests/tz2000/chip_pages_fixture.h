// The chip whose pages and library the shared cases (tests/chips) drive in
// this suite.
#pragma once

#include <gtest/gtest.h>

#include "pages_fixture.h"

using ChipPagesTest = Tz2000PagesTest;
using ChipUnderTest = Tz2000Chip;
// The chips the typed shared cases run on.
using ChipsUnderTest = ::testing::Types<Tz2000Chip>;
constexpr const char* kChipUnderTest = ChipUnderTest::kName;
