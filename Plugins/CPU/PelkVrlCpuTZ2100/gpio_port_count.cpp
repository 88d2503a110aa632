/*
 * Walks from the plug-in object through its document to the settings and returns their "gpio"
 * count, or 0 when a link is missing or the settings are of another class.
 */
#include "framework/plugin_entry.h"
#include "gpio_ports.h"
#include "tz2k_settings.h"

namespace tz2100 {

int GetSavedGpioPortCount() {
  const CQRINpApp* app = GetPluginApp();
  CQRINpDocument* document = app ? app->m_document : nullptr;
  const auto* settings = document ? dynamic_cast<const CTZ2kSettings*>(document->GetSettings()) : nullptr;
  return settings ? settings->GetPeripheralCount("gpio") : 0;
}

}  // namespace tz2100
