/* TZ2100 interrupt controller (Cortex-A9 GIC) registers and source table. */
#ifndef TZ2100_GIC_H
#define TZ2100_GIC_H

#include <stdint.h>

#include "tz2100_regs.h"

typedef struct {
    uint32_t ctlr;
    uint32_t pmr;
    uint32_t bpr;
    uint32_t iar;
    uint32_t eoir;
} tz2100_gicc_regs_t;

typedef struct {
    uint32_t ctlr;
    uint32_t typer;
    /* Padding of 248 bytes after the two leading words; without it isenabler would not sit at
       offset 0x100. */
    uint32_t reserved0[62];
    uint32_t isenabler[32];
    /* Disabling has its own registers: a 1 bit disables that interrupt and 0 bits change nothing,
       so no read-modify-write is needed. */
    uint32_t icenabler[32];
    uint32_t reserved1[128];
    uint8_t ipriorityr[1024];
} tz2100_gicd_regs_t;

#define TZ2100_GICC ((volatile tz2100_gicc_regs_t *)(uintptr_t)TZ2100_GICC_BASE)
#define TZ2100_GICD ((volatile tz2100_gicd_regs_t *)(uintptr_t)TZ2100_GICD_BASE)
#define TZ2100_INTC_NO_IRQ 0xFFFFFFFFu

typedef struct {
    uint32_t irq;
    uint8_t priority;
} tz2100_intc_source_t;

extern const tz2100_intc_source_t tz2100_intc_sources[];

#endif /* TZ2100_GIC_H */
