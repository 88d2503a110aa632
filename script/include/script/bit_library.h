// The "bit" module of every script engine: bitwise operations on 32-bit
// integers, for register values, masks and priority fields.
#pragma once

#include <cstdint>

struct lua_State;

// Any Lua number as a signed 32-bit integer: the remainder modulo 2^32 (with
// the sign of v), folded into the signed range, then truncated toward zero.
// A number that is not finite gives 0.
int32_t ToBit(double v);

// A shift count: v truncated toward zero to 64 bits; counts that are not
// finite or lie outside the 64-bit range give 0 (their low bits are all zero).
int64_t ToShiftCount(double v);

// Registers the global module table "bit" (also package.loaded.bit) with
// cast, bnot, band, bor, bxor, lshift, rshift, arshift and bits = 32. Leaves
// the table on the stack and answers 1.
int OpenBitLibrary(lua_State* L);
