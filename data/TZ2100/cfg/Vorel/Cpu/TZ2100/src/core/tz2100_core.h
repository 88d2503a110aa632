/* TZ2100 Cortex-A9 core: exception vector entries. */
#ifndef TZ2100_CORE_H
#define TZ2100_CORE_H

#define TZ2100_EXCEPTION_COUNT 4

typedef void (*tz2100_exception_handler_t)(void);

typedef struct {
    int number;
    tz2100_exception_handler_t handler;
} tz2100_exception_entry_t;

void tz2100_default_exception(void);

#endif /* TZ2100_CORE_H */
