/*
 * Walks from the plug-in object to its document and on to a core record or the settings, giving
 * null at the first link that is missing. Nothing is cached, so callers should look a core up
 * again after anything that may rebuild the cores.
 */
#include "core_page_access.h"

#include "cpubase/cortex_ar_configs.h"
#include "cpubase/cortex_ar_settings.h"
#include "framework/plugin_entry.h"
#include "framework/plugin_interfaces.h"

namespace core_page {

CCortexARDocument* GetDocument() {
  CQRINpApp* app = GetPluginApp();
  return app ? dynamic_cast<CCortexARDocument*>(app->m_document) : nullptr;
}

CPU::Vorel::CQRINCpuCortexA* GetCore(int coreIndex) {
  CCortexARDocument* document = GetDocument();
  CCortexARConfigs* configs = document ? document->GetCortexARConfigs() : nullptr;
  if (!configs || coreIndex < 0 || static_cast<size_t>(coreIndex) >= configs->cores.size()) return nullptr;
  return &configs->cores[static_cast<size_t>(coreIndex)];
}

CCortexARSettings* GetSettings() {
  CCortexARDocument* document = GetDocument();
  return document ? dynamic_cast<CCortexARSettings*>(document->GetSettings()) : nullptr;
}

}  // namespace core_page
