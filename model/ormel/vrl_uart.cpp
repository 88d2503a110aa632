/*
 * Reads a UART category into a driver record and a list of channels. Sub-categories named "UART"
 * plus optional digits become Channel objects, which parse their own device, event flag and
 * interrupt entries; other sub-categories go through the factory.
 */
#include "model/ormel/vrl_uart.h"

#include <boost/regex.hpp>
#include <cstdlib>

namespace ORMEL {

CQRINOrmelVrlUart::Channel::Channel(int32_t channelNumber) : number(channelNumber) {}

CQRINOrmelVrlUart::Channel::~Channel() { Channel::Clear(); }

void CQRINOrmelVrlUart::Channel::Clear() {
  isrs.clear();
  controlMap.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelVrlUart::Channel::Parse(const Node& node, CQRINOrmelElement* parent) {
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  for (const Node& child : node.second) {
    if (child.first == "Dev") {
      dev.Load(child.second, false);
    } else if (child.first == "EventFlag") {
      eventFlag.Load(child.second, false);
    } else if (child.first == "Isr") {
      Kernel::Vorel::CQRINIsr isr;
      isr.Load(child.second, false);
      isrs.push_back(isr);
    } else {
      ParseChildThroughFactory(child);
    }
  }
}

CString CQRINOrmelVrlUart::Channel::GetUartId() const {
  // A configured id wins; otherwise the channel number makes one, so channel 2 gives "DID_UART2".
  if (const CQRINOrmelElement* id = FindChild("CFG_UARTID")) return id->GetValue();
  CString text;
  text.Format("DID_UART%d", number);
  return text;
}

CString CQRINOrmelVrlUart::Channel::GetUartReg() const {
  const CQRINOrmelElement* reg = FindChild("CFG_UART_REG");
  return reg ? reg->GetValue() : CString();
}

CQRINOrmelVrlUart::~CQRINOrmelVrlUart() { CQRINOrmelVrlUart::Clear(); }

void CQRINOrmelVrlUart::Clear() {
  // The list refers to channels that were adopted as children, so it is emptied before the base
  // class clears its part.
  channels.clear();
  driver.Clear();
  CQRINOrmelCategory::Clear();
}

void CQRINOrmelVrlUart::Parse(const Node& node, CQRINOrmelElement* parent) {
  static const boost::regex kChannelPattern("\\s*(UART)(\\d*)\\s*");
  m_parent = parent;
  m_name = GetAttribute(node.second, "name");
  for (const Node& child : node.second) {
    if (child.first == "Driver") {
      driver.Load(child.second);
    } else if (child.first == "Category") {
      // Without a default, get throws when the name is absent, which ends the whole Parse.
      const std::string name = child.second.get<std::string>("<xmlattr>.name");
      boost::smatch match;
      if (boost::regex_match(name, match, kChannelPattern)) {
        // "UART12" gives "12"; plain "UART" gives an empty text and so channel 0.
        const std::string digits = match[2].str();
        // Digits beyond the 32-bit range stop at its limit.
        const long long value = digits.empty() ? 0 : std::strtoll(digits.c_str(), nullptr, 10);
        const int32_t channelNumber = value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
        Channel* channel = new Channel(channelNumber);
        // Only an adopted channel is listed; after a refusal the pointer is not used again.
        if (ParseAndAdopt(channel, child)) channels.push_back(channel);
      } else {
        ParseChildThroughFactory(child);
      }
    }
  }
}

}  // namespace ORMEL
