#include "settings_generator.h"

#include <stdexcept>

namespace pelkbench {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string GrowSettings(const std::string& sample, size_t minBytes) {
  const std::string open = "<Category name=\"UART0\">";
  const size_t begin = sample.find(open);
  if (begin == std::string::npos) throw std::runtime_error("the sample settings have no UART0 channel");
  // The channel holds no nested category, so its end is the next close tag.
  const std::string close = "</Category>";
  const size_t end = sample.find(close, begin);
  if (end == std::string::npos) throw std::runtime_error("the sample's UART0 channel is not closed");
  const std::string channel = sample.substr(begin, end + close.size() - begin);
  // New channels go after the sample's last one, ahead of the category's
  // other children.
  size_t insertAt = sample.find("<Category name=\"Misc\">", end);
  if (insertAt == std::string::npos) insertAt = end + close.size();

  std::string added;
  for (int number = 4; sample.size() + added.size() < minBytes; ++number) {
    std::string copy = channel;
    ReplaceAll(copy, "UART0", "UART" + std::to_string(number));
    ReplaceAll(copy, "uart0", "uart" + std::to_string(number));
    added += copy + "\n      ";
  }
  std::string grown = sample;
  grown.insert(insertAt, added);
  return grown;
}

}  // namespace pelkbench
