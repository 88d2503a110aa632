/*
 * Gives scripts 32-bit integer operations through a Lua table of C functions. An entry turns its
 * operands into int32_t with ToBit and its shift counts into int64_t with ToShiftCount, computes,
 * and pushes the result as a signed number, so 0xFFFFFFFF reaches the script as -1. An argument
 * that is not convertible to a number raises a Lua error. Nothing is kept between calls.
 */
#include "script/bit_library.h"

#include <cmath>
#include <lua.hpp>

namespace {

int32_t CheckBit(lua_State* L, int arg) { return ToBit(luaL_checknumber(L, arg)); }

int64_t CheckCount(lua_State* L, int arg) { return ToShiftCount(luaL_checknumber(L, arg)); }

int PushBit(lua_State* L, int32_t value) {
  lua_pushnumber(L, static_cast<lua_Number>(value));
  return 1;
}

int BitCast(lua_State* L) { return PushBit(L, CheckBit(L, 1)); }

int BitNot(lua_State* L) { return PushBit(L, static_cast<int32_t>(~static_cast<uint32_t>(CheckBit(L, 1)))); }

// Folds every argument, the first included, so a call without arguments fails
// on argument 1.
template <typename Op>
int Fold(lua_State* L, Op op) {
  const int count = lua_gettop(L);
  uint32_t result = static_cast<uint32_t>(CheckBit(L, 1));
  for (int arg = 2; arg <= count; ++arg) result = op(result, static_cast<uint32_t>(CheckBit(L, arg)));
  return PushBit(L, static_cast<int32_t>(result));
}

int BitAnd(lua_State* L) {
  return Fold(L, [](uint32_t a, uint32_t b) { return a & b; });
}

int BitOr(lua_State* L) {
  return Fold(L, [](uint32_t a, uint32_t b) { return a | b; });
}

int BitXor(lua_State* L) {
  return Fold(L, [](uint32_t a, uint32_t b) { return a ^ b; });
}

int BitLeftShift(lua_State* L) {
  const uint32_t value = static_cast<uint32_t>(CheckBit(L, 1));
  // Shifting a 32-bit value by 32 or more is undefined in C++, so the mask keeps the count within
  // 0 to 31: 33 shifts by 1, and -1 shifts by 31.
  const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 31);
  return PushBit(L, static_cast<int32_t>(value << count));
}

// Counts repeat every 256 here, and 32 to 255 shift everything out.
int BitRightShift(lua_State* L) {
  const uint32_t value = static_cast<uint32_t>(CheckBit(L, 1));
  const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 255);
  return PushBit(L, static_cast<int32_t>(count < 32 ? value >> count : 0u));
}

// Counts repeat every 32, so a count of 32 leaves the value unchanged. For -5 and 1, ~-5 is 4, 4
// >> 1 is 2, and ~2 gives -3.
int BitArithShift(lua_State* L) {
  const int32_t value = CheckBit(L, 1);
  const unsigned count = static_cast<unsigned>(CheckCount(L, 2) & 31);
  // Floor division by 2^count, which fills with the sign bit.
  const int32_t shifted = value >= 0 ? (value >> count) : ~(~value >> count);
  return PushBit(L, shifted);
}

const luaL_Reg kBitFunctions[] = {
    {"cast", BitCast},  {"bnot", BitNot},         {"band", BitAnd},          {"bor", BitOr},
    {"bxor", BitXor},   {"lshift", BitLeftShift}, {"rshift", BitRightShift}, {"arshift", BitArithShift},
    {nullptr, nullptr},
};

}  // namespace

int32_t ToBit(double v) {
  if (!std::isfinite(v)) return 0;
  double x = std::fmod(v, 4294967296.0);
  // 4294967295 becomes -1 here. A fraction may overshoot the range by less than one: 2147483647.5
  // becomes -2147483648.5, which the cast still truncates to a valid -2147483648.
  if (x > 2147483647.0) {
    x = x - 4294967295.0 - 1.0;
  } else if (x < -2147483648.0) {
    x = x + 4294967295.0 + 1.0;
  }
  return static_cast<int32_t>(x);
}

int64_t ToShiftCount(double v) {
  // Written as a negated range test so that NaN, which fails every comparison, also gives 0.
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return 0;
  return static_cast<int64_t>(v);
}

int OpenBitLibrary(lua_State* L) {
  luaL_register(L, "bit", kBitFunctions);
  lua_pushnumber(L, 32);
  lua_setfield(L, -2, "bits");
  return 1;
}
