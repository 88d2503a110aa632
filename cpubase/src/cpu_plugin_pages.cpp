// The page commands. The plug-in's page list is empty until the chip layer
// builds pages on the form manager, so every page index is beyond the list.
#include "cpubase/cpu_plugin_base.h"

bool CPelkVrlCpuBase::BuildPages() { return true; }

void CPelkVrlCpuBase::DestroyPages() {}

int CPelkVrlCpuBase::PageCommand(unsigned code, unsigned, void* data) {
  switch (code) {
    case QRINP_CMD_GET_FORM_COUNT:
      if (data) *static_cast<int32_t*>(data) = 0;
      return 1;
    case QRINP_CMD_SHOW_FORM:
    case QRINP_CMD_HIDE_FORM:
      return 1;
    default:  // form command, form information, apply: no page
      return 0;
  }
}
