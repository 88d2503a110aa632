#include "gpio_ports.h"

// Until the chip document exists the plug-in has no chip settings.
int GetSavedGpioPortCount() { return 0; }
