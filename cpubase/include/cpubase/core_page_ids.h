// Dialog, control and string identifiers of the core page and its tabs.
#pragma once

// The core page: a form view that holds the sheet.
#define IDD_CORE_PAGE 1001
#define IDC_CORE_SHEET_FRAME 1001  // invisible; marks where the sheet goes

// The exception tab and its list.
#define IDD_CORE_EXCEPTION 1002
#define IDC_EXC_LIST 1002

// The handler editor.
#define IDD_EXC_EDIT 1003
#define IDC_EXC_NUMBER 1004
#define IDC_EXC_TYPE 1005
#define IDC_EXC_HANDLER 1006

// The low-power tab.
#define IDD_CORE_LOWPOWER 1004
#define IDC_CHK_SLEEP 1007
