// Resource identifiers of the TZ2000 library and its satellites.
#pragma once

#define IDI_PLUGIN 1000
#define IDB_PLUGIN 1001

#define IDS_CORE_CAPTION 1003  // "Cortex-A%d"
#define IDS_UART_CAPTION 1005  // "UART"
#define IDS_INTC_CAPTION 1006
#define IDS_TIMER_CAPTION 1007
#define IDS_START_ERROR 1008  // "Error: File %s\nMessage: %s"
#define IDS_RESULT_SUCCESS 1009
#define IDS_RESULT_FAILURE 1010
#define IDS_EXC_COLUMN_NUMBER 1011
#define IDS_EXC_COLUMN_TYPE 1012
#define IDS_EXC_COLUMN_HANDLER 1013
#define IDS_CHECK_EMPTY_DEVICE_ID 1014
#define IDS_CHECK_UART_LEVELS 1015
#define IDS_CHECK_INTERRUPT_LEVEL 1018  // lower, upper, step
