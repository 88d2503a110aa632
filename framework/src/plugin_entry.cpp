/*
 * Holds the library's plug-in object, its factory and its load result, and carries messages from
 * the plug-in to the host. GetPluginApp turns thePlugin into its CQRINpApp side, and the
 * forwarding functions use that to reach the host window; without a plug-in or a host window they
 * answer 0.
 */
#include "framework/plugin_entry.h"

#include <cstdio>
#include <cstring>
#include <typeinfo>

#include "framework/host_queries.h"
#include "win/module.h"

CQRINpPluginBase* thePlugin = nullptr;
CQRINpPluginBase* theCurrentPlugin = nullptr;

namespace {

PluginFactory& Factory() {
  static PluginFactory factory = nullptr;
  return factory;
}

bool& Initialised() {
  static bool ok = false;
  return ok;
}

}  // namespace

CQRINpApp* GetPluginApp() {
  // Every query of a generation script comes here; the cross-cast is worked
  // out once per object and class (an object's parts lie at fixed offsets).
  static const CQRINpPluginBase* castPlugin = nullptr;
  static const std::type_info* castType = nullptr;
  static CQRINpApp* castApp = nullptr;
  if (!thePlugin) return nullptr;
  const std::type_info* type = &typeid(*thePlugin);
  // The type is compared as well as the address, because a new object of another class may reuse a
  // deleted one's address. A failed cast is cached too, as null.
  if (thePlugin != castPlugin || type != castType) {
    castApp = dynamic_cast<CQRINpApp*>(thePlugin);
    castPlugin = thePlugin;
    castType = type;
  }
  return castApp;
}

void SetPluginFactory(PluginFactory factory) { Factory() = factory; }

CQRINpPluginBase* CreatePluginObject() {
  PluginFactory factory = Factory();
  if (!factory) return nullptr;
  try {
    return factory();
  } catch (...) {
    // A throwing factory counts as no plug-in; the exception goes no further.
    return nullptr;
  }
}

HMODULE GetPluginModuleHandle() {
  static const HMODULE module = PelkThisModule();
  return module;
}

bool PluginLibraryInitialised() { return Initialised(); }

void SetPluginLibraryInitialised(bool ok) { Initialised() = ok; }

LRESULT CQRINpApp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hostWindow) return 0;
  return ::SendMessageA(m_hostWindow->GetSafeHwnd(), message, wParam, lParam);
}

bool IsOwnRequester(const void* requester) {
  const CQRINpApp* app = GetPluginApp();
  // Compares against the CQRINpApp address, which may differ from the CQRINpPluginBase address of
  // the same object; the Forward functions put that same pointer into requester.
  return requester != nullptr && app != nullptr && requester == static_cast<const void*>(app);
}

int ForwardParamQueryToHost(const QRINpParamQuery& query) {
  CQRINpApp* app = GetPluginApp();
  if (!app) return 0;
  // The caller's query stays unchanged. SendMessageA returns after the host has handled the
  // message, so a pointer to this local copy is enough.
  QRINpParamQuery forwarded = query;
  forwarded.requester = app;
  forwarded.reserved = 0;
  return static_cast<int>(app->SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&forwarded)));
}

int ForwardPeriphQueryToHost(const QRINpPeriphQuery& query) {
  CQRINpApp* app = GetPluginApp();
  if (!app) return 0;
  QRINpPeriphQuery forwarded = query;
  forwarded.requester = app;
  return static_cast<int>(app->SendToHost(QRINP_MSG_GET_PERIPH, 1, reinterpret_cast<LPARAM>(&forwarded)));
}

void SendLogToHost(const QRINpLogRecord* record) {
  if (!record) return;
  if (CQRINpApp* app = GetPluginApp()) app->SendToHost(QRINP_MSG_LOG, 0, reinterpret_cast<LPARAM>(record));
  // Standard output gets the line even without a plug-in; null text gives an empty line.
  const char* text = record->text ? record->text : "";
  std::fwrite(text, 1, std::strlen(text), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
