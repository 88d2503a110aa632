/* TZ2000 interrupt controller (Cortex-A9 GIC) registers and source table. */
#ifndef TZ2000_GIC_H
#define TZ2000_GIC_H

#include <stdint.h>

#include "tz2000_regs.h"

typedef struct {
    uint32_t ctlr;
    uint32_t pmr;
    uint32_t bpr;
    uint32_t iar;
    uint32_t eoir;
} tz2000_gicc_regs_t;

typedef struct {
    uint32_t ctlr;
    uint32_t typer;
    /* The 62 words fill offsets 0x08 to 0xFF, which puts isenabler at 0x100 and icenabler at
       0x180. */
    uint32_t reserved0[62];
    uint32_t isenabler[32];
    uint32_t icenabler[32];
    /* Another 512 bytes carry the layout from 0x200 to 0x400, where ipriorityr holds one byte per
       interrupt. */
    uint32_t reserved1[128];
    uint8_t ipriorityr[1024];
} tz2000_gicd_regs_t;

#define TZ2000_GICC ((volatile tz2000_gicc_regs_t *)(uintptr_t)TZ2000_GICC_BASE)
#define TZ2000_GICD ((volatile tz2000_gicd_regs_t *)(uintptr_t)TZ2000_GICD_BASE)
#define TZ2000_INTC_NO_IRQ 0xFFFFFFFFu

typedef struct {
    uint32_t irq;
    uint8_t priority;
} tz2000_intc_source_t;

/* The array size is not declared, so sizeof cannot give the entry count here. */
extern const tz2000_intc_source_t tz2000_intc_sources[];

#endif /* TZ2000_GIC_H */
