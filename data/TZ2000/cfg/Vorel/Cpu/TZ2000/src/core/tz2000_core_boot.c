/* Core start-up: sets the idle behaviour from the core's configuration. */
#include "core_config.h"
#include "tz2000_core.h"

void tz2000_default_exception(void)
{
    for (;;) {
    }
}

int tz2000_core_sleeps_at_idle(void)
{
    return TZ2000_SLEEP_AT_IDLE;
}

const int tz2000_core_id = TZ2000_THIS_CORE_ID;
