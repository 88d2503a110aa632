#include "uart_record.h"

// Assigning a fresh object takes the values from the member initialisers, and empties id and name
// too.
void CUart::Reset() { *this = CUart(); }

bool CUart::Load(const tz2k::Tree& node, const ChipTraits& chip) {
  name = tz2k::ReadText(node, "<xmlattr>.name", "");
  enable = tz2k::ReadBool(node, "<xmlattr>.enable", false);
  id = tz2k::ReadText(node, "CFG_UARTID", "DID_UART");
  level = tz2k::ReadInt(node, "CFG_UART_IPL", 224);
  txBuffer = tz2k::ReadInt(node, "CFG_UART_TXBUFSZ", 1024);
  rxBuffer = tz2k::ReadInt(node, "CFG_UART_RXBUFSZ", 1024);
  xoff = tz2k::ReadInt(node, "CFG_UART_XOFF", 768);
  xon = tz2k::ReadInt(node, "CFG_UART_XON", 128);
  if (chip.uartHasClock) clock = tz2k::ReadUInt64(node, "CFG_UART_CLK", 24000000);
  fifo = tz2k::ReadBool(node, "CFG_UART_FIFO", true);
  rxTrigger = tz2k::ReadInt(node, "CFG_UART_RTRG", 14);
  txTrigger = tz2k::ReadInt(node, "CFG_UART_TTRG", 2);
  return true;
}

bool CUart::Save(tz2k::Tree& node, const ChipTraits& chip) const {
  tz2k::AddBool(node, "<xmlattr>.enable", enable);
  tz2k::AddText(node, "CFG_UARTID", id);
  tz2k::AddInt(node, "CFG_UART_IPL", level);
  tz2k::AddInt(node, "CFG_UART_TXBUFSZ", txBuffer);
  tz2k::AddInt(node, "CFG_UART_RXBUFSZ", rxBuffer);
  tz2k::AddInt(node, "CFG_UART_XOFF", xoff);
  tz2k::AddInt(node, "CFG_UART_XON", xon);
  if (chip.uartHasClock) tz2k::AddUInt64(node, "CFG_UART_CLK", clock);
  tz2k::AddBool(node, "CFG_UART_FIFO", fifo);
  tz2k::AddInt(node, "CFG_UART_RTRG", rxTrigger);
  tz2k::AddInt(node, "CFG_UART_TTRG", txTrigger);
  return true;
}
