// The settings' UART category and channels, and what a channel's control
// descriptions give: its control map and its record defaults ("IDC_ED_CLK"
// only where the chip's channels have a clock). The chip settings'
// GetUartCategory, GetUartChannel, GetUartControlMap and GetUartDefaults
// answer through these.
#pragma once

#include "chip_traits.h"
#include "model/ormel/element.h"
#include "model/ormel/ui_container.h"
#include "model/ormel/vrl_uart.h"
#include "uart_record.h"

// The "UART" child of the settings when it is a UART category, else null.
ORMEL::CQRINOrmelVrlUart* FindUartCategory(const ORMEL::CQRINOrmelElement& settings);

// The channel's control map, filled on first use from the channel's controls
// (looked up again while nothing was found).
ORMEL::CQRINOrmelUIContainer& FilledUartControlMap(ORMEL::CQRINOrmelVrlUart::Channel& channel,
                                                   const ChipTraits& chip);

// The map answered for a channel that the settings lack; never filled.
ORMEL::CQRINOrmelUIContainer& EmptyUartControlMap();

// The reset record with what the channel's controls and identifier give; the
// reset record for a missing channel.
CUart UartDefaults(ORMEL::CQRINOrmelVrlUart::Channel* channel, const ChipTraits& chip);
