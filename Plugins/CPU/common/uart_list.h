// The UART records of a project, one per UART element of the CPU element in
// list order, and the settings' channel at a position.
#pragma once

#include <vector>

#include "model/ormel/vrl_uart.h"
#include "project_values.h"
#include "uart_record.h"

// Appends a record for each child tagged exactly "UART", in document order:
// the reset values, then the element's values when it has any attribute or
// child element (CUart::Load with the chip's traits).
void LoadUartElements(const tz2k::Tree& cpu, std::vector<CUart>& uarts, const ChipTraits& chip);
// Adds one "UART" element per record, named "UART<position>".
void SaveUartElements(tz2k::Tree& cpu, const std::vector<CUart>& uarts, const ChipTraits& chip);

// The record or the category's channel at that position, or null.
CUart* UartAt(std::vector<CUart>& uarts, int channel);
const CUart* UartAt(const std::vector<CUart>& uarts, int channel);
ORMEL::CQRINOrmelVrlUart::Channel* UartChannelAt(const ORMEL::CQRINOrmelVrlUart* category, int channel);
