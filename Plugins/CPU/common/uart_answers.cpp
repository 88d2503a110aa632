#include "uart_answers.h"

#include "param_answer.h"
#include "uart_list.h"
#include "uart_settings.h"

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
    // Only where the chip's channels have a clock (FindKey).
    {"CLK",
     {Kind::kInt,
      [](const CUart& u) -> int32_t { return static_cast<int32_t>(static_cast<uint32_t>(u.clock)); }}},
};
const NamedKey& kClockKey = kUartKeys[sizeof kUartKeys / sizeof kUartKeys[0] - 1];
const Key kCountKey{Kind::kCount, nullptr};
const Key kIdKey{Kind::kId, nullptr};
const Key kUseKey{Kind::kInt, ReadUse};

const Key* FindKey(const char* name, bool withClock) {
  if (StartsWith(name, "CFG_UART_")) {
    const char* rest = name + 9;
    for (const NamedKey& k : kUartKeys)
      if (k.rest[0] == rest[0] && IsKey(rest, k.rest))
        return &k == &kClockKey && !withClock ? nullptr : &k.key;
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

int AnswerUartKey(const char* name, int type, int index, void* value, const std::vector<CUart>* uarts,
                  const ORMEL::CQRINOrmelElement* settings, const ChipTraits& chip) {
  const Key* found = FindKey(name, chip.uartHasClock);
  if (!found) return 0;
  const Key& key = *found;
  if (!uarts) return 0;
  switch (key.kind) {
    case Kind::kCount:
      return AnswerInt(type, value, static_cast<int32_t>(uarts->size()));
    case Kind::kInit: {
      const ORMEL::CQRINOrmelVrlUart* category = settings ? FindUartCategory(*settings) : nullptr;
      return AnswerText(type, value, category ? category->driver.init.GetString() : "");
    }
    case Kind::kReg: {
      // The register text comes from the settings' channel, whatever the
      // project's records are.
      const ORMEL::CQRINOrmelVrlUart::Channel* channel =
          UartChannelAt(settings ? FindUartCategory(*settings) : nullptr, index);
      return channel ? AnswerText(type, value, channel->GetUartReg()) : 0;
    }
    case Kind::kId:
    case Kind::kInt:
      break;
  }
  // An index that names no UART record is no query of these keys.
  const CUart* uart = UartAt(*uarts, index);
  if (!uart) return 0;
  if (key.kind == Kind::kId) return AnswerText(type, value, uart->id);
  return AnswerInt(type, value, key.read(*uart));
}
