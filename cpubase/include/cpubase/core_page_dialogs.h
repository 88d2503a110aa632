// The dialog templates of the core page, its two tabs and the handler
// editor, as data that each chip library's resource table (and each of its
// satellites) lists beside its own dialogs:
//
//   constexpr auto kCoreItems = core_page::MakeItems(core_page::kTexts1041);
//   constexpr auto kCoreDialogs = core_page::MakeDialogs(kCoreItems, core_page::kTexts1041);
//   constexpr PelkDialogTemplate kDialogs[] = {
//       kCoreDialogs[0], kCoreDialogs[1], kCoreDialogs[2], kCoreDialogs[3], ...};
//
// The column headers (base_resource_ids.h) come from the chip's string table.
#pragma once

#include <array>

#include "cpubase/base_resource_ids.h"
#include "cpubase/core_page_ids.h"
#include "win/resources.h"
#include "win/winuser.h"

namespace core_page {

struct Texts {
  const char* exceptionTab;  // the exception tab's caption (tab text)
  const char* editCaption;
  const char* numberLabel;
  const char* typeLabel;
  const char* nameLabel;
  const char* ok;
  const char* cancel;
  const char* lowpowerTab;  // the low-power tab's caption (tab text)
  const char* sleep;
  // The column headers, for the string tables.
  const char* numberColumn;
  const char* typeColumn;
  const char* handlerColumn;
};

inline constexpr Texts kTexts1041{
    "CPU例外ハンドラ", "例外ハンドラ",     "ハンドラ番号",
    "例外タイプ",      "関数名",           "OK",
    "キャンセル",      "低消費電力モード", "アイドル時スリープモードに入る",
    "ハンドラ番号",    "例外タイプ",       "起動番地",
};

inline constexpr Texts kTexts1033{
    "CPU exception handlers",
    "Exception handler",
    "Handler number",
    "Exception type",
    "Function name",
    "OK",
    "Cancel",
    "Low power mode",
    "Enter sleep mode when idle",
    "Handler number",
    "Exception type",
    "Entry address",
};

struct Items {
  std::array<PelkDialogItem, 1> view;
  std::array<PelkDialogItem, 1> exception;
  std::array<PelkDialogItem, 8> edit;
  std::array<PelkDialogItem, 1> lowpower;
};

constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kExceptionList =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP | WS_VISIBLE;

constexpr Items MakeItems(const Texts& t) {
  return Items{
      {{{"Static", IDC_CORE_SHEET_FRAME, "", 7, 7, 443, 299, SS_LEFT, 0}}},
      {{{WC_LISTVIEWA, IDC_EXC_LIST, "", 0, 0, 431, 259, kExceptionList, 0}}},
      {{
          {"Static", -1, t.numberLabel, 14, 16, 60, 8, kLabel, 0},
          {"Edit", IDC_EXC_NUMBER, "", 80, 14, 155, 14, kReadOnlyEdit, 0},
          {"Static", -1, t.typeLabel, 14, 36, 60, 8, kLabel, 0},
          {"Edit", IDC_EXC_TYPE, "", 80, 34, 155, 14, kReadOnlyEdit, 0},
          {"Static", -1, t.nameLabel, 14, 56, 60, 8, kLabel, 0},
          {"Edit", IDC_EXC_HANDLER, "", 80, 54, 155, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE,
           0},
          {"Button", IDOK, t.ok, 128, 84, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
          {"Button", IDCANCEL, t.cancel, 185, 84, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
      }},
      {{{"Button", IDC_CHK_SLEEP, t.sleep, 14, 14, 200, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0}}},
  };
}

constexpr DWORD kChildForm = WS_CHILD;
constexpr DWORD kPropertyPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// items must have static storage: the templates point into it.
constexpr std::array<PelkDialogTemplate, 4> MakeDialogs(const Items& items, const Texts& t) {
  return {{
      {IDD_CORE_PAGE, "", kChildForm, 0, 0, 0, 457, 313, "MS UI Gothic", 9, items.view.data(),
       items.view.size()},
      {IDD_CORE_EXCEPTION, t.exceptionTab, kPropertyPage, 0, 0, 0, 431, 259, "MS UI Gothic", 9,
       items.exception.data(), items.exception.size()},
      {IDD_EXC_EDIT, t.editCaption, kModal, 0, 0, 0, 249, 107, "MS UI Gothic", 9, items.edit.data(),
       items.edit.size()},
      {IDD_CORE_LOWPOWER, t.lowpowerTab, kPropertyPage, 0, 0, 0, 431, 259, "MS UI Gothic", 9,
       items.lowpower.data(), items.lowpower.size()},
  }};
}

// The column headers as string-table entries.
constexpr std::array<PelkStringResource, 3> MakeStrings(const Texts& t) {
  return {{
      {kExceptionNumberColumnStringId, t.numberColumn},
      {kExceptionTypeColumnStringId, t.typeColumn},
      {kExceptionHandlerColumnStringId, t.handlerColumn},
  }};
}

}  // namespace core_page
