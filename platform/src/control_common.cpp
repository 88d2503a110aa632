/*
 * Formats integers as decimal or hexadecimal text and registers the control classes once per
 * process, on the first request.
 */
#include <cstdio>
#include <mutex>

#include "platform_internal.h"

namespace pelk {

std::string FormatInteger(long long value, int base, bool thousands) {
  char buffer[32];
  if (base == 16) {
    // Pads to four digits: 255 gives 0x00FF.
    std::snprintf(buffer, sizeof buffer, "0x%04X", static_cast<unsigned>(value));
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%lld", value < 0 ? -value : value);
  std::string digits(buffer);
  // Commas go in from the right, before any sign is added: 1234567 becomes 1234,567, then
  // 1,234,567.
  if (thousands)
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
      digits.insert(static_cast<size_t>(i), ",");
  return value < 0 ? "-" + digits : digits;
}

void RegisterControlClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterEditClass();
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterComboBoxClass();
    RegisterUpDownClass();
    RegisterListViewClass();
    RegisterTabClass();
    RegisterToolTipClass();
    RegisterDialogClass();
  });
}

}  // namespace pelk

extern "C" void InitCommonControls(void) { pelk::RegisterControlClasses(); }
