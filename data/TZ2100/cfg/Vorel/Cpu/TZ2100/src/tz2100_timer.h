/* TZ2100 cyclic timer registers and the kernel timer's configuration. */
#ifndef TZ2100_TIMER_H
#define TZ2100_TIMER_H

#include <stdint.h>

#include "tz2100_regs.h"

typedef struct {
    uint32_t load;
    uint32_t count;
    uint32_t control;
    uint32_t status;
} tz2100_timer_regs_t;

/* Channel blocks are 0x100 bytes apart, and volatile makes each register access really happen. */
#define TZ2100_TIMER(ch) ((volatile tz2100_timer_regs_t *)(uintptr_t)TZ2100_TIMER_BASE(ch))
#define TZ2100_TIMER_ENABLE 0x01u
#define TZ2100_TIMER_PERIODIC 0x02u
#define TZ2100_TIMER_IRQ_ENABLE 0x04u
/* Only the low four bits of n survive, in bits 8 to 11: 4 gives 0x400, while 16 wraps to 0. */
#define TZ2100_TIMER_PRESCALE(n) (((uint32_t)(n) & 0x0Fu) << 8)

typedef struct {
    int used;
    uint32_t channel;
    uint32_t level;
    uint32_t clock_hz;
    uint32_t prescale_shift;
    uint32_t reload;
} tz2100_timer_config_t;

extern const tz2100_timer_config_t tz2100_kernel_timer;

#endif /* TZ2100_TIMER_H */
