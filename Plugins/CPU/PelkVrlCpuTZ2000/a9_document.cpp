/*
 * Answers the host's parameter queries for the Cortex-A9 layer and reports the private timer's ISR
 * to it. Each answer looks up the settings and the configuration by a cast at the moment of the
 * query, then passes what it found to a shared answer function. The timer page calls the two
 * static methods, which differ just in the message they send.
 */
#include "a9_document.h"

#include "a9_configs.h"
#include "a9_settings.h"
#include "chip_answers.h"
#include "kernel_objects.h"
#include "param_answer.h"
#include "tz2000_traits.h"

namespace tz2000 {

CA9Document::~CA9Document() = default;

CA9Settings* CA9Document::GetA9Settings() const { return dynamic_cast<CA9Settings*>(settings); }

CA9Configs* CA9Document::GetA9Configs() const { return dynamic_cast<CA9Configs*>(configs); }

int CA9Document::QueryPeripheral(QRINpPeriphQuery* query) { return QueryPeripheralOrAskHost(*this, query); }

int CA9Document::GetPeripheralParam(QRINpPeriphQuery* query, const char* peripheral) {
  return AnswerPeripheralKey(query, peripheral, GetA9Settings());
}

int CA9Document::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  return AnswerCpuKey(*this, name, type, index, reserved, value, GetA9Settings(), tz2000::kChipTraits.chipId);
}

int CA9Document::GetIntcParam(const char* name, int type, int, int, void* value) {
  // The prefix is tested before any lookup, so a key such as "CFG_TIM_IPL" gets 0 here and stays
  // free for GetTimerParam.
  if (!StartsWith(name, "CFG_INTC_")) return 0;
  const CA9Configs* config = GetA9Configs();
  const CA9Settings* chip = GetA9Settings();
  return AnswerIntcKey(name, type, value, config ? &config->intc : nullptr,
                       chip ? chip->GetIntcCategory() : nullptr);
}

int CA9Document::GetTimerParam(const char* name, int type, int, int, void* value) {
  if (!StartsWith(name, "CFG_TIM_")) return 0;
  const CA9Configs* config = GetA9Configs();
  // The record is bound by reference below, so a missing configuration has to end the call here.
  if (!config) return 0;
  const CA9Settings* chip = GetA9Settings();
  // The driver's init text comes from the settings, not from the project; without the category it
  // is passed as null.
  const ORMEL::CQRINOrmelVrlPTimer* category = chip ? chip->GetTimerCategory() : nullptr;
  const CPTimer& timer = config->ptimer;
  // The private timer has no channel: "CFG_TIM_CH" is not this layer's.
  return AnswerTimerKey(name, type, value,
                        {timer.enable, timer.level, timer.clock,
                         category ? category->driver.init.GetString() : nullptr, false, 0});
}

int CA9Document::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  // Any base result other than 1 becomes 0, which keeps to the two answers the header promises.
  return CCortexARDocument::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

namespace {

void SendPrivateTimerIsr(CA9Document* document, UINT message, int level) {
  const CA9Settings* settings = document ? document->GetA9Settings() : nullptr;
  const ORMEL::CQRINOrmelVrlPTimer* timer = settings ? settings->GetTimerCategory() : nullptr;
  // Without the category the host still learns of the tick's ISR.
  SendTimerIsr(message, timer ? timer->GetIsr() : Kernel::Vorel::CQRINIsr(), level);
}

}  // namespace

void CA9Document::NotifyTimerIsr(CA9Document* document, int level, bool used) {
  // A loaded or clicked state of used = false thus sends the remove message, with the level still
  // in it.
  SendPrivateTimerIsr(document, used ? QRINP_MSG_ADD_OBJECT : QRINP_MSG_REMOVE_OBJECT, level);
}

void CA9Document::UpdateTimerIsr(CA9Document* document, int level) {
  SendPrivateTimerIsr(document, QRINP_MSG_UPDATE_OBJECT, level);
}

}  // namespace tz2000
