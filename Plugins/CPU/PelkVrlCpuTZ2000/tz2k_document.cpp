#include "tz2k_document.h"

#include "key_kinds.h"
#include "param_chain.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  return AnswerOrAskHost(name, type, index, value, requester, [&] {
    // The operations in their order (CPU, interrupt controller, private
    // timer, UART, extra), each asked only for a key of its kind; the TZ2000
    // has no GPIO keys.
    switch (KindOfKey(name)) {
      case KeyKind::kCpu:
        return GetCpuParam(name, type, index, reserved, value);
      case KeyKind::kIntc:
        return GetIntcParam(name, type, index, reserved, value);
      case KeyKind::kTimer:
        return GetTimerParam(name, type, index, reserved, value);
      case KeyKind::kUart:
        return GetUartParam(name, type, index, reserved, value);
      case KeyKind::kGpio:
      case KeyKind::kOther:
        break;
    }
    return GetExtraParam(name, type, index, reserved, value);
  });
}

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The layer answers every CPU key of this chip.
  return CA9Document::GetCpuParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CA9Document::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}
