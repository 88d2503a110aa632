// Dialog and control identifiers of the private-timer page.
#pragma once

namespace tz2000 {

#define IDD_PTIMER_PAGE 1019
#define IDC_PTIMER_LEVEL 1009
#define IDC_PTIMER_LEVEL_SPIN 1010
#define IDC_PTIMER_CLOCK 1011
#define IDC_PTIMER_CLOCK_SPIN 1012
#define IDC_PTIMER_USE 1015

}  // namespace tz2000
