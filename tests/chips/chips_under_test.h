// The chips every shared case runs for, in one program that holds both chip
// libraries' layers (each in its own namespace): a typed case runs once per
// chip struct of ChipsUnderTest, named after the chip (ChipNames); a case on
// a library file runs once per entry of ChipFilesUnderTest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tz2000/pages_fixture.h"
#include "../tz2100/pages_fixture.h"

using ChipsUnderTest = ::testing::Types<Tz2100Chip, Tz2000Chip>;

struct ChipNames {
  template <typename Chip>
  static std::string GetName(int) {
    return Chip::kName;
  }
};

// The plug-in object of the chip with its pages built.
template <typename Chip>
struct PagesOf;
template <>
struct PagesOf<Tz2100Chip> {
  using Type = Tz2100Pages;
};
template <>
struct PagesOf<Tz2000Chip> {
  using Type = Tz2000Pages;
};
template <typename Chip>
using ChipPagesTestOf = pelktest::ChipPagesTest<Chip, typename PagesOf<Chip>::Type>;

// A chip by its library's files: its name and its GPIO settings file, or
// null.
struct ChipFiles {
  const char* name;
  const char* gpioSettings;
};
inline std::vector<ChipFiles> ChipFilesUnderTest() {
  return {{Tz2100Chip::kName, Tz2100Chip::kGpioSettings}, {Tz2000Chip::kName, Tz2000Chip::kGpioSettings}};
}
