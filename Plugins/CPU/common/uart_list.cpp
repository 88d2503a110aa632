#include "uart_list.h"

#include <string>

void LoadUartElements(const tz2k::Tree& cpu, std::vector<CUart>& uarts, const ChipTraits& chip) {
  for (const tz2k::Tree::value_type& child : cpu) {
    if (child.first != "UART") continue;
    CUart uart;
    if (!tz2k::IsEmptyElement(child.second)) uart.Load(child.second, chip);
    uarts.push_back(uart);
  }
}

void SaveUartElements(tz2k::Tree& cpu, const std::vector<CUart>& uarts, const ChipTraits& chip) {
  for (size_t n = 0; n < uarts.size(); ++n) {
    tz2k::Tree& node = cpu.add_child("UART", tz2k::Tree());
    node.add("<xmlattr>.name", "UART" + std::to_string(n));
    uarts[n].Save(node, chip);
  }
}

CUart* UartAt(std::vector<CUart>& uarts, int channel) {
  return channel >= 0 && channel < static_cast<int>(uarts.size()) ? &uarts[static_cast<size_t>(channel)]
                                                                  : nullptr;
}

const CUart* UartAt(const std::vector<CUart>& uarts, int channel) {
  return channel >= 0 && channel < static_cast<int>(uarts.size()) ? &uarts[static_cast<size_t>(channel)]
                                                                  : nullptr;
}

ORMEL::CQRINOrmelVrlUart::Channel* UartChannelAt(const ORMEL::CQRINOrmelVrlUart* category, int channel) {
  if (!category || channel < 0 || channel >= static_cast<int>(category->channels.size())) return nullptr;
  return category->channels[static_cast<size_t>(channel)];
}
