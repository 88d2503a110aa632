/*
 * Sends kernel object records to the host through the plug-in application; each sender ends in
 * SendKernelObject, which marks the record and passes its address.
 */
#include "kernel_objects.h"

#include "framework/plugin_entry.h"
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"

void SendKernelObject(UINT message, UINT kind, Kernel::CQRINKernelObjBase& record) {
  CQRINpApp* app = GetPluginApp();
  if (!app) return;
  record.externaluse = true;
  // The host gets an address, not a copy; for the local copies made below it is valid only until
  // the sending function returns.
  app->SendToHost(message, kind, reinterpret_cast<LPARAM>(&record));
}

void SendTimerIsr(UINT message, Kernel::Vorel::CQRINIsr isr, int level) {
  isr.imask = static_cast<uint32_t>(level);
  SendKernelObject(message, QRINP_KOBJ_ISR, isr);
}

void SendUartObjects(ORMEL::CQRINOrmelVrlUart::Channel* channel, UINT message, int level) {
  if (!channel) return;
  Kernel::Vorel::CQRINDev dev(channel->dev);
  SendKernelObject(message, QRINP_KOBJ_DEV, dev);
  Kernel::Vorel::CQRINEventFlag flag(channel->eventFlag);
  SendKernelObject(message, QRINP_KOBJ_FLG, flag);
  for (Kernel::Vorel::CQRINIsr& isr : channel->isrs) {
    isr.imask = static_cast<uint32_t>(level);
    SendKernelObject(message, QRINP_KOBJ_ISR, isr);
  }
}
