/*
 * Keeps the clipboard as one process-wide string; setting null text empties it.
 */
#include "win/clipboard.h"

namespace {

std::string& Text() {
  static std::string text;
  return text;
}

}  // namespace

void PelkSetClipboardText(const char* text) { Text() = text ? text : ""; }

std::string PelkGetClipboardText() { return Text(); }
