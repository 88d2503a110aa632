// What the plug-in sends to the host through its frame window: log records,
// and queries under the requester rule (a query never comes back to the
// plug-in that sent it).
#pragma once

#include "framework/host_records.h"

// True when requester is this library's own application part (so the query
// is one that this plug-in forwarded, and must be answered 0 at once).
bool IsOwnRequester(const void* requester);

// Forward a query that the plug-in does not answer to the host: a copy with
// this plug-in as requester (and reserved 0) goes out as QRINP_MSG_GET_PARAM
// or QRINP_MSG_GET_PERIPH with wParam 1; the host's answer comes back as is.
// Without a plug-in object nothing is sent and the answer is 0.
int ForwardParamQueryToHost(const QRINpParamQuery& query);
int ForwardPeriphQueryToHost(const QRINpPeriphQuery& query);

// Sends a log record to the host as QRINP_MSG_LOG (when there is a plug-in
// object) and writes its text and a line end to the console output.
void SendLogToHost(const QRINpLogRecord* record);
