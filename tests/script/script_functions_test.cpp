/*
 * Tests the functions that scripts use to read parameters, first as plain C++ calls and then
 * through Lua. An answering plug-in object supplies the values and records the queries that reach
 * it. The main concerns are the shared text buffer, which must show nothing of an earlier answer,
 * answers of the wrong type, and the checks on arguments coming from Lua.
 */
#include "script/script_functions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <lua.hpp>
#include <string>

#include "answering_plugin.h"

namespace {

using scripttest::AnsweringPlugin;

TEST(ParamString, AnswersTextNilOrEmpty) {
  AnsweringPlugin plugin;
  plugin.document.texts["CFG_CHIP_NAME#0"] = "TZ2100";
  plugin.document.silent["CFG_PERIPH_NETBUF_SIZE#2"] = true;

  EXPECT_STREQ(QRINGetParamString("CFG_CHIP_NAME", 0), "TZ2100");
  EXPECT_STREQ(ParamStringBuffer, "TZ2100");
  // Answered without a text: never the previous key's text.
  EXPECT_STREQ(QRINGetParamString("CFG_PERIPH_NETBUF_SIZE", 2), "");
  // A null pointer means that nobody answered, while the empty text above means an answer without
  // content.
  EXPECT_EQ(QRINGetParamString("CFG_UNKNOWN", 0), nullptr);
  // One query per call, so nothing is served from an earlier answer.
  ASSERT_EQ(plugin.document.queries.size(), 3u);
  EXPECT_EQ(plugin.document.queries[1].index, 2);
  EXPECT_EQ(plugin.document.queries[1].type, QRINP_PARAM_STR);
}

TEST(ParamString, NoByteOfAnEarlierAnswerShows) {
  AnsweringPlugin plugin;
  plugin.document.texts["CFG_CHIP_NAME#0"] = "TZ2100";
  plugin.document.texts["CFG_LONG#0"] = std::string(QRINP_PARAM_TEXT_MAX, 'x');
  int32_t dcba = 0;
  // Copying the bytes, instead of writing a number, makes the integer read as "DCBA" in memory
  // whatever the byte order of the machine.
  std::memcpy(&dcba, "DCBA", 4);
  // Answering operations that write an integer for a text query.
  plugin.document.integers["CFG_DCBA#0"] = dcba;
  plugin.document.integers["CFG_ONE#0"] = 1;

  EXPECT_STREQ(QRINGetParamString("CFG_CHIP_NAME", 0), "TZ2100");
  // Without clearing, these four bytes over "TZ2100" would read "DCBA00".
  EXPECT_STREQ(QRINGetParamString("CFG_DCBA", 0), "DCBA");
  // The longest text comes just before the shortest answer, so leftovers would have the most room
  // to show.
  ASSERT_NE(QRINGetParamString("CFG_LONG", 0), nullptr);
  EXPECT_STREQ(QRINGetParamString("CFG_ONE", 0), "\x01");
  // Nothing of the long text is left behind the integer's bytes.
  for (size_t i = 1; i < kParamStringBufferSize; ++i) ASSERT_EQ(ParamStringBuffer[i], '\0') << i;
}

TEST(ParamString, LongestTextStaysInsideTheBuffer) {
  AnsweringPlugin plugin;
  // The length is the largest a text may have; the terminating zero must still fit behind it, or
  // the comparison would read on.
  const std::string longest(QRINP_PARAM_TEXT_MAX, 'a');
  plugin.document.texts["CFG_LONG#0"] = longest;
  EXPECT_EQ(std::string(QRINGetParamString("CFG_LONG", 0)), longest);
}

TEST(ParamInteger, AnswersValueOrZero) {
  AnsweringPlugin plugin;
  plugin.document.integers["CFG_UART_IPL#1"] = 5;
  // The smallest integer passes through unchanged, so it is not usable as a mark for a missing
  // answer.
  plugin.document.integers["CFG_MIN#0"] = INT32_MIN;
  EXPECT_EQ(QRINGetParamInteger("CFG_UART_IPL", 1), 5);
  EXPECT_EQ(QRINGetParamInteger("CFG_MIN", 0), INT32_MIN);
  // The index is part of the key: entry 1 exists, entry 0 does not, and the result is 0.
  EXPECT_EQ(QRINGetParamInteger("CFG_UART_IPL", 0), 0);
  EXPECT_EQ(plugin.document.queries.back().type, QRINP_PARAM_INT);
}

TEST(ParamInteger, TextKeyDoesNotOverrunTheValue) {
  AnsweringPlugin plugin;
  plugin.document.texts["CFG_CHIP_NAME#0"] = std::string(QRINP_PARAM_TEXT_MAX, 'z');
  int32_t expected = 0;
  // Only the first four bytes of the long text may land in the integer. They are equal, so the
  // expected value is the same in either byte order.
  std::memcpy(&expected, "zzzz", 4);
  EXPECT_EQ(QRINGetParamInteger("CFG_CHIP_NAME", 0), expected);
}

TEST(ParamQueries, WithoutPluginNothingIsAnswered) {
  // Makes sure that no plug-in object of an earlier test is still installed, since the calls below
  // would reach it.
  ASSERT_EQ(thePlugin, nullptr);
  EXPECT_EQ(QRINGetParamString("CFG_CHIP_NAME", 0), nullptr);
  EXPECT_EQ(QRINGetParamInteger("CFG_UART_IPL", 0), 0);
}

// Runs one chunk in a state with the three functions; answers the error text,
// or "" when the chunk ran.
std::string RunChunk(const char* chunk) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // The standard libraries are opened as well because the chunks use assert to check results
  // inside Lua.
  RegisterScriptFunctions(L);
  std::string error;
  // The message is copied here because closing the state frees all its strings.
  if (luaL_dostring(L, chunk) != 0) error = lua_tostring(L, -1);
  lua_close(L);
  return error;
}

TEST(ScriptFunctions, BadArgumentsFailBeforeTheDocumentIsAsked) {
  AnsweringPlugin plugin;
  plugin.document.integers["CFG_UART_IPL#1"] = 5;
  struct Case {
    const char* chunk;
    const char* error;
  };
  // A nil key is refused, as are a missing index and a table. The index 2^40 is a valid Lua number
  // but does not fit in 32 bits, so it is rejected instead of being cut down to some other index.
  const Case cases[] = {
      {"QRINGetParamInteger(nil, 1)",
       "[string \"QRINGetParamInteger(nil, 1)\"]:1: bad argument #1 to 'QRINGetParamInteger' "
       "(string expected, got nil)"},
      {"QRINGetParamString('CFG_UART_IPL')",
       "[string \"QRINGetParamString('CFG_UART_IPL')\"]:1: bad argument #2 to 'QRINGetParamString' "
       "(number expected, got no value)"},
      {"QRINGetParamInteger('CFG_UART_IPL', {})",
       "[string \"QRINGetParamInteger('CFG_UART_IPL', {})\"]:1: bad argument #2 to 'QRINGetParamInteger' "
       "(number expected, got table)"},
      {"QRINGetParamInteger('CFG_UART_IPL', 2^40)",
       "[string \"QRINGetParamInteger('CFG_UART_IPL', 2^40)\"]:1: bad argument #2 to "
       "'QRINGetParamInteger' (index out of range)"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunChunk(c.chunk), c.error) << c.chunk;
  // The plug-in holds a matching entry, so an empty list shows that the arguments are checked
  // before anything is asked.
  EXPECT_TRUE(plugin.document.queries.empty());
}

TEST(ScriptFunctions, ConvertibleArgumentsAreAccepted) {
  AnsweringPlugin plugin;
  plugin.document.integers["CFG_UART_IPL#1"] = 5;
  plugin.document.integers["12#0"] = 9;
  // Lua's usual conversions apply: the text '1' becomes index 1, 1.7 is cut to 1, and the number
  // 12 becomes the key "12".
  EXPECT_EQ(RunChunk("assert(QRINGetParamInteger('CFG_UART_IPL', '1') == 5)"), "");
  EXPECT_EQ(RunChunk("assert(QRINGetParamInteger('CFG_UART_IPL', 1.7) == 5)"), "");
  EXPECT_EQ(RunChunk("assert(QRINGetParamInteger(12, 0) == 9)"), "");
  // Set directly here, in place of the engine's RunFile, so that the function can be tested
  // without a script file.
  CurrentOutputFile = "/out/uart.c";
  EXPECT_EQ(RunChunk("assert(QRINGetOutputFile() == '/out/uart.c')"), "");
}

}  // namespace
