/* TZ2000 UART driver interface and channel table. */
#ifndef TZ2000_UART_H
#define TZ2000_UART_H

#include <stdint.h>

#include "tz2000_regs.h"

/* Entries of the const channel table are fixed at run time, but the bytes behind tx_buffer and
   rx_buffer stay writable. */
typedef struct {
    int used;
    const char *device_id;
    uint32_t base;
    uint32_t level;
    uint32_t tx_buffer_size;
    uint32_t rx_buffer_size;
    uint32_t xoff_level;
    uint32_t xon_level;
    int fifo;
    uint32_t rx_trigger;
    uint32_t tx_trigger;
    uint8_t *tx_buffer;
    uint8_t *rx_buffer;
} tz2000_uart_channel_t;

/* Declared without a size, so sizeof cannot count the channels. */
extern const tz2000_uart_channel_t tz2000_uart_channels[];

void tz2000_uart_open_channel(const tz2000_uart_channel_t *channel);

#endif /* TZ2000_UART_H */
