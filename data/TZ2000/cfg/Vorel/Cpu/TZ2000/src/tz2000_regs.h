/* TZ2000 memory map and interrupt numbers. */
#ifndef TZ2000_REGS_H
#define TZ2000_REGS_H

#include <stdint.h>

#define TZ2000_SCU_BASE 0xF8F00000u
#define TZ2000_GICC_BASE 0xF8F00100u
#define TZ2000_PTIMER_BASE 0xF8F00600u
#define TZ2000_GICD_BASE 0xF8F01000u
#define TZ2000_UART_BASE(ch) (0xE0001000u + 0x1000u * (uint32_t)(ch))

/* The private timer's private peripheral interrupt. */
#define TZ2000_PTIMER_IRQ 29u
/* Shared peripheral interrupts. */
#define TZ2000_UART_RX_IRQ(ch) (80u + 2u * (uint32_t)(ch))
#define TZ2000_UART_TX_IRQ(ch) (81u + 2u * (uint32_t)(ch))
#define TZ2000_IRQ_COUNT 160u

#endif /* TZ2000_REGS_H */
