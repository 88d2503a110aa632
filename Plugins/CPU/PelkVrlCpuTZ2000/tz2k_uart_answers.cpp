// The TZ2000's UART answers: the channel records of the configuration and
// the UART category of the settings.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "param_answer.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace {

// Returns 1 so that a case of GetUartParam can write its answer and report the query as answered
// in one statement; 0 there means not answered.
int AnswerInt(int type, void* value, int32_t answer) {
  WriteIntAnswer(type, value, answer);
  return 1;
}

int AnswerText(int type, void* value, const char* answer) {
  WriteTextAnswer(type, value, answer);
  return 1;
}

}  // namespace

// The kinds differ in what they need: a count needs only the configuration, the init text does not
// look at index, and the rest need an index that names a channel or record.
int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  // The lengths 15 and 8 leave out the terminator, so this is a prefix test: "CFG_UART_XON" goes
  // on to the table, while "CFG_CPUID" leaves before the table is touched.
  if (std::strncmp(name, "CFG_PERIPH_UART", 15) != 0 && std::strncmp(name, "CFG_UART", 8) != 0) return 0;
  enum class Kind { kCount, kInit, kReg, kId, kInt };
  struct Key {
    Kind kind;
    int32_t (*read)(const CUart&);
  };
  // Built on the first call that gets this far. The views point at string literals, so they stay
  // valid. A reader function is set for kInt entries alone; the other kinds hold null and must be
  // answered before key.read is called.
  static const std::unordered_map<std::string_view, Key> kKeys = {
      {"CFG_PERIPH_UART", {Kind::kCount, nullptr}},
      {"CFG_UART_COUNT", {Kind::kCount, nullptr}},
      {"CFG_UART_INIT", {Kind::kInit, nullptr}},
      {"CFG_UART_REG", {Kind::kReg, nullptr}},
      {"CFG_PERIPH_UARTID", {Kind::kId, nullptr}},
      {"CFG_UARTID", {Kind::kId, nullptr}},
      {"CFG_PERIPH_UART_USE", {Kind::kInt, [](const CUart& u) -> int32_t { return u.enable ? 1 : 0; }}},
      {"CFG_UART_USE", {Kind::kInt, [](const CUart& u) -> int32_t { return u.enable ? 1 : 0; }}},
      {"CFG_UART_IPL", {Kind::kInt, [](const CUart& u) -> int32_t { return u.level; }}},
      {"CFG_UART_TXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txBuffer; }}},
      {"CFG_UART_RXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxBuffer; }}},
      {"CFG_UART_XOFF", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xoff; }}},
      {"CFG_UART_XON", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xon; }}},
      {"CFG_UART_RTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxTrigger; }}},
      {"CFG_UART_TTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txTrigger; }}},
      {"CFG_UART_FIFO", {Kind::kInt, [](const CUart& u) -> int32_t { return u.fifo ? 1 : 0; }}},
  };
  // The whole name must match here: "CFG_UART_CLK" passes the prefix test but has no entry, so it
  // gives 0.
  const auto found = kKeys.find(name);
  if (found == kKeys.end()) return 0;
  const Key& key = found->second;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return 0;
  switch (key.kind) {
    case Kind::kCount:
      return AnswerInt(type, value, static_cast<int32_t>(config->uarts.size()));
    // Without settings or a UART category this still counts as answered, with an empty text,
    // whereas a missing channel under kReg gives 0.
    case Kind::kInit: {
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart* category = chip ? chip->GetUartCategory() : nullptr;
      return AnswerText(type, value, category ? category->driver.init.GetString() : "");
    }
    case Kind::kReg: {
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart::Channel* channel = chip ? chip->GetUartChannel(index) : nullptr;
      if (!channel) return 0;
      return AnswerText(type, value, channel->GetUartReg());
    }
    case Kind::kId:
    case Kind::kInt:
      break;
  }
  // An index that names no UART record is no query of these keys.
  const CUart* uart = config->GetUart(index);
  if (!uart) return 0;
  // This test must come before the last line, because the reader of a kId entry is null.
  if (key.kind == Kind::kId) return AnswerText(type, value, uart->id);
  return AnswerInt(type, value, key.read(*uart));
}
