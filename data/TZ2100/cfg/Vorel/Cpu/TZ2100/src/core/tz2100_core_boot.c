/* Core start-up: sets the idle behaviour from the core's configuration. */
#include "core_config.h"
#include "tz2100_core.h"

void tz2100_default_exception(void)
{
    for (;;) {
    }
}

int tz2100_core_sleeps_at_idle(void)
{
    return TZ2100_SLEEP_AT_IDLE;
}

const int tz2100_core_id = TZ2100_THIS_CORE_ID;
