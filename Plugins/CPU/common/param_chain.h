// The frame of a chip document's GetParam: a query that this plug-in sent
// itself is refused; otherwise the key goes to the one answering operation of
// its kind (key_kinds.h) and, when that does not answer, to the host.
#pragma once

#include "framework/host_queries.h"
#include "framework/host_records.h"
#include "framework/plugin_entry.h"
#include "key_kinds.h"

template <typename AskOperations>
int AnswerOrAskHost(const char* name, int type, int index, void* value, const void* requester,
                    AskOperations askOperations) {
  // A query this plug-in sent to the host and that came back is not answered.
  if (requester && IsOwnRequester(requester)) return 0;
  if (!name) return 0;
  const int answered = askOperations();
  if (answered) return answered;
  const QRINpParamQuery query{name, type, index, 0, value, GetPluginApp()};
  return ForwardParamQueryToHost(query);
}

// A chip document's answering operations, one per kind of key, each 1 when
// the key is its own (the value written). A chip without GPIO ports has no
// GPIO operation (null): its "CFG_GPIO_..." keys are offered, like every key
// of no other kind, to the extra operation.
template <typename Document>
struct AnswerOperations {
  using Operation = int (Document::*)(const char* name, int type, int index, int reserved, void* value);
  Operation cpu;
  Operation intc;
  Operation timer;
  Operation uart;
  Operation gpio;
  Operation extra;
};

// Whether the chip answers GPIO keys itself; its traits' hasGpio says the
// same (each chip asserts it).
template <typename Document>
constexpr bool AnswersGpioKeys(const AnswerOperations<Document>& operations) {
  return operations.gpio != nullptr;
}

// The whole of a chip document's GetParam: the operation of the key's kind,
// then the host. Each operation is called virtually, as the document's own
// call would be.
template <typename Document>
int AnswerByKindOrAskHost(Document& document, const AnswerOperations<Document>& operations, const char* name,
                          int type, int index, int reserved, void* value, const void* requester) {
  return AnswerOrAskHost(name, type, index, value, requester, [&] {
    typename AnswerOperations<Document>::Operation operation = operations.extra;
    switch (KindOfKey(name)) {
      case KeyKind::kCpu:
        operation = operations.cpu;
        break;
      case KeyKind::kIntc:
        operation = operations.intc;
        break;
      case KeyKind::kTimer:
        operation = operations.timer;
        break;
      case KeyKind::kUart:
        operation = operations.uart;
        break;
      case KeyKind::kGpio:
        if (operations.gpio) operation = operations.gpio;
        break;
      case KeyKind::kOther:
        break;
    }
    return (document.*operation)(name, type, index, reserved, value);
  });
}
