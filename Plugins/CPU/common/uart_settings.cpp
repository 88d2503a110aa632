// The settings' UART channels: the category, a channel, its control map and
// the record defaults its controls give, compiled against this library's
// own settings (the clock only where a channel has one).
#include "control_values.h"
#include "tz2k_settings.h"
#include "uart_list.h"

// Stands in for the map of a channel that does not exist. It is shared and handed out by non-const
// reference, so an entry added to it would show up for every such channel.
ORMEL::CQRINOrmelUIContainer CTZ2kSettings::s_emptyControlMap;

// The cast gives null when the child called "UART" is of another type.
ORMEL::CQRINOrmelVrlUart* CTZ2kSettings::GetUartCategory() const {
  return dynamic_cast<ORMEL::CQRINOrmelVrlUart*>(FindChild("UART"));
}

ORMEL::CQRINOrmelVrlUart::Channel* CTZ2kSettings::GetUartChannel(int channel) const {
  return UartChannelAt(GetUartCategory(), channel);
}

// Starts from the record's initial values and lets the channel's controls replace them. Without
// such a channel the plain initial values come back, with an empty id.
CUart CTZ2kSettings::GetUartDefaults(int channel) const {
  CUart uart;
  const ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  if (!ch) return uart;
  const ORMEL::CQRINOrmelUIContainer& map = GetUartControlMap(channel);
  tz2k::TakeCheck(map, "IDC_CHK_UART_USE", uart.enable);
  tz2k::TakePos(map, "IDC_ED_UART_IMASK", uart.level);
  tz2k::TakePos(map, "IDC_ED_BUFSZ_TX", uart.txBuffer);
  tz2k::TakePos(map, "IDC_ED_BUFSZ_RX", uart.rxBuffer);
  tz2k::TakePos(map, "IDC_ED_XOFF_LVL", uart.xoff);
  tz2k::TakePos(map, "IDC_ED_XON_LVL", uart.xon);
#if PELK_UART_HAS_CLOCK
  tz2k::TakeClock(map, "IDC_ED_CLK", uart.clock);
#endif
  uart.id = ch->GetUartId();
  tz2k::TakeCheck(map, "IDC_CHK_FIFO", uart.fifo);
  tz2k::TakeItemData(map, "IDC_CB_RTRG", uart.rxTrigger);
  tz2k::TakeItemData(map, "IDC_CB_TTRG", uart.txTrigger);
  return uart;
}

// Although const, this fills the channel's own map on first use, so later calls find the controls
// already collected.
ORMEL::CQRINOrmelUIContainer& CTZ2kSettings::GetUartControlMap(int channel) const {
  ORMEL::CQRINOrmelVrlUart::Channel* ch = GetUartChannel(channel);
  if (!ch) return s_emptyControlMap;
  ORMEL::CQRINOrmelUIContainer& map = ch->controlMap;
  if (map.IsEmpty()) {
    // Looked up again while nothing was found.
    static const char* const kPairs[][2] = {
      {"IDC_CHK_UART_USE", "CFG_UART_USE"},
      {"IDC_ED_UART_IMASK", "CFG_UART_IPL"},
      {"IDC_ED_BUFSZ_TX", "CFG_BUFSZ_TX"},
      {"IDC_ED_BUFSZ_RX", "CFG_BUFSZ_RX"},
      {"IDC_ED_XOFF_LVL", "CFG_XOFF_LVL"},
      {"IDC_ED_XON_LVL", "CFG_XON_LVL"},
#if PELK_UART_HAS_CLOCK
      {"IDC_ED_CLK", "CFG_UART_CLK"},
#endif
      {"IDC_CHK_FIFO", "CFG_UART_FIFO"},
      {"IDC_CB_RTRG", "CFG_RTRG"},
      {"IDC_CB_TTRG", "CFG_TTRG"}
    };
    for (const auto& pair : kPairs) {
      // A control that is not found is left out, so the map may be partial. One found control is
      // enough to end the lookups: the map is then no longer empty, and the missing ones are not
      // tried again.
      if (ORMEL::CQRINOrmelElement* control = ch->FindControl(pair[1], pair[0])) map.Add(pair[0], control);
    }
  }
  return map;
}
