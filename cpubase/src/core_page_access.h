// How the core page's tabs and dialog reach the plug-in's document, the
// configuration's core records and the settings.
#pragma once

#include "cpubase/cortex_ar_document.h"
#include "model/cpu/cpu_cortex_a.h"

class CCortexARSettings;

namespace core_page {

// The plug-in's document when it is a Cortex-A/R document, else null.
CCortexARDocument* GetDocument();
// The configuration's record of the core, or null.
CPU::Vorel::CQRINCpuCortexA* GetCore(int coreIndex);
// The plug-in's Cortex-A/R settings, or null.
CCortexARSettings* GetSettings();

}  // namespace core_page
