/*
 * Holds the pin functions and register bytes of the GPIO ports and moves them between memory and
 * the project's property tree. Loading goes from the port set, which picks a port by its m
 * attribute, to the port, which fills pins in element order; saving writes both levels itself.
 * Pins without an element in the tree keep their values, so call SetDefaults first when old ones
 * must not survive.
 */
#include "gpio_ports.h"

#include <algorithm>
#include <cstdio>

namespace tz2100 {

void CGPIOPort::SetDefaults() {
  for (int p = 0; p < kPinCount; ++p) {
    pins[p] = kDefaultDescriptor;
    pdr[p] = podr[p] = pcr[p] = ien[p] = cds[p] = 0;
    imask[p] = intev[p] = intse[p] = intbe[p] = 0;
  }
}

// Position alone decides the pin: the name attribute that SavePorts writes is not read. With five
// elements, pins 5 to 15 keep their values; elements after the sixteenth are ignored.
bool CGPIOPort::Load(const tz2k::Tree& node) {
  int p = 0;
  for (const auto& child : node) {
    if (p >= kPinCount) break;
    if (child.first != "CFG_PSEL") continue;
    const tz2k::Tree& psel = child.second;
    pins[p] = psel.data();
    pdr[p] = tz2k::ReadByte(psel, "<xmlattr>.pdr");
    pcr[p] = tz2k::ReadByte(psel, "<xmlattr>.pcr");
    podr[p] = tz2k::ReadByte(psel, "<xmlattr>.podr");
    ien[p] = tz2k::ReadByte(psel, "<xmlattr>.ien");
    cds[p] = tz2k::ReadByte(psel, "<xmlattr>.cds");
    imask[p] = tz2k::ReadByte(psel, "<xmlattr>.imask");
    intev[p] = tz2k::ReadByte(psel, "<xmlattr>.intev");
    intse[p] = tz2k::ReadByte(psel, "<xmlattr>.intse");
    intbe[p] = tz2k::ReadByte(psel, "<xmlattr>.intbe");
    ++p;
  }
  return true;
}

void CGPIOPortSet::SetDefaults() {
  for (CGPIOPort& port : ports) port.SetDefaults();
}

bool CGPIOPortSet::Load(const tz2k::Tree& io) {
  int considered = 0;
  for (const auto& child : io) {
    if (considered >= kPortCount) break;
    if (child.first != "GPIO" || tz2k::IsEmptyElement(child.second)) continue;
    // Counted before m is checked, so an element with m=9 fills no port but still uses one of the
    // eight places. A missing m selects port 0.
    ++considered;
    const int m = tz2k::ReadInt(child.second, "<xmlattr>.m", 0);
    if (m < 0 || m >= kPortCount) continue;
    ports[m].Load(child.second);
  }
  return true;
}

bool CGPIOPortSet::Save(tz2k::Tree& io) const {
  SavePorts(io, GetSavedGpioPortCount());
  return true;
}

void CGPIOPortSet::SavePorts(tz2k::Tree& io, int count) const {
  // The cast hands std::min a temporary, so kPortCount itself needs no address. A count of 12
  // becomes 8; zero or less writes nothing.
  count = std::min(count, static_cast<int>(kPortCount));
  for (int m = 0; m < count; ++m) {
    tz2k::Tree& gpio = io.add_child("GPIO", tz2k::Tree());
    tz2k::AddInt(gpio, "<xmlattr>.m", m);
    const CGPIOPort& port = ports[m];
    for (int p = 0; p < CGPIOPort::kPinCount; ++p) {
      tz2k::Tree& psel = gpio.add_child("CFG_PSEL", tz2k::Tree(port.pins[p].str()));
      char name[8];
      // Names count from one: pin 0 is P_01 and pin 15 is P_16.
      std::snprintf(name, sizeof name, "P_%02d", p + 1);
      tz2k::AddText(psel, "<xmlattr>.name", name);
      tz2k::AddInt(psel, "<xmlattr>.pdr", port.pdr[p]);
      tz2k::AddInt(psel, "<xmlattr>.pcr", port.pcr[p]);
      tz2k::AddInt(psel, "<xmlattr>.podr", port.podr[p]);
      tz2k::AddInt(psel, "<xmlattr>.ien", port.ien[p]);
      tz2k::AddInt(psel, "<xmlattr>.cds", port.cds[p]);
      tz2k::AddInt(psel, "<xmlattr>.imask", port.imask[p]);
      tz2k::AddInt(psel, "<xmlattr>.intev", port.intev[p]);
      tz2k::AddInt(psel, "<xmlattr>.intse", port.intse[p]);
      tz2k::AddInt(psel, "<xmlattr>.intbe", port.intbe[p]);
    }
  }
}

CGPIOPort* CGPIOPortSet::GetPort(int port) { return port >= 0 && port < kPortCount ? &ports[port] : nullptr; }

const CGPIOPort* CGPIOPortSet::GetPort(int port) const {
  return port >= 0 && port < kPortCount ? &ports[port] : nullptr;
}

CString CGPIOPortSet::GetPinText(int port, int pin) const {
  const CGPIOPort* p = GetPort(port);
  if (!p || pin < 0 || pin >= CGPIOPort::kPinCount) return CString();
  return p->pins[pin];
}

}  // namespace tz2100
