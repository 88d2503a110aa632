#include "tz2k_settings.h"

#include <string>

#include "control_values.h"
#include "model/ormel/mpcore.h"
#include "uart_list.h"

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
