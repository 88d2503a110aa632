// The UART keys ("CFG_UART...", "CFG_UARTID" and "CFG_PERIPH_UART..."),
// answered from a configuration's UART records and the UART category of the
// settings; "CFG_UART_CLK" only where the chip's channels have a clock.
#pragma once

#include <vector>

#include "chip_traits.h"
#include "model/ormel/element.h"
#include "uart_record.h"

// 1 when the key is a UART key with an answer (the value written in the form
// the query asks for), else 0: no records (null), a channel key whose index
// names no record, or "CFG_UART_REG" for a channel the category lacks. The
// count, the driver's init entry and the register text need no record; only
// those two look the category up.
int AnswerUartKey(const char* name, int type, int index, void* value, const std::vector<CUart>* uarts,
                  const ORMEL::CQRINOrmelElement* settings, const ChipTraits& chip);
