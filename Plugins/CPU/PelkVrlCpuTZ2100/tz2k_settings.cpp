#include "tz2k_settings.h"

#include <exception>
#include <string>

#include "control_values.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "model/ormel/check_box.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/spin_box.h"
#include "number_reading.h"
#include "uart_list.h"

ORMEL::CQRINOrmelUIContainer CTZ2kSettings::s_emptyControlMap;

using boost::property_tree::ptree;
using tz2k::TakeCheck;
using tz2k::TakeClock;
using tz2k::TakeItemData;
using tz2k::TakePos;

CTZ2kSettings::~CTZ2kSettings() = default;

CString CTZ2kSettings::GetPluginChipName() const {
  const auto* plugin = dynamic_cast<const CPelkVrlCpuBase*>(thePlugin);
  return plugin ? plugin->GetChipName() : CString();
}

void CTZ2kSettings::ParseConfigurations(const ptree& tree) {
  chipRecord.Clear();
  // A missing section or a nameless category ends the reading here, quietly;
  // the generation lists are still read after it.
  try {
    const auto chips = tree.get_child_optional("chips");
    if (!chips) return;
    if (!LoadChip(GetPluginChipName(), *this, *chips)) chipRecord.SetDefaultPeripherals();

    const auto configurations = tree.get_child_optional("Configurations");
    if (!configurations) return;
    for (const ORMEL::Node& child : *configurations) {
      ORMEL::CQRINOrmelElement* element = nullptr;
      if (child.first == "Category") {
        const std::string name = child.second.get<std::string>("<xmlattr>.name");
        if (name == "MPCore")
          element = new ORMEL::CQRINOrmelMPCore();
        else if (name == "INTC")
          element = new ORMEL::CQRINOrmelVrlINTC();
        else if (name == "Timer")
          element = new ORMEL::CQRINOrmelVrlTimer();
        else if (name == "UART")
          element = new ORMEL::CQRINOrmelVrlUart();
      }
      if (element)
        ParseAndAdopt(element, child);
      else
        ParseChildThroughFactory(child);
    }
  } catch (const std::exception&) {
    // What was read before the error stays.
  }
}

bool CTZ2kSettings::LoadExtraFile(const char* settingsPath) {
  if (GetPeripheralCount("gpio") < 1) return true;
  const CString path = AppendDataPath(GetParentDirectory(settingsPath), chipRecord.port);
  return m_gpio.LoadFile(path);
}

ORMEL::CQRINOrmelVrlINTC* CTZ2kSettings::GetIntcCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlINTC*>(FindChild("INTC"));
}

ORMEL::CQRINOrmelVrlTimer* CTZ2kSettings::GetTimerCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlTimer*>(FindChild("Timer"));
}

ORMEL::CQRINOrmelVrlUart* CTZ2kSettings::GetUartCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlUart*>(FindChild("UART"));
}

ORMEL::CQRINOrmelVrlUart::Channel* CTZ2kSettings::GetUartChannel(int channel) const {
  return UartChannelAt(GetUartCategory(), channel);
}

CIntc CTZ2kSettings::GetIntcDefaults() const {
  CIntc intc;
  if (ORMEL::CQRINOrmelVrlINTC* category = GetIntcCategory()) {
    const ORMEL::CQRINOrmelUIContainer& map = category->GetControlMap();
    TakeCheck(map, "IDC_CHK_INTC_USE", intc.enable);
    TakePos(map, "IDC_ED_BITS", intc.bits);
  }
  return intc;
}

CTimer CTZ2kSettings::GetTimerDefaults() const {
  CTimer timer;
  if (ORMEL::CQRINOrmelVrlTimer* category = GetTimerCategory()) {
    const ORMEL::CQRINOrmelUIContainer& map = category->GetControlMap();
    TakeCheck(map, "IDC_CHK_USE", timer.enable);
    TakeItemData(map, "IDC_CB_CH", timer.channel);
    TakePos(map, "IDC_ED_IMASK", timer.level);
    TakeClock(map, "IDC_ED_CLKIN", timer.clock);
  }
  return timer;
}

CUart CTZ2kSettings::GetUartDefaults(int channel) const {
  CUart uart;
  const ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  if (!ch) return uart;
  const ORMEL::CQRINOrmelUIContainer& map = GetUartControlMap(channel);
  TakeCheck(map, "IDC_CHK_UART_USE", uart.enable);
  TakePos(map, "IDC_ED_UART_IMASK", uart.level);
  TakePos(map, "IDC_ED_BUFSZ_TX", uart.txBuffer);
  TakePos(map, "IDC_ED_BUFSZ_RX", uart.rxBuffer);
  TakePos(map, "IDC_ED_XOFF_LVL", uart.xoff);
  TakePos(map, "IDC_ED_XON_LVL", uart.xon);
  TakeClock(map, "IDC_ED_CLK", uart.clock);
  TakeCheck(map, "IDC_CHK_FIFO", uart.fifo);
  TakeItemData(map, "IDC_CB_RTRG", uart.rxTrigger);
  TakeItemData(map, "IDC_CB_TTRG", uart.txTrigger);
  uart.id = ch->GetUartId();
  return uart;
}

ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::GetUartControlMap(int channel) const {
  ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  if (!ch) return s_emptyControlMap;
  ORMEL::CQRINOrmelUIContainer& map = ch->controlMap;
  if (map.IsEmpty()) {
    static const char* const kPairs[][2] = {
        {"IDC_CHK_UART_USE", "CFG_UART_USE"}, {"IDC_ED_UART_IMASK", "CFG_UART_IPL"},
        {"IDC_ED_BUFSZ_TX", "CFG_BUFSZ_TX"},  {"IDC_ED_BUFSZ_RX", "CFG_BUFSZ_RX"},
        {"IDC_ED_XOFF_LVL", "CFG_XOFF_LVL"},  {"IDC_ED_XON_LVL", "CFG_XON_LVL"},
        {"IDC_ED_CLK", "CFG_UART_CLK"},       {"IDC_CHK_FIFO", "CFG_UART_FIFO"},
        {"IDC_CB_RTRG", "CFG_RTRG"},          {"IDC_CB_TTRG", "CFG_TTRG"}};
    for (const auto& pair : kPairs) {
      if (ORMEL::CQRINOrmelElement* control = ch->FindControl(pair[1], pair[0])) map.Add(pair[0], control);
    }
  }
  return map;
}
