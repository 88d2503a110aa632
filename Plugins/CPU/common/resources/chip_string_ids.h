// String identifiers that the chip code both libraries share reads (the
// UART page, the check, the page lists' captions); each library's string
// tables give their texts. A chip declares only its own beside these
// (resource_ids.h), the plug-in base its own in cpubase.
#pragma once

#define IDS_CORE_CAPTION 1003  // "Cortex-A%d"
#define IDS_UART_CAPTION 1005  // "UART"
#define IDS_INTC_CAPTION 1006
#define IDS_TIMER_CAPTION 1007
#define IDS_CHECK_EMPTY_DEVICE_ID 1014
#define IDS_CHECK_UART_LEVELS 1015
#define IDS_CHECK_INTERRUPT_LEVEL 1018  // lower, upper, step
