// The pages' dialogs in English, for the satellite of language 1033.
#include "cpubase/core_page_dialogs.h"
#include "page_dialog_tables.h"
#include "../../common/resources/page_dialogs.h"

namespace {

using namespace tz2100_dialogs;

constexpr PageTexts kTexts{
    "Interrupt controller",
    "Sets the mask value of the interrupt priorities.",
    "Implemented priority bits",
    "Priority Mask",
    "Timer",
    "Use",
    "Channel",
    "Interrupt level",
    "Clock source (Hz)",
    "Use",
    "Device ID",
    "Interrupt level",
    "Send buffer size",
    "Receive buffer size",
    "XOFF send level",
    "XON send level",
    "Receive FIFO trigger",
    "Send FIFO trigger",
    "Clock source (Hz)",
    "FIFO control",
    "Function",
    "Direction",
    "Pull-up/Pull-down",
    "Output",
    "Input Enable",
    "Drive current",
    "Interrupt",
    "Interrupt settings",
    "Interrupt output mask:",
    "INTEV interrupt condition:",
    "INTSE detection method:",
    "INTBE both-edge detection:",
    "OK",
    "Cancel",
};

constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1033);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1033);
constexpr auto kIntcItems = IntcItems(kTexts);
constexpr auto kTimerItems = TimerItems(kTexts);
constexpr auto kUartItems = UartItems(kTexts);
constexpr auto kGpioViewItems = GpioViewItems();
constexpr auto kGpioPortItems = GpioPortItems(kTexts);
constexpr auto kInterruptItems = InterruptItems(kTexts);

constexpr PelkDialogTemplate kDialogs[] = {
    kCoreDialogs[0],
    kCoreDialogs[1],
    kCoreDialogs[2],
    kCoreDialogs[3],
    {IDD_INTC_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kIntcItems.data(),
     kIntcItems.size()},
    {IDD_TIMER_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kTimerItems.data(),
     kTimerItems.size()},
    {IDD_UART_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kUartItems.data(),
     kUartItems.size()},
    {IDD_GPIO_VIEW, "", kChildForm, 0, 0, 0, 484, 334, "MS UI Gothic", 9, kGpioViewItems.data(),
     kGpioViewItems.size()},
    {IDD_GPIO_PORT, "", kPropertyPage, 0, 0, 0, 472, 280, "MS UI Gothic", 9, kGpioPortItems.data(),
     kGpioPortItems.size()},
    {IDD_GPIO_INTERRUPT, kTexts.intCaption, kModal, 0, 0, 0, 208, 106, "MS Shell Dlg", 8,
     kInterruptItems.data(), kInterruptItems.size()},
};

}  // namespace

const PelkDialogTemplate* const kTz2100PageDialogs = kDialogs;
const size_t kTz2100PageDialogCount = PELK_COUNT_OF(kDialogs);
