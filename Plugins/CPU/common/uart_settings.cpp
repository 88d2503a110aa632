#include "uart_settings.h"

#include "control_values.h"

ORMEL::CQRINOrmelVrlUart* FindUartCategory(const ORMEL::CQRINOrmelElement& settings) {
  return dynamic_cast<ORMEL::CQRINOrmelVrlUart*>(settings.FindChild("UART"));
}

ORMEL::CQRINOrmelUIContainer& EmptyUartControlMap() {
  static ORMEL::CQRINOrmelUIContainer map;
  return map;
}

ORMEL::CQRINOrmelUIContainer& FilledUartControlMap(ORMEL::CQRINOrmelVrlUart::Channel& channel,
                                                   const ChipTraits& chip) {
  ORMEL::CQRINOrmelUIContainer& map = channel.controlMap;
  if (map.IsEmpty()) {
    // Each control by its name on the page and its key.
    static const struct {
      const char* control;
      const char* key;
      bool isClock;
    } kControls[] = {
        {"IDC_CHK_UART_USE", "CFG_UART_USE", false}, {"IDC_ED_UART_IMASK", "CFG_UART_IPL", false},
        {"IDC_ED_BUFSZ_TX", "CFG_BUFSZ_TX", false},  {"IDC_ED_BUFSZ_RX", "CFG_BUFSZ_RX", false},
        {"IDC_ED_XOFF_LVL", "CFG_XOFF_LVL", false},  {"IDC_ED_XON_LVL", "CFG_XON_LVL", false},
        {"IDC_ED_CLK", "CFG_UART_CLK", true},        {"IDC_CHK_FIFO", "CFG_UART_FIFO", false},
        {"IDC_CB_RTRG", "CFG_RTRG", false},          {"IDC_CB_TTRG", "CFG_TTRG", false}};
    for (const auto& entry : kControls) {
      if (entry.isClock && !chip.uartHasClock) continue;
      if (ORMEL::CQRINOrmelElement* control = channel.FindControl(entry.key, entry.control))
        map.Add(entry.control, control);
    }
  }
  return map;
}

CUart UartDefaults(ORMEL::CQRINOrmelVrlUart::Channel* channel, const ChipTraits& chip) {
  CUart uart;
  if (!channel) return uart;
  const ORMEL::CQRINOrmelUIContainer& map = FilledUartControlMap(*channel, chip);
  tz2k::TakeCheck(map, "IDC_CHK_UART_USE", uart.enable);
  tz2k::TakePos(map, "IDC_ED_UART_IMASK", uart.level);
  tz2k::TakePos(map, "IDC_ED_BUFSZ_TX", uart.txBuffer);
  tz2k::TakePos(map, "IDC_ED_BUFSZ_RX", uart.rxBuffer);
  tz2k::TakePos(map, "IDC_ED_XOFF_LVL", uart.xoff);
  tz2k::TakePos(map, "IDC_ED_XON_LVL", uart.xon);
  if (chip.uartHasClock) tz2k::TakeClock(map, "IDC_ED_CLK", uart.clock);
  uart.id = channel->GetUartId();
  tz2k::TakeCheck(map, "IDC_CHK_FIFO", uart.fifo);
  tz2k::TakeItemData(map, "IDC_CB_RTRG", uart.rxTrigger);
  tz2k::TakeItemData(map, "IDC_CB_TTRG", uart.txTrigger);
  return uart;
}
