// The generation order that both chips follow: per core its source set and
// the chip entry's core lists into the core's folder; the interrupt
// controller's driver lists; the timer's; the UART's; the common set; the
// extra set; the chip target's copies.
#pragma once

#include <vector>

#include "framework/host_records.h"
#include "uart_record.h"

class CCortexARSettings;
namespace CPU {
class CQRINDeviceDriver;
}

// A null driver runs nothing: the chip passes the timer's only when its
// timer is used and the UART's only when a channel is used.
void RunChipGeneration(const CCortexARSettings& chip, const char* outputDir, QRINpLogCallback log,
                       const CPU::CQRINDeviceDriver* intc, const CPU::CQRINDeviceDriver* timer,
                       const CPU::CQRINDeviceDriver* uart);

bool AnyUartUsed(const std::vector<CUart>& uarts);
