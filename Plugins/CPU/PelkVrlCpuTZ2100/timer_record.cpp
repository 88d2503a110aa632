/*
 * Reads the cyclic timer's values from a project node and writes them back, with fallbacks in Load
 * that repeat the member initialisers in the header; change both together.
 */
#include "timer_record.h"

namespace tz2100 {

// Assigning a fresh object also resets any field added later.
void CTimer::Reset() { *this = CTimer(); }

bool CTimer::Load(const tz2k::Tree& node) {
  name = tz2k::ReadText(node, "<xmlattr>.name", "");
  enable = tz2k::ReadBool(node, "<xmlattr>.enable", true);
  channel = tz2k::ReadInt(node, "CFG_TIM_CH", 0);
  level = tz2k::ReadInt(node, "CFG_TIM_IPL", 224);
  clock = tz2k::ReadUInt64(node, "CFG_TIM_CLK", 24000000);
  return true;
}

bool CTimer::Save(tz2k::Tree& node) const {
  tz2k::AddBool(node, "<xmlattr>.enable", enable);
  tz2k::AddInt(node, "CFG_TIM_CH", channel);
  tz2k::AddInt(node, "CFG_TIM_IPL", level);
  tz2k::AddUInt64(node, "CFG_TIM_CLK", clock);
  return true;
}

}  // namespace tz2100
