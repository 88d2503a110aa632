// What the chip structs of the suites (tests/tz2100/plugin_fixture.h, ...)
// state about their chip, beyond its classes, for the shared cases of
// tests/chips.
#pragma once

#include <string>

namespace pelktest {

// A string resource of a library: its id and its Japanese text.
struct StringFact {
  unsigned id;
  std::string text;
};

}  // namespace pelktest
