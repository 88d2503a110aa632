// The cyclic timer's ISR and the UART channels' objects, declared to,
// withdrawn from and updated at the host (the UART channels' through the chip
// code that both libraries share).
#include "chip_operations.h"
#include "kernel_objects.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace tz2100 {

namespace {

void SendChannelIsr(CTZ2kDocument* document, UINT message, int channel, int level) {
  const CTZ2kSettings* settings = document ? document->GetTZ2kSettings() : nullptr;
  const ORMEL::CQRINOrmelVrlTimer* timer = settings ? settings->GetTimerCategory() : nullptr;
  if (timer) SendTimerIsr(message, timer->GetIsr(channel), level);
}

}  // namespace

void CTZ2kDocument::NotifyTimerIsr(CTZ2kDocument* document, int channel, int level, bool used) {
  SendChannelIsr(document, used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, channel, level);
}

void CTZ2kDocument::UpdateTimerIsr(CTZ2kDocument* document, int channel, int level) {
  SendChannelIsr(document, QRINP_MSG_UPDATE_OBJECT, channel, level);
}

void CTZ2kDocument::NotifyUartObjects(int channel, CTZ2kDocument* document, int level, bool used) {
  ::NotifyUartObjects(document, channel, level, used);
}

void CTZ2kDocument::UpdateUartObjects(int channel, CTZ2kDocument* document, int level) {
  ::UpdateUartObjects(document, channel, level);
}

}  // namespace tz2100
