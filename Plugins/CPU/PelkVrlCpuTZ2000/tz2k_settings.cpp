/*
 * Turns the chip's configuration tree into typed category objects and answers questions about its
 * UART channels from them. Parsing has to come first, since the UART getters look the category up
 * among the parsed elements at each call. They build on one another: category, then channel by
 * position, then that channel's defaults or control map, with the shared helpers given this chip's
 * traits.
 */
#include "tz2k_settings.h"

#include <string>

#include "control_values.h"
#include "model/ormel/mpcore.h"
#include "tz2000_traits.h"
#include "uart_list.h"
#include "uart_settings.h"

namespace tz2000 {

CTZ2kSettings::~CTZ2kSettings() = default;

void CTZ2kSettings::ParseConfigurations(const boost::property_tree::ptree& tree) {
  // "Timer" is no category of this chip: the factory makes it a plain one.
  ParseChipAndCategories(tree, GetPluginChipName(), [](const std::string& name) -> ORMEL::CQRINOrmelElement* {
    if (name == "MPCore") return new ORMEL::CQRINOrmelMPCore();
    if (name == "INTC") return new ORMEL::CQRINOrmelVrlINTC();
    if (name == "PrivateTimer") return new ORMEL::CQRINOrmelVrlPTimer();
    if (name == "UART") return new ORMEL::CQRINOrmelVrlUart();
    return nullptr;
  });
}

// The UART channels, through the chip code that both libraries share.
ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::s_emptyControlMap = EmptyUartControlMap();

ORMEL::CQRINOrmelVrlUart* CTZ2kSettings::GetUartCategory() const { return FindUartCategory(*this); }

ORMEL::CQRINOrmelVrlUart::Channel* CTZ2kSettings::GetUartChannel(int channel) const {
  return UartChannelAt(GetUartCategory(), channel);
}

// A missing channel is passed on to UartDefaults as null, with no check here.
CUart CTZ2kSettings::GetUartDefaults(int channel) const {
  return UartDefaults(GetUartChannel(channel), tz2000::kChipTraits);
}

ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::GetUartControlMap(int channel) const {
  ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  return ch ? FilledUartControlMap(*ch, tz2000::kChipTraits) : s_emptyControlMap;
}

}  // namespace tz2000
