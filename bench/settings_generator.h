// Settings files of a chosen size, grown from the sample: more UART channels,
// each a copy of the sample's first channel under its own number.
#pragma once

#include <cstddef>
#include <string>

namespace pelkbench {

// The sample text with channels added until it holds at least minBytes.
// Throws when the sample has no UART0 channel to copy.
std::string GrowSettings(const std::string& sample, size_t minBytes);

}  // namespace pelkbench
