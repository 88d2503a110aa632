/* TZ2000 Cortex-A9 core: exception vector entries. */
#ifndef TZ2000_CORE_H
#define TZ2000_CORE_H

#define TZ2000_EXCEPTION_COUNT 4

typedef void (*tz2000_exception_handler_t)(void);

typedef struct {
    int number;
    tz2000_exception_handler_t handler;
} tz2000_exception_entry_t;

void tz2000_default_exception(void);

#endif /* TZ2000_CORE_H */
