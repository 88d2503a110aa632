// The interrupt priority values that follow from the number of implemented
// priority bits of an 8-bit priority field: the mask of the implemented
// bits (also the highest level), the step between levels (also the lowest
// level). Meaningful for 1 to 8 bits; 0 for any other count.
#pragma once

#include <cstdint>

constexpr bool IsPriorityBitCount(int bits) { return bits >= 1 && bits <= 8; }
constexpr int32_t PriorityMask(int bits) {
  return IsPriorityBitCount(bits) ? (0xFF << (8 - bits)) & 0xFF : 0;
}
constexpr int32_t PriorityStep(int bits) { return IsPriorityBitCount(bits) ? (1 << (8 - bits)) & 0xFF : 0; }
constexpr int32_t PriorityLowest(int bits) { return IsPriorityBitCount(bits) ? (0x100 >> bits) & 0xFF : 0; }
