/*
 * Tests a chip's timer and UART records against level rules and reports every violation.
 * CheckChipSettings runs in two phases: it first gathers the message texts, then sends them to the
 * log in the order found. Texts come from the resources, with the built-in Japanese strings as
 * fallback. The caller supplies the rules as LevelRule values, so nothing here depends on which
 * chip is checked.
 */
#include "chip_check.h"

#include "afx/cstring.h"
#include "framework/module_resource.h"
#include "param_answer.h"
#include "priority_bits.h"
#include "resources/chip_string_ids.h"

namespace {

const char* const kLevelMessage = "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。";
const char* const kEmptyIdMessage = "デバイスIDが空白です。";
const char* const kUartLevelsMessage =
    "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。";

CString LoadText(UINT id, const char* builtIn) {
  CString text;
  if (!text.LoadString(id)) text = builtIn;
  return text;
}

template <typename T>
bool Allows(const LevelRule& rule, T level) {
  if (!rule.allowsAny) return false;
  // The bounds take the level's own type. Compared as uint32_t, a timer level of -16 becomes
  // 4294967280 and fails the upper bound of 240.
  const T lower = static_cast<T>(rule.lower);
  const T upper = static_cast<T>(rule.upper);
  const T step = static_cast<T>(rule.step);
  if (level < lower || level > upper) return false;
  // The step test comes first because a modulo by 0 is undefined. With step 16, level 224 passes
  // and 225 fails.
  return !(step > 0 && level % step != 0);
}

CString LevelText(const CString& format, const LevelRule& rule) {
  // The order must match the placeholders of the message: lowest, highest, step.
  const int values[] = {rule.lower, rule.upper, rule.step};
  return FormatInts(format, kLevelMessage, 3, values);
}

}  // namespace

LevelRule PriorityLevelRule(int bits, bool strict) {
  return {PriorityLowest(bits), PriorityMask(bits), PriorityStep(bits), !strict || IsPriorityBitCount(bits)};
}

bool CheckChipSettings(QRINpLogCallback log, const TimerLevelCheck& timer, const std::vector<CUart>& uarts,
                       const LevelRule& uartRule) {
  std::vector<CString> messages;
  {
    CQRINpModuleResource resource;
    const CString levelFormat = LoadText(IDS_CHECK_INTERRUPT_LEVEL, kLevelMessage);
    const CString emptyId = LoadText(IDS_CHECK_EMPTY_DEVICE_ID, kEmptyIdMessage);
    const CString uartLevels = LoadText(IDS_CHECK_UART_LEVELS, kUartLevelsMessage);

    if (timer.checked && !Allows(timer.rule, static_cast<uint32_t>(timer.level)))
      messages.push_back("Timer : " + LevelText(levelFormat, timer.rule));

    for (size_t n = 0; n < uarts.size(); ++n) {
      const CUart& uart = uarts[n];
      // Unused channels are skipped but still counted, so the number in the prefix stays the
      // position in the list.
      if (!uart.enable) continue;
      CString prefix;
      prefix.Format("UART%d : ", static_cast<int>(n));
      if (!Allows<int32_t>(uartRule, uart.level))
        messages.push_back(prefix + LevelText(levelFormat, uartRule));
      if (uart.id.IsEmpty()) messages.push_back(prefix + emptyId);
      // Both comparisons are strict: 1024 > 768 > 128 passes, while an XOFF level equal to the
      // buffer size is reported.
      if (!(uart.rxBuffer > uart.xoff && uart.xoff > uart.xon)) messages.push_back(prefix + uartLevels);
    }
  }
  for (const CString& text : messages) {
    const QRINpLogRecord record{QRINP_LOG_ERROR, 0, text.GetLength(), text};
    if (log) log(&record);
  }
  return messages.empty();
}
