// The UART keys: the channel records of the configuration and the UART
// category of the settings ("CFG_UART_CLK" only where a channel has a
// clock), compiled against this library's own document.
#include "param_answer.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"
#include "uart_list.h"

namespace {

enum class Kind { kCount, kInit, kReg, kId, kInt };
struct Key {
  Kind kind;
  int32_t (*read)(const CUart&);
};

int32_t ReadUse(const CUart& u) { return u.enable ? 1 : 0; }

// The keys by what follows "CFG_UART_" (and the three of "CFG_PERIPH_UART").
// Scripts ask them in loops over the channels: a key is found by its first
// letter after the prefix and one comparison, with no hashing and no length
// count.
struct NamedKey {
  const char* rest;
  Key key;
};
const NamedKey kUartKeys[] = {
    {"IPL", {Kind::kInt, [](const CUart& u) -> int32_t { return u.level; }}},
    {"INIT", {Kind::kInit, nullptr}},
    {"USE", {Kind::kInt, ReadUse}},
    {"TXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txBuffer; }}},
    {"TTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.txTrigger; }}},
    {"RXBUFSZ", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxBuffer; }}},
    {"RTRG", {Kind::kInt, [](const CUart& u) -> int32_t { return u.rxTrigger; }}},
    {"REG", {Kind::kReg, nullptr}},
    {"XOFF", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xoff; }}},
    {"XON", {Kind::kInt, [](const CUart& u) -> int32_t { return u.xon; }}},
    {"FIFO", {Kind::kInt, [](const CUart& u) -> int32_t { return u.fifo ? 1 : 0; }}},
    {"COUNT", {Kind::kCount, nullptr}},
#if PELK_UART_HAS_CLOCK
    {"CLK",
     {Kind::kInt,
      [](const CUart& u) -> int32_t { return static_cast<int32_t>(static_cast<uint32_t>(u.clock)); }}},
#endif
};
const Key kCountKey{Kind::kCount, nullptr};
const Key kIdKey{Kind::kId, nullptr};
const Key kUseKey{Kind::kInt, ReadUse};

const Key* FindKey(const char* name) {
  if (StartsWith(name, "CFG_UART_")) {
    const char* rest = name + 9;
    for (const NamedKey& k : kUartKeys)
      if (k.rest[0] == rest[0] && IsKey(rest, k.rest)) return &k.key;
    return nullptr;
  }
  if (IsKey(name, "CFG_UARTID")) return &kIdKey;
  if (!StartsWith(name, "CFG_PERIPH_UART")) return nullptr;
  const char* rest = name + 15;
  if (rest[0] == '\0') return &kCountKey;
  if (IsKey(rest, "ID")) return &kIdKey;
  if (IsKey(rest, "_USE")) return &kUseKey;
  return nullptr;
}

}  // namespace

int CTZ2kDocument::GetUartParam(const char* name, int type, int index, int, void* value) {
  const Key* found = FindKey(name);
  if (!found) return 0;
  const Key& key = *found;
  const CTZ2kConfigs* config = GetTZ2kConfigs();
  if (!config) return 0;
  switch (key.kind) {
    case Kind::kCount:
      return AnswerInt(type, value, static_cast<int32_t>(config->uarts.size()));
    case Kind::kInit: {
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart* category = chip ? chip->GetUartCategory() : nullptr;
      return AnswerText(type, value, category ? category->driver.init.GetString() : "");
    }
    case Kind::kReg: {
      // The register text comes from the settings' channel, whatever the
      // project's records are.
      const CTZ2kSettings* chip = GetTZ2kSettings();
      const ORMEL::CQRINOrmelVrlUart::Channel* channel = chip ? chip->GetUartChannel(index) : nullptr;
      return channel ? AnswerText(type, value, channel->GetUartReg()) : 0;
    }
    case Kind::kId:
    case Kind::kInt:
      break;
  }
  // An index that names no UART record is no query of these keys.
  const CUart* uart = UartAt(config->uarts, index);
  if (!uart) return 0;
  if (key.kind == Kind::kId) return AnswerText(type, value, uart->id);
  return AnswerInt(type, value, key.read(*uart));
}
