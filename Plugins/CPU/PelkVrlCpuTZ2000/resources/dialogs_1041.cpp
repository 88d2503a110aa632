// The pages' dialogs in the library's own language (1041).
#include "page_dialog_tables.h"
#include "tz2000_dialogs.h"

namespace {

using namespace tz2000_dialogs;

// Only the interrupt-controller and UART texts are used here.
constexpr tz2100_dialogs::PageTexts kTexts{"割込みコントローラ",
                                           "割込み優先度のマスク値を設定します。",
                                           "Implemented priority bits",
                                           "Priority Mask",
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           "使用する",
                                           "デバイスID",
                                           "割込みレベル",
                                           "送信バッファサイズ",
                                           "受信バッファサイズ",
                                           "XOFF送信レベル",
                                           "XON送信レベル",
                                           "受信FIFO通知レベル",
                                           "送信FIFO通知レベル",
                                           "クロックソース (Hz)",
                                           "FIFO制御",
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr};
constexpr PTimerTexts kPTimerTexts{"Private Timer", "カーネルで使用するタイマの割込み優先度を設定します。",
                                   "割込みレベル", "入力周波数", "(Hz)"};

constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1041);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1041);
constexpr auto kIntcItems = tz2100_dialogs::IntcItems(kTexts);
constexpr auto kPTimerItems = PTimerItems(kPTimerTexts);
constexpr auto kUartItems = Tz2000UartItems(kTexts);

constexpr PelkDialogTemplate kDialogs[] = {
    kCoreDialogs[0],
    kCoreDialogs[1],
    kCoreDialogs[2],
    kCoreDialogs[3],
    {IDD_INTC_PAGE, "", tz2100_dialogs::kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kIntcItems.data(),
     kIntcItems.size()},
    {IDD_PTIMER_PAGE, "", tz2100_dialogs::kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9,
     kPTimerItems.data(), kPTimerItems.size()},
    {IDD_UART_PAGE, "", tz2100_dialogs::kChildForm, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kUartItems.data(),
     kUartItems.size()},
};

}  // namespace

const PelkDialogTemplate* const kTz2000PageDialogs = kDialogs;
const size_t kTz2000PageDialogCount = PELK_COUNT_OF(kDialogs);
