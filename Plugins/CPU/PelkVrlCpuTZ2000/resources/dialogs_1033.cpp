// The pages' dialogs in English, for the satellite of language 1033.
#include "page_dialog_tables.h"
#include "tz2000_dialogs.h"

namespace {

using namespace tz2000_dialogs;

// The texts are matched to the structure's fields by position, so two swapped strings would still
// compile and show up in each other's place.
constexpr chip_dialogs::IntcTexts kIntcTexts{"Interrupt controller",
                                             "Sets the mask value of the interrupt priorities.",
                                             "Implemented priority bits", "Priority Mask"};
constexpr chip_dialogs::UartTexts kUartTexts{"Use",
                                             "Device ID",
                                             "Interrupt level",
                                             "Send buffer size",
                                             "Receive buffer size",
                                             "XOFF send level",
                                             "XON send level",
                                             "Receive FIFO trigger",
                                             "Send FIFO trigger",
                                             nullptr,
                                             "FIFO control"};
// In the order of PTimerTexts: group title, note, level label, clock label and unit.
constexpr PTimerTexts kPTimerTexts{"Private Timer",
                                   "Sets the interrupt priority of the timer that the kernel uses.",
                                   "Interrupt level", "Input clock", "(Hz)"};

// The item arrays are named constants at namespace scope because the dialog templates keep
// pointers into them; a temporary would be gone before a dialog is created.
constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1033);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1033);
constexpr auto kIntcItems = chip_dialogs::IntcItems(kIntcTexts);
constexpr auto kPTimerItems = PTimerItems(kPTimerTexts);
// The template argument is false for this chip, so the layout is chosen at compile time.
constexpr auto kUartItems = chip_dialogs::UartItems<tz2000::kChipTraits.uartHasClock>(kUartTexts);

// Holds the four core dialogs, then one each for the interrupt controller, timer and UART: seven
// entries.
constexpr PelkDialogTemplate kDialogs[] = {
    kCoreDialogs[0],
    kCoreDialogs[1],
    kCoreDialogs[2],
    kCoreDialogs[3],
    {IDD_INTC_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kIntcItems.data(),
     kIntcItems.size()},
    {IDD_PTIMER_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kPTimerItems.data(),
     kPTimerItems.size()},
    {IDD_UART_PAGE, "", kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kUartItems.data(),
     kUartItems.size()},
};

}  // namespace

// A constant at namespace scope is normally private to its source file; the extern declaration in
// page_dialog_tables.h makes these two visible to the resource table.
const PelkDialogTemplate* const kTz2000PageDialogs = kDialogs;
const size_t kTz2000PageDialogCount = PELK_COUNT_OF(kDialogs);
