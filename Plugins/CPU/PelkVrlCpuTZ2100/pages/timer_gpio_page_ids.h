// Dialog and control identifiers of the TZ2100's own pages.
#pragma once

namespace tz2100 {

// Timer page.
#define IDD_TIMER_PAGE 9003
#define IDC_TIMER_LEVEL 1009
#define IDC_TIMER_LEVEL_SPIN 1010
#define IDC_TIMER_GROUP 9016
#define IDC_TIMER_CHANNEL 9091
#define IDC_TIMER_CLOCK 9092
#define IDC_TIMER_CLOCK_SPIN 9094
#define IDC_TIMER_USE 9095

// GPIO view, port tab and interrupt dialog.
#define IDD_GPIO_PORT 9004
#define IDD_GPIO_VIEW 9005
#define IDD_GPIO_INTERRUPT 9006
#define IDC_GPIO_SHEET_FRAME 1001
#define IDC_GPIO_LABEL0 9096
#define IDC_GPIO_FUNC0 9112
#define IDC_GPIO_DIR0 9128
#define IDC_GPIO_OUTPUT0 9144
#define IDC_GPIO_PULL0 9160
#define IDC_GPIO_INT0 9176
#define IDC_GPIO_IEN0 9192
#define IDC_GPIO_DRIVE0 9208
#define IDC_GPIO_IMASK 9224
#define IDC_GPIO_INTEV 9225
#define IDC_GPIO_INTSE 9226
#define IDC_GPIO_INTBE 9227

}  // namespace tz2100
