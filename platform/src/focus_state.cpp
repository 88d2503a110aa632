#include "platform_internal.h"

namespace pelk {

void NotifyWindowDestroying(HWND) {}

}  // namespace pelk
