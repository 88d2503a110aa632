// The library's own resources (language 1041): strings, icon, page images and
// the version block. The pages' dialogs join them with the pages.
#include "../../common/resources/plugin_images.h"
#include "../resource_ids.h"
#include "cpubase/settings_messages.h"
#include "page_dialog_tables.h"
#include "win/version.h"
#include "win/windows.h"

namespace {

// Texts with placeholders fix the number, type and order of the arguments. The interrupt level
// text takes three integers: lowest level, highest level and step.
const PelkStringResource kStrings[] = {
    {IDS_CORE_CAPTION, "Cortex-A%d"},
    {IDS_UART_CAPTION, "UART"},
    {IDS_INTC_CAPTION, "割込みコントローラ"},
    {IDS_TIMER_CAPTION, "周期タイマ"},
    {kDescriptionErrorStringId, "Error: File %s\nMessage: %s"},
    {kResultSucceededStringId, "成功"},
    {kResultFailedStringId, "失敗"},
    {kExceptionNumberColumnStringId, "ハンドラ番号"},
    {kExceptionTypeColumnStringId, "例外タイプ"},
    {kExceptionHandlerColumnStringId, "起動番地"},
    {IDS_CHECK_EMPTY_DEVICE_ID, "デバイスIDが空白です。"},
    {IDS_CHECK_UART_LEVELS, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。"},
    {IDS_CHECK_INTERRUPT_LEVEL, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"},
    {IDS_GPIO_CAPTION, "GPIO Port"},
    {kChipNotListedStringId, kChipNotListedText},
    {kChipDescriptionUnreadStringId, kChipDescriptionUnreadText},
    {kSaveRefusedStringId, kSaveRefusedText},
    {kCheckRefusedStringId, kCheckRefusedText},
    {kGenerateRefusedStringId, kGenerateRefusedText},
    {kNoCoreStringId, kNoCoreText},
};

// The icon: the mark near the top left corner, a grey body.
constexpr chip_images::IconLook kIconLook{5, 0x30};
constexpr auto kIconPixels = chip_images::MakeIcon(kIconLook);
constexpr auto kStripPixels = chip_images::MakeStrip();

// The sizes and colour depth stated here must agree with the pixel arrays, since the table passes
// on a bare pointer without a length: the icon is 16 x 16 at 32 bits, the strip 16 high at 24
// bits.
const PelkImageResource kImages[] = {
    {kIconResourceId, PELK_RESOURCE_ICON, 16, 16, 32, kIconPixels.data()},
    {kBitmapResourceId, PELK_RESOURCE_BITMAP, chip_images::kStripWidth, 16, 24, kStripPixels.data()},
};

// The dialog pointer and count come from dialogs_1041.cpp, where they are built from a constexpr
// array, so they do not depend on the order in which the source files are initialised.
const PelkResourceTable kTable{
    kTz2100PageDialogs,    kTz2100PageDialogCount, kStrings, PELK_COUNT_OF(kStrings), kImages,
    PELK_COUNT_OF(kImages)};

}  // namespace

// The key 041104b0 joins the language, hex 0411 = 1041, and the code page, hex 04b0 = 1200
// (Unicode). The four strings share it and so form one language block.
PELK_VERSION_INFO(PELK_VERSION_STRING("041104b0", "ProductName", "PelkVrl CPU plug-in TZ2100")
                      PELK_VERSION_STRING("041104b0", "FileVersion", "1.0.0.1")
                          PELK_VERSION_STRING("041104b0", "FileDescription", "TZ2100 CPU plug-in library")
                              PELK_VERSION_STRING("041104b0", "LegalCopyright", "Copyright (C) 2026 Pelk"));

PELK_MODULE_RESOURCES { return &kTable; }
