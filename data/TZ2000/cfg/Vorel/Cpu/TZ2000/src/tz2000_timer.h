/* Cortex-A9 private timer registers and the kernel tick's configuration. */
#ifndef TZ2000_TIMER_H
#define TZ2000_TIMER_H

#include <stdint.h>

#include "tz2000_regs.h"

typedef struct {
    uint32_t load;
    uint32_t counter;
    uint32_t control;
    /* Writing 1 to bit 0 clears the event flag; writing 0 leaves it set. */
    uint32_t interrupt_status;
} tz2000_ptimer_regs_t;

#define TZ2000_PTIMER ((volatile tz2000_ptimer_regs_t *)(uintptr_t)TZ2000_PTIMER_BASE)
#define TZ2000_PTIMER_ENABLE 0x01u
#define TZ2000_PTIMER_AUTO_RELOAD 0x02u
#define TZ2000_PTIMER_IRQ_ENABLE 0x04u
/* Keeps the low eight bits of n in bits 8 to 15: 3 gives 0x300, while 256 wraps to 0. */
#define TZ2000_PTIMER_PRESCALER(n) (((uint32_t)(n) & 0xFFu) << 8)

typedef struct {
    int used;
    uint32_t level;
    uint64_t clock_hz;
    uint32_t prescaler;
    uint32_t reload;
} tz2000_ptimer_config_t;

extern const tz2000_ptimer_config_t tz2000_kernel_timer;

#endif /* TZ2000_TIMER_H */
