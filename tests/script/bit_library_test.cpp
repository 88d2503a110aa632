/*
 * Runs the bit module inside a Lua state and compares its results with fixed values and with a
 * second, arithmetic way of computing them. The fixture opens the library once per test and
 * reaches it through the global table. Expressions and statements go in as Lua text when parsing
 * or error messages matter, while the random test pushes doubles straight onto the stack. The last
 * test calls the two conversion functions without Lua.
 */
#include "script/bit_library.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <lua.hpp>
#include <random>
#include <string>

namespace {

// Each helper ends with lua_settop(L, 0), so a test can call them in any order and thousands of
// times without the Lua stack growing.
class BitModule : public testing::Test {
 protected:
  void SetUp() override {
    L = luaL_newstate();
    luaL_openlibs(L);
    // The one result is the module table on top of the stack. It can be dropped afterwards because
    // the tests find the table again through its global name.
    ASSERT_EQ(OpenBitLibrary(L), 1);
    ASSERT_TRUE(lua_istable(L, -1));
    lua_settop(L, 0);
  }
  void TearDown() override { lua_close(L); }

  // The value of one expression, or the error text as a failure.
  testing::AssertionResult Eval(const std::string& expression, double& value) {
    const std::string chunk = "return " + expression;
    if (luaL_dostring(L, chunk.c_str()) != 0) {
      // The text is copied before the stack is cleared, since Lua may free a string that nothing
      // on the stack holds any longer.
      const std::string error = lua_tostring(L, -1);
      lua_settop(L, 0);
      return testing::AssertionFailure() << error;
    }
    value = lua_tonumber(L, -1);
    lua_settop(L, 0);
    return testing::AssertionSuccess();
  }

  // Gives an empty string when the statement ran, so success is tested by comparing with "".
  // luaL_dostring uses the source text as the chunk name, which is why the expected messages begin
  // with the statement itself.
  std::string ErrorOf(const std::string& statement) {
    std::string error;
    if (luaL_dostring(L, statement.c_str()) != 0) error = lua_tostring(L, -1);
    lua_settop(L, 0);
    return error;
  }

  // Passes the doubles as they are, without a detour through decimal text. lua_call is
  // unprotected, so an error raised here would end the process; give it only numbers and the name
  // of an existing function.
  double Call(const char* function, double a, double b) {
    lua_getglobal(L, "bit");
    lua_getfield(L, -1, function);
    lua_pushnumber(L, a);
    lua_pushnumber(L, b);
    lua_call(L, 2, 1);
    const double result = lua_tonumber(L, -1);
    lua_settop(L, 0);
    return result;
  }

  lua_State* L = nullptr;
};

TEST_F(BitModule, EdgeCases) {
  // Values fold by 2^32 before the fraction is dropped: 2147483647.5 becomes -2147483648.5 and
  // then -2147483648. lshift and arshift take the count modulo 32, so 33 acts as 1 and -1 as 31.
  // rshift takes it modulo 256 and gives 0 from 32 upwards: 257 acts as 1 and turns 256 into 128,
  // while -1 acts as 255.
  const struct {
    const char* expression;
    double expected;
  } cases[] = {
      {"bit.cast(4294967295)", -1},
      {"bit.cast(2147483648)", -2147483648.0},
      {"bit.cast(-2147483649)", 2147483647},
      {"bit.cast(1.9)", 1},
      {"bit.cast(-1.9)", -1},
      {"bit.cast(2147483647.5)", -2147483648.0},  // folded before truncating
      {"bit.cast(-2147483648.5)", 2147483647},
      {"bit.cast(4294967296 * 3 + 5)", 5},
      {"bit.cast('12')", 12},
      {"bit.bnot(0)", -1},
      {"bit.bnot(-2147483648)", 2147483647},
      {"bit.band(255, 15)", 15},
      {"bit.band(-1.5)", -1},
      {"bit.band(4294967295)", -1},
      {"bit.bor(1, 2, 4)", 7},
      {"bit.bxor(5, 3, 1)", 7},
      {"bit.band(0xff, 0xf0, 0x3c)", 0x30},
      {"bit.lshift(1, 31)", -2147483648.0},
      {"bit.lshift(1, 32)", 1},
      {"bit.lshift(1, 33)", 2},
      {"bit.lshift(1, -1)", -2147483648.0},
      {"bit.lshift(3, 1.9)", 6},
      {"bit.rshift(-1, 0)", -1},
      {"bit.rshift(-1, 1)", 2147483647},
      {"bit.rshift(-1, 31)", 1},
      {"bit.rshift(-1, 32)", 0},
      {"bit.rshift(-1, 255)", 0},
      {"bit.rshift(-1, -1)", 0},
      {"bit.rshift(1, 256)", 1},
      {"bit.rshift(256, 257)", 128},
      {"bit.arshift(-8, 1)", -4},
      {"bit.arshift(-1, 40)", -1},
      {"bit.arshift(256, 33)", 128},
      {"bit.arshift(-2147483648, 31)", -1},
      {"bit.arshift(2147483647, 30)", 1},
      {"bit.bits", 32},
      // Not finite: 0; counts beyond 64 bits have no low bits set.
      {"bit.cast(1/0)", 0},
      {"bit.cast(0/0)", 0},
      {"bit.rshift(1, 1/0)", 1},
      {"bit.lshift(1, 2^70)", 1},
      {"bit.rshift(8, -2^70)", 8},
  };
  for (const auto& c : cases) {
    double value = 0;
    ASSERT_TRUE(Eval(c.expression, value)) << c.expression;
    // Exact comparison of doubles is right here, because each expected result is a whole number
    // that a double holds without rounding.
    EXPECT_EQ(value, c.expected) << c.expression;
  }
}

TEST_F(BitModule, ArgumentErrors) {
  EXPECT_EQ(ErrorOf("bit.band()"),
            "[string \"bit.band()\"]:1: bad argument #1 to 'band' (number expected, got no value)");
  EXPECT_EQ(ErrorOf("bit.bor(1, {})"),
            "[string \"bit.bor(1, {})\"]:1: bad argument #2 to 'bor' (number expected, got table)");
  EXPECT_EQ(ErrorOf("bit.lshift(1)"),
            "[string \"bit.lshift(1)\"]:1: bad argument #2 to 'lshift' (number expected, got no value)");
  // Only text that reads as a number converts: '12' is accepted in the edge cases, 'x' is reported
  // with its type.
  EXPECT_EQ(ErrorOf("bit.cast('x')"),
            "[string \"bit.cast('x')\"]:1: bad argument #1 to 'cast' (number expected, got string)");
}

TEST_F(BitModule, RequireGivesTheGlobalTable) {
  // Lua compares tables by identity, so a second table with equal contents would fail this
  // assertion.
  EXPECT_EQ(ErrorOf("assert(require('bit') == bit)"), "");
  // The second argument of assert is its message, so a missing function shows up by name in the
  // error text.
  EXPECT_EQ(ErrorOf("for _, f in ipairs({'cast','bnot','band','bor','bxor','lshift','rshift','arshift'}) do "
                    "assert(type(bit[f]) == 'function', f) end"),
            "");
}

// Reference results by arithmetic on 64-bit integers, not by the module's
// reduction or shifts.
int64_t Wrap(int64_t v) {
  // The remainder takes the sign of v, so negative results are moved up first. For -1 this gives
  // -1, then 4294967295, and the last line folds it back to -1; 2147483648 becomes -2147483648.
  int64_t r = v % 4294967296LL;
  if (r < 0) r += 4294967296LL;
  return r >= 2147483648LL ? r - 4294967296LL : r;
}

int64_t Unsigned(int64_t v) { return Wrap(v) < 0 ? Wrap(v) + 4294967296LL : Wrap(v); }

// Rounds towards minus infinity as an arithmetic shift does, for positive b. FloorDiv(-7, 2) is
// -((7 + 1) / 2) = -4, where plain division would give -3.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

TEST_F(BitModule, MatchesArithmeticForRandomInputs) {
  std::mt19937_64 random(20261227);
  // Up to 2^40 in size, the values go well past 32 bits, so folding is exercised, yet convert to
  // double exactly.
  std::uniform_int_distribution<int64_t> values(-(1LL << 40), 1LL << 40);
  std::uniform_int_distribution<int64_t> counts(-600, 600);
  for (int i = 0; i < 2000; ++i) {
    const int64_t a = values(random);
    const int64_t b = values(random);
    const int64_t n = counts(random);
    const std::bitset<32> x(static_cast<unsigned long long>(Unsigned(a)));
    const std::bitset<32> y(static_cast<unsigned long long>(Unsigned(b)));
    const double da = static_cast<double>(a);
    const double db = static_cast<double>(b);
    const double dn = static_cast<double>(n);
    // Adding the period before the second remainder makes negative counts positive: -1 becomes 31
    // here and 255 in the next line.
    const int64_t l = ((n % 32) + 32) % 32;
    const int64_t r = ((n % 256) + 256) % 256;

    ASSERT_EQ(Call("band", da, db), Wrap(static_cast<int64_t>((x & y).to_ullong()))) << a << " " << b;
    ASSERT_EQ(Call("bor", da, db), Wrap(static_cast<int64_t>((x | y).to_ullong()))) << a << " " << b;
    ASSERT_EQ(Call("bxor", da, db), Wrap(static_cast<int64_t>((x ^ y).to_ullong()))) << a << " " << b;
    // The product stays below 2^63, since the first factor is under 2^32 and the second at most
    // 2^31.
    ASSERT_EQ(Call("lshift", da, dn), Wrap(Unsigned(a) * (1LL << l))) << a << " " << n;
    // The test on r also keeps the shift of 1LL within its width, because r can reach 255.
    ASSERT_EQ(Call("rshift", da, dn), Wrap(r < 32 ? Unsigned(a) / (1LL << r) : 0)) << a << " " << n;
    ASSERT_EQ(Call("arshift", da, dn), FloorDiv(Wrap(a), 1LL << l)) << a << " " << n;
    ASSERT_EQ(Call("band", da, da), Wrap(a)) << a;
    // Exclusive-or with all ones is the complement, which in two's complement is -x - 1: 5 gives
    // -6.
    ASSERT_EQ(Call("bxor", da, -1), -Wrap(a) - 1) << a;
  }
}

TEST(ToBit, FoldsAndTruncates) {
  EXPECT_EQ(ToBit(-4294967296.0), 0);
  EXPECT_EQ(ToBit(-0.5), 0);
  EXPECT_EQ(ToShiftCount(-31.9), -31);
  // 9.3e18 lies above 2^63 and counts as 0, while -2^63 in the next line still fits and is kept.
  EXPECT_EQ(ToShiftCount(9.3e18), 0);
  EXPECT_EQ(ToShiftCount(-9223372036854775808.0), INT64_MIN);
}

}  // namespace
