// Resource identifiers of the TZ2000 library and its satellites.
#pragma once

#include "../common/resources/chip_string_ids.h"

namespace tz2000 {

#define IDI_PLUGIN 1000
#define IDB_PLUGIN 1001

#define IDS_START_ERROR 1008  // "Error: File %s\nMessage: %s"
#define IDS_RESULT_SUCCESS 1009
#define IDS_RESULT_FAILURE 1010
#define IDS_EXC_COLUMN_NUMBER 1011
#define IDS_EXC_COLUMN_TYPE 1012
#define IDS_EXC_COLUMN_HANDLER 1013

}  // namespace tz2000
