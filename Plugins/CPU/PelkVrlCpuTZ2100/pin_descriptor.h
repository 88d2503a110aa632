// A pin descriptor "f0_f1_f2_f3": none flag (decimal), bit mask
// (hexadecimal), share index and register index (decimal). These read the
// descriptors that the chip configuration's port set holds.
#pragma once

#include <cstdint>
#include <vector>

#include "afx/cstring.h"
#include "gpio_ports.h"

namespace tz2100 {

// The fields of the pin's descriptor, empty ones kept; none for an empty
// descriptor or a port or pin out of range.
std::vector<CString> SplitPinText(const CGPIOPortSet& ports, int port, int pin);

// The none flag of a descriptor text: its first field, read as a decimal
// number, is not 0.
bool DescriptorIsNone(const char* descriptor);
bool GetPinIsNone(const CGPIOPortSet& ports, int port, int pin);
uint32_t GetPinBit(const CGPIOPortSet& ports, int port, int pin);
// 1 + the bit number when exactly one bit is set, else 33.
int GetPinBitIndex(const CGPIOPortSet& ports, int port, int pin);
// -1 when the descriptor has no such field.
int GetPinShareIndex(const CGPIOPortSet& ports, int port, int pin);
int GetPinRegIndex(const CGPIOPortSet& ports, int port, int pin);

}  // namespace tz2100
