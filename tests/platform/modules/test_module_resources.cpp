// A library with resources of its own (language 1041), for the tests: one
// dialog, strings, an icon and a bitmap, and a version block.
#include "win/windows.h"

namespace {

const PelkDialogItem kItems[] = {
    {"Static", -1, "名前", 7, 7, 40, 8, SS_LEFT, 0},
    {"Edit", 1001, "", 50, 5, 80, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {"Button", 1, "OK", 50, 30, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
};

const PelkDialogTemplate kDialogs[] = {
    {1003, "テスト", WS_POPUP | WS_CAPTION, 0, 0, 0, 140, 60, "MS UI Gothic", 9, kItems,
     PELK_COUNT_OF(kItems)},
};

// The English satellite has no 1018, so a search that starts there has to fall back to this table.
const PelkStringResource kStrings[] = {
    {1009, "成功"},
    {1010, "失敗"},
    {1018, "割込みレベルは%d - %dの範囲内でかつ%d刻みで設定してください。"},
};

// Starts as zeros and is filled when the table is asked for; the other three bytes of each pixel
// stay 0.
uint8_t kIconPixels[16 * 16 * 4];

// The bitmap has no pixel data, only its size and depth.
const PelkImageResource kImages[] = {
    {1000, PELK_RESOURCE_ICON, 16, 16, 32, kIconPixels},
    {1001, PELK_RESOURCE_BITMAP, 272, 16, 24, nullptr},
};

const PelkResourceTable kTable{kDialogs, PELK_COUNT_OF(kDialogs), kStrings, PELK_COUNT_OF(kStrings),
                               kImages,  PELK_COUNT_OF(kImages)};

}  // namespace

// The first four hex digits are the language: 0411 is 1041 and 0409 is 1033. LegalCopyright is the
// only entry under the second one.
PELK_VERSION_INFO(PELK_VERSION_STRING("041104b0", "ProductName", "Pelk test module")
                      PELK_VERSION_STRING("041104b0", "FileVersion", "1.2.3.4")
                          PELK_VERSION_STRING("041104b0", "FileDescription", "テスト用モジュール")
                              PELK_VERSION_STRING("040904b0", "LegalCopyright", "elsewhere"));

// 256 pixels give the values 0 to 255, so each fits a byte and none repeats. Repeated calls write
// the same bytes.
PELK_MODULE_RESOURCES {
  for (int i = 0; i < 16 * 16; ++i) kIconPixels[i * 4] = static_cast<uint8_t>(i);
  return &kTable;
}
