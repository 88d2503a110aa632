#include "tz2k_document.h"

#include "chip_answers.h"
#include "key_kinds.h"
#include "param_chain.h"
#include "tz2k_configs.h"
#include "tz2k_settings.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::GetParam(const char* name, int type, int index, int reserved, void* value,
                            const void* requester) {
  return AnswerOrAskHost(name, type, index, value, requester, [&] {
    // The operations in their order (CPU, interrupt controller, timer, UART,
    // GPIO, extra), each asked only for a key of its kind.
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
        return GetGpioParam(name, type, index, reserved, value);
      case KeyKind::kOther:
        break;
    }
    return GetExtraParam(name, type, index, reserved, value);
  });
}

int CTZ2kDocument::QueryPeripheral(QRINpPeriphQuery* query) { return QueryPeripheralOrAskHost(*this, query); }

int CTZ2kDocument::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  return AnswerPeripheralKey(query, peripheral, GetTZ2kSettings());
}
