// Kernel objects declared to, withdrawn from and updated at the host: every
// record sent is marked for external use; an ISR carries the level as its
// interrupt mask.
#pragma once

#include "framework/host_records.h"
#include "model/kernel/isr.h"
#include "model/ormel/vrl_uart.h"
#include "win/windows.h"

// One record as the message (QRINP_MSG_ADD_OBJECT, ..._REMOVE_OBJECT or
// ..._UPDATE_OBJECT) of that kind; nothing without a plug-in object.
void SendKernelObject(UINT message, UINT kind, Kernel::CQRINKernelObjBase& record);
// A timer's ISR, sent as a copy with the level.
void SendTimerIsr(UINT message, Kernel::Vorel::CQRINIsr isr, int level);
// A UART channel's device and event flag as copies, then its own ISR
// records, which keep the level and flag sent; nothing without a channel.
void SendUartObjects(ORMEL::CQRINOrmelVrlUart::Channel* channel, UINT message, int level);
