// The pages' dialogs in the library's own language (1041).
#include "cpubase/core_page_dialogs.h"
#include "page_dialog_tables.h"
#include "tz2100_dialogs.h"

namespace {

using namespace tz2100_dialogs;

// The strings are matched to the struct's fields by position alone, and the fields are plain text
// pointers, so two swapped texts still compile and show up under the wrong control.
constexpr IntcTexts kIntcTexts{"割込みコントローラ", "割込み優先度のマスク値を設定します。",
                               "Implemented priority bits", "Priority Mask"};
constexpr TimerTexts kTimerTexts{"タイマ", "使用する", "チャンネル", "割込みレベル", "クロックソース (Hz)"};
constexpr UartTexts kUartTexts{
    "使用する",           "デバイスID",          "割込みレベル",  "送信バッファサイズ",
    "受信バッファサイズ", "XOFF送信レベル",      "XON送信レベル", "受信FIFO通知レベル",
    "送信FIFO通知レベル", "クロックソース (Hz)", "FIFO制御"};
constexpr GpioTexts kGpioTexts{"ファンクション", "方向",         "プルアップ/プルダウン", "出力",
                               "Input Enable",   "制御駆動電流", "割り込み設定"};
constexpr InterruptTexts kInterruptTexts{"割り込み設定",
                                         "割り込み出力のマスク:",
                                         "INTEV 割り込み発生条件:",
                                         "INTSE 割り込みの検出方法:",
                                         "INTBE 両Edge検出の設定:",
                                         "OK",
                                         "キャンセル"};

// MakeDialogs takes kCoreItems as input, so the items have to be declared first.
constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1041);
constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1041);
// The item arrays are named constants, not temporaries, because kDialogs stores the pointers from
// data() and reads the items through them later.
constexpr auto kIntcItems = IntcItems(kIntcTexts);
constexpr auto kTimerItems = TimerItems(kTimerTexts);
// Whether the page has a clock field is a template argument taken from the chip traits, so the
// choice and the array's length are fixed at compile time.
constexpr auto kUartItems = UartItems<tz2100::kChipTraits.uartHasClock>(kUartTexts);
constexpr auto kGpioViewItems = GpioViewItems();
constexpr auto kGpioPortItems = GpioPortItems(kGpioTexts);
constexpr auto kInterruptItems = InterruptItems(kInterruptTexts);

// The four core dialogs are copied in one by one, so a further one from MakeDialogs would need its
// own line here. The item counts come from size() and follow the arrays by themselves.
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

const PelkDialogTemplate* const kTz2100PageDialogs = kDialogs;
// Four core dialogs and six of the chip's own make 10.
const size_t kTz2100PageDialogCount = PELK_COUNT_OF(kDialogs);
