/*
 * Reads and writes the timer's project element; missing values get the same defaults as a fresh
 * record.
 */
#include "ptimer_record.h"

namespace tz2000 {

// Assigning a fresh object restores each member's initial value, the empty name included.
void CPTimer::Reset() { *this = CPTimer(); }

bool CPTimer::Load(const tz2k::Tree& node) {
  name = tz2k::ReadText(node, "<xmlattr>.name", "");
  enable = tz2k::ReadBool(node, "<xmlattr>.enable", true);
  level = tz2k::ReadInt(node, "CFG_TIM_IPL", 240);
  clock = tz2k::ReadUInt64(node, "CFG_TIM_CLK", 200000000);
  return true;
}

bool CPTimer::Save(tz2k::Tree& node) const {
  tz2k::AddBool(node, "<xmlattr>.enable", enable);
  tz2k::AddInt(node, "CFG_TIM_IPL", level);
  tz2k::AddUInt64(node, "CFG_TIM_CLK", clock);
  return true;
}

}  // namespace tz2000
