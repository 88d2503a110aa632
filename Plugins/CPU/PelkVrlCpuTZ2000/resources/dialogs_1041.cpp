// The pages' dialogs in the library's own language (1041).
#include "page_dialog_tables.h"
#include "tz2000_dialogs.h"

namespace {

using namespace tz2000_dialogs;

// The last two texts are the same English terms as in the 1033 file.
constexpr chip_dialogs::IntcTexts kIntcTexts{"割込みコントローラ", "割込み優先度のマスク値を設定します。",
                                             "Implemented priority bits", "Priority Mask"};
constexpr chip_dialogs::UartTexts kUartTexts{
    "使用する",           "デバイスID",     "割込みレベル",  "送信バッファサイズ",
    "受信バッファサイズ", "XOFF送信レベル", "XON送信レベル", "受信FIFO通知レベル",
    "送信FIFO通知レベル", nullptr,          "FIFO制御"};
// The group title and the unit stay untranslated; only the note and the two labels differ from the
// English texts.
constexpr PTimerTexts kPTimerTexts{"Private Timer", "カーネルで使用するタイマの割込み優先度を設定します。",
                                   "割込みレベル", "入力周波数", "(Hz)"};

// Only the texts come from this language: the shared functions give the layout, so a control moved
// there moves in both.
constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1041);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1041);
constexpr auto kIntcItems = chip_dialogs::IntcItems(kIntcTexts);
constexpr auto kPTimerItems = PTimerItems(kPTimerTexts);
constexpr auto kUartItems = chip_dialogs::UartItems<tz2000::kChipTraits.uartHasClock>(kUartTexts);

// Has the same page identifiers, sizes and order as the English table, so a page finds its dialog
// under either language.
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

// The English file defines the same two names, so a module can link only one of them.
const PelkDialogTemplate* const kTz2000PageDialogs = kDialogs;
const size_t kTz2000PageDialogCount = PELK_COUNT_OF(kDialogs);
