/*
 * Passes peripheral queries to the shared chip code; QueryPeripheral hands over the document
 * itself, so that "CFG_PERIPH" returns to GetPeripheralParam.
 */
#include "tz2k_document.h"

#include "chip_answers.h"
#include "tz2k_settings.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::QueryPeripheral(QRINpPeriphQuery* query) { return QueryPeripheralOrAskHost(*this, query); }

int CTZ2kDocument::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  return AnswerPeripheralKey(query, peripheral, GetTZ2kSettings());
}
