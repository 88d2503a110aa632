/* TZ2000 evaluation board: clocks and on-board devices. */
#ifndef TZ2000_EVB_H
#define TZ2000_EVB_H

#define TZ2000_EVB_XTAL_HZ 24000000u
#define TZ2000_EVB_CONSOLE_UART 0
#define TZ2000_EVB_LED_PORT 2
#define TZ2000_EVB_LED_PIN 4

#endif /* TZ2000_EVB_H */
