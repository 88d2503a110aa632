// English resources of the TZ2000 library: the satellite for language 1033.
// The icon and the page images always come from the library itself.
#include "../resource_ids.h"
#include "cpubase/settings_messages.h"
#include "page_dialog_tables.h"
#include "win/windows.h"

namespace {

// The conversions in a text belong to its contract with the code that formats it: a translation of
// the interrupt-level message must keep its three %d, for lowest, highest and step. For the core
// caption, the page list checks this and falls back to its built-in format.
const PelkStringResource kStrings[] = {
    {IDS_CORE_CAPTION, "Cortex-A%d"},
    {IDS_UART_CAPTION, "UART"},
    {IDS_INTC_CAPTION, "Interrupt controller"},
    {IDS_TIMER_CAPTION, "Cyclic timer"},
    {kDescriptionErrorStringId, "Error: File %s\nMessage: %s"},
    {kResultSucceededStringId, "succeeded"},
    {kResultFailedStringId, "failed"},
    {kExceptionNumberColumnStringId, "Handler number"},
    {kExceptionTypeColumnStringId, "Exception type"},
    {kExceptionHandlerColumnStringId, "Entry address"},
    {IDS_CHECK_EMPTY_DEVICE_ID, "The device ID is empty."},
    {IDS_CHECK_UART_LEVELS, "The sizes must satisfy receive buffer size > XOFF send level > XON send level."},
    {IDS_CHECK_INTERRUPT_LEVEL, "Set the interrupt level between %d and %d in steps of %d."},
    {kChipNotListedStringId, kChipNotListedText1033},
    {kChipDescriptionUnreadStringId, kChipDescriptionUnreadText1033},
    {kSaveRefusedStringId, kSaveRefusedText1033},
    {kCheckRefusedStringId, kCheckRefusedText1033},
    {kGenerateRefusedStringId, kGenerateRefusedText1033},
    {kNoCoreStringId, kNoCoreText1033},
};

// The string count is taken from the array, so a new entry needs no other change.
const PelkResourceTable kTable{
    kTz2000PageDialogs, kTz2000PageDialogCount, kStrings, PELK_COUNT_OF(kStrings), nullptr, 0};

}  // namespace

// The table has static storage, so the returned address holds for as long as the module is loaded.
PELK_MODULE_RESOURCES { return &kTable; }
