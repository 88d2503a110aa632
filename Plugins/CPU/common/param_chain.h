// The frame of a chip document's GetParam: a query that this plug-in sent
// itself is refused; otherwise the chip's answering operations are asked
// and, when none answers, the host.
#pragma once

#include "framework/host_queries.h"
#include "framework/host_records.h"
#include "framework/plugin_entry.h"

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
