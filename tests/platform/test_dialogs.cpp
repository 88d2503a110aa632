/*
 * Holds the dialogs used by the tests, a form, two pages and a modal dialog, and registers them as
 * resources of the running module. Each template points to its item array and the table points to
 * the templates, so a lookup by module and id reaches the controls. RegisterTestDialogs has to run
 * before the first dialog is created from them.
 */
#include "test_dialogs.h"

#include "win/module.h"

namespace {

// UDS_AUTOBUDDY picks the control just before the spin in the item list, so the spin must directly
// follow its edit field. UDS_SETBUDDYINT then writes the position into that field.
const DWORD kSpinStyle = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// kHiddenCheck and kFrame have no WS_VISIBLE, so they start hidden.
const PelkDialogItem kFormItems[] = {
    {"Static", -1, "レベル", 7, 7, 40, 8, SS_LEFT | WS_VISIBLE, 0},
    {"Edit", kEdit, "", 50, 5, 60, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | WS_VISIBLE, 0},
    {"msctls_updown32", kSpin, "", 110, 5, 10, 14, kSpinStyle | WS_VISIBLE, 0},
    {"ComboBox", kCombo, "", 50, 25, 60, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE, 0},
    {"Button", kCheck, "使用する", 50, 45, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
    {"Button", kHiddenCheck, "Check1", 120, 45, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},
    {"SysListView32", kList, "", 7, 60, 200, 60, LVS_REPORT | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0},
    {"Static", kFrame, "", 7, 125, 200, 100, SS_BLACKFRAME, 0},
    {"Button", kButton, "...", 210, 5, 20, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
};

const PelkDialogItem kFirstItems[] = {
    {"Static", -1, "名前", 7, 7, 40, 8, SS_LEFT | WS_VISIBLE, 0},
    {"Edit", kPageEdit, "", 50, 5, 60, 14, WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0},
    {"Button", kPageCheck, "有効", 50, 25, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 0},
};

const PelkDialogItem kSecondItems[] = {
    {"ComboBox", kPageCombo, "", 50, 5, 60, 80, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VISIBLE, 0},
};

const PelkDialogItem kModalItems[] = {
    {"Edit", kModalEdit, "", 7, 7, 100, 14, WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0},
    {"Button", IDOK, "OK", 7, 30, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
    {"Button", IDCANCEL, "キャンセル", 60, 30, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0},
};

// DS_CONTROL lets the Tab key move between a page's controls and those of the dialog around it.
const DWORD kPageStyle = WS_CHILD | DS_CONTROL;

const PelkDialogTemplate kDialogs[] = {
    {kFormDialog, "", WS_CHILD, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kFormItems, PELK_COUNT_OF(kFormItems)},
    {kFirstPage, "First", kPageStyle | WS_CAPTION, 0, 0, 0, 200, 100, "MS UI Gothic", 9, kFirstItems,
     PELK_COUNT_OF(kFirstItems)},
    {kSecondPage, "Second", kPageStyle | WS_CAPTION, 0, 0, 0, 250, 120, "MS UI Gothic", 9, kSecondItems,
     PELK_COUNT_OF(kSecondItems)},
    {kModalDialog, "割り込み設定", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 150, 60, "MS Shell Dlg", 8,
     kModalItems, PELK_COUNT_OF(kModalItems)},
};

const PelkResourceTable kTable{kDialogs, PELK_COUNT_OF(kDialogs), nullptr, 0, nullptr, 0};

}  // namespace

// The static initialiser runs once, so later calls just return the same handle and do not register
// again, even if another table has been set for the module since. kTable has static storage, so
// the registered pointer stays valid.
HMODULE RegisterTestDialogs() {
  static const HMODULE module = [] {
    HMODULE self = PelkThisModule();
    PelkRegisterModuleResources(self, &kTable);
    return self;
  }();
  return module;
}
