// Resource identifiers of the TZ2100 library and its satellites: those the
// shared chip code reads (chip_string_ids.h), those the plug-in base reads
// (cpubase/base_resource_ids.h), and the chip's own.
#pragma once

#include "../common/resources/chip_string_ids.h"
#include "cpubase/base_resource_ids.h"

#define IDS_GPIO_CAPTION 9002
