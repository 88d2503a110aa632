// The TZ2100 library's page list, appended to the plug-in's form manager.
#pragma once

#include "framework/gui/form_manager.h"

class CCortexARSettings;

namespace tz2100 {

// One core page per core of the settings' MPCore category, captioned
// "Cortex-A9 " and the core's name.
void AddCorePages(GUI::CQRINpFormManager& manager, const QRINpFormContext& context,
                  const CCortexARSettings* settings);

// The interrupt-controller, timer, UART and GPIO pages, in this order, one
// UART page per "uart" count.
void AddPeripheralPages(GUI::CQRINpFormManager& manager, const QRINpFormContext& context,
                        const CCortexARSettings* settings);

}  // namespace tz2100
