// The pages' dialogs in English, for the satellite of language 1033.
#include "cpubase/core_page_dialogs.h"
#include "page_dialog_tables.h"
#include "tz2100_dialogs.h"

namespace {

using namespace tz2100_dialogs;

// The text sets are filled by position, so the strings must keep the order of the struct's
// members. Two swapped strings would still compile and show up only as wrong captions.
constexpr IntcTexts kIntcTexts{"Interrupt controller", "Sets the mask value of the interrupt priorities.",
                               "Implemented priority bits", "Priority Mask"};
constexpr TimerTexts kTimerTexts{"Timer", "Use", "Channel", "Interrupt level", "Clock source (Hz)"};
constexpr UartTexts kUartTexts{"Use",
                               "Device ID",
                               "Interrupt level",
                               "Send buffer size",
                               "Receive buffer size",
                               "XOFF send level",
                               "XON send level",
                               "Receive FIFO trigger",
                               "Send FIFO trigger",
                               "Clock source (Hz)",
                               "FIFO control"};
constexpr GpioTexts kGpioTexts{"Function",     "Direction",     "Pull-up/Pull-down", "Output",
                               "Input Enable", "Drive current", "Interrupt"};
// Besides feeding the interrupt items, this set supplies the dialog's title in kDialogs through
// its caption member.
constexpr InterruptTexts kInterruptTexts{"Interrupt settings",
                                         "Interrupt output mask:",
                                         "INTEV interrupt condition:",
                                         "INTSE detection method:",
                                         "INTBE both-edge detection:",
                                         "OK",
                                         "Cancel"};

constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1033);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1033);
constexpr auto kIntcItems = IntcItems(kIntcTexts);
constexpr auto kTimerItems = TimerItems(kTimerTexts);
constexpr auto kUartItems = UartItems<tz2100::kChipTraits.uartHasClock>(kUartTexts);
constexpr auto kGpioViewItems = GpioViewItems();
constexpr auto kGpioPortItems = GpioPortItems(kGpioTexts);
constexpr auto kInterruptItems = InterruptItems(kInterruptTexts);

// Ten entries: four core dialogs, then the five pages and the modal interrupt dialog. The core
// dialogs are listed one by one, so a further one would need its own line here. Each other entry
// takes data and size from the same item table, and the two must stay paired.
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
    {IDD_GPIO_INTERRUPT, kInterruptTexts.caption, kModal, 0, 0, 0, 208, 106, "MS Shell Dlg", 8,
     kInterruptItems.data(), kInterruptItems.size()},
};

}  // namespace

// A const at namespace scope is local to its file unless declared extern before, so this relies on
// the declaration in an included header; the resource table uses it from another file.
const PelkDialogTemplate* const kTz2100PageDialogs = kDialogs;
// Counted from the array itself, because the pointer above carries no length.
const size_t kTz2100PageDialogCount = PELK_COUNT_OF(kDialogs);
