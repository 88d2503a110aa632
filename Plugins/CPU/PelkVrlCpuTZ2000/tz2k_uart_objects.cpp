// The kernel objects of the UART channels, declared to, withdrawn from and
// updated at the host.
#include "framework/plugin_entry.h"
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/isr.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace {

void Send(UINT message, UINT kind, Kernel::CQRINKernelObjBase& record) {
  CQRINpApp* app = GetPluginApp();
  if (!app) return;
  record.externaluse = true;
  app->SendToHost(message, kind, reinterpret_cast<LPARAM>(&record));
}

// The channel's device and event flag as copies, then its own ISR records,
// which keep the level and flag sent.
void SendUartObjects(CTZ2kDocument* document, UINT message, int channel, int level) {
  const CTZ2kSettings* settings = document ? document->GetTZ2kSettings() : nullptr;
  ORMEL::CQRINOrmelVrlUart::Channel* ch = settings ? settings->GetUartChannel(channel) : nullptr;
  if (!ch) return;
  Kernel::Vorel::CQRINDev dev(ch->dev);
  Send(message, QRINP_KOBJ_DEV, dev);
  Kernel::Vorel::CQRINEventFlag flag(ch->eventFlag);
  Send(message, QRINP_KOBJ_FLG, flag);
  for (Kernel::Vorel::CQRINIsr& isr : ch->isrs) {
    isr.imask = static_cast<uint32_t>(level);
    Send(message, QRINP_KOBJ_ISR, isr);
  }
}

}  // namespace

void CTZ2kDocument::NotifyUartObjects(int channel, CTZ2kDocument* document, int level, bool used) {
  SendUartObjects(document, used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, channel, level);
}

void CTZ2kDocument::UpdateUartObjects(int channel, CTZ2kDocument* document, int level) {
  SendUartObjects(document, QRINP_MSG_UPDATE_OBJECT, channel, level);
}
