// The TZ2000 plug-in object in this process with its pages built.
#pragma once

#include "../support/pages_fixture_base.h"
#include "PelkVrlCpuTZ2000/resource_ids.h"
#include "PelkVrlCpuTZ2000/resources/page_dialog_tables.h"
#include "plugin_fixture.h"

// The chip's half of the shared page fixture: ChipPagesTest takes this type as a parameter and
// gets the dialogs and strings from Resources().
struct Tz2000Pages {
  static const PelkResourceTable& Resources() {
    // Static because kTable keeps a pointer to this array and is itself returned by reference;
    // both have to live until the program ends. They are built once, at the first call.
    static const PelkStringResource kStrings[] = {{IDS_CORE_CAPTION, "Cortex-A%d"},
                                                  {IDS_UART_CAPTION, "UART"},
                                                  {IDS_INTC_CAPTION, "割込みコントローラ"},
                                                  {IDS_TIMER_CAPTION, "周期タイマ"},
                                                  {kExceptionNumberColumnStringId, "ハンドラ番号"},
                                                  {kExceptionTypeColumnStringId, "例外タイプ"},
                                                  {kExceptionHandlerColumnStringId, "起動番地"}};
    // The string count is computed from the array, so a string added above needs no change here.
    static const PelkResourceTable kTable{
        kTz2000PageDialogs, kTz2000PageDialogCount, kStrings, PELK_COUNT_OF(kStrings), nullptr, 0};
    return kTable;
  }
};

using Tz2000PagesTest = pelktest::ChipPagesTest<Tz2000Chip, Tz2000Pages>;
