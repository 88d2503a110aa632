/* TZ2100 memory map and interrupt numbers. */
#ifndef TZ2100_REGS_H
#define TZ2100_REGS_H

#include <stdint.h>

#define TZ2100_SCU_BASE 0xF8F00000u
#define TZ2100_GICC_BASE 0xF8F00100u
#define TZ2100_GICD_BASE 0xF8F01000u
#define TZ2100_TIMER_BASE(ch) (0xE0010000u + 0x100u * (uint32_t)(ch))
#define TZ2100_UART_BASE(ch) (0xE0001000u + 0x1000u * (uint32_t)(ch))
/* Groups lie 0x40 bytes apart, so group 2 is at 0xE000A080; the macro does not check the range. */
#define TZ2100_GPIO_BASE(group) (0xE000A000u + 0x40u * (uint32_t)(group))

/* Shared peripheral interrupts. */
#define TZ2100_TIMER_IRQ(ch) (61u + (uint32_t)(ch))
/* Receive and transmit numbers alternate: channel 0 has 80 and 81, channel 1 has 82 and 83. */
#define TZ2100_UART_RX_IRQ(ch) (80u + 2u * (uint32_t)(ch))
#define TZ2100_UART_TX_IRQ(ch) (81u + 2u * (uint32_t)(ch))
#define TZ2100_GPIO_IRQ(group) (52u + (uint32_t)(group))
#define TZ2100_IRQ_COUNT 192u

#endif /* TZ2100_REGS_H */
