// The TZ2000 library's page list: a page per core, the interrupt controller,
// the private timer and a page per UART channel.
#include "a9_settings.h"
#include "cpubase/core_page_view.h"
#include "cpubase/resource_format.h"
#include "framework/module_resource.h"
#include "intc_view.h"
#include "model/ormel/mpcore.h"
#include "plugin_tz2000.h"
#include "ptimer_view.h"
#include "resource_ids.h"
#include "tz2000_traits.h"
#include "uart_view.h"

namespace tz2000 {

namespace {

// An identifier without a string gives an empty caption, not an error.
CString LoadCaption(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Adds the pages in the order of the calls below. Without settings both counts are 0, which leaves
// the two shared pages.
void AddPages(GUI::CQRINpFormManager& manager, CQRINpDocument* document, const CA9Settings* settings) {
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  const int cores = mpcore ? mpcore->GetCoreCount() : 0;
  // A translated caption with other conversions falls back to the built-in one.
  const CString coreFormat = LoadFormatString(IDS_CORE_CAPTION, "d", "Cortex-A%d");
  // Inside the loop settings cannot be null: the count is above 0 only when they gave the MPCore
  // element.
  for (int i = 0; i < cores; ++i) {
    CString caption;
    // With the built-in format this gives "Cortex-A9", then a space and the core's name.
    caption.Format(coreFormat, 9);
    caption += " ";
    caption += settings->GetCoreName(i);
    manager.AddForm(QRINpFormContext{document, i}, RUNTIME_CLASS(CCortexARView), caption, 0, 0);
  }
  const QRINpFormContext shared{document, 0};
  manager.AddForm(shared, RUNTIME_CLASS(CA9IntcView), LoadCaption(IDS_INTC_CAPTION), 0, 0);
  manager.AddForm(shared, RUNTIME_CLASS(CA9PTimerView), LoadCaption(IDS_TIMER_CAPTION), 7, 7);
  const int uartCount = settings ? settings->GetPeripheralCount("uart") : 0;
  const CString uartCaption = LoadCaption(IDS_UART_CAPTION);
  for (int i = 0; i < uartCount; ++i) {
    CString caption;
    // The number is the channel's position, from 0: with the caption "UART" and two channels the
    // pages are "UART0" and "UART1".
    caption.Format("%s%d", uartCaption.GetString(), i);
    manager.AddForm(QRINpFormContext{document, i}, UartPageClass(tz2000::kChipTraits), caption, 2, 2);
  }
}

}  // namespace

bool CPelkVrlCpuTZ2000::BuildPages() {
  CPelkVrlCpuBase::BuildPages();
  // Lives until the function returns, so it covers the caption loads in AddPages.
  CQRINpStaticModuleResource resource;
  const auto* settings = m_document ? dynamic_cast<const CA9Settings*>(m_document->GetSettings()) : nullptr;
  try {
    AddPages(m_formManager, m_document, settings);
  } catch (CException* error) {
    // The exception is caught by pointer, so it is released with Delete once the message has been
    // shown. Pages added before it was thrown are not taken back here.
    error->ReportError(MB_OK);
    error->Delete();
    return false;
  }
  return true;
}

}  // namespace tz2000
