#include "page_list.h"

#include <cstdarg>

#include "cpubase/core_page_view.h"
#include "cpubase/cortex_ar_settings.h"
#include "cpubase/resource_format.h"
#include "framework/module_resource.h"
#include "gpio_view.h"
#include "intc_view.h"
#include "model/ormel/mpcore.h"
#include "plugin_tz2100.h"
#include "resource_ids.h"
#include "timer_view.h"
#include "tz2100_traits.h"
#include "uart_view.h"

namespace tz2100 {

namespace {

CString LoadCaption(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Only for a format whose conversions were checked.
CString FormatCaption(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  return text;
}

}  // namespace

void AddCorePages(GUI::CQRINpFormManager& manager, const QRINpFormContext& context,
                  const CCortexARSettings* settings) {
  const ORMEL::CQRINOrmelMPCore* mpcore = settings ? settings->GetMPCore() : nullptr;
  const int cores = mpcore ? mpcore->GetCoreCount() : 0;
  for (int i = 0; i < cores; ++i) {
    // A translated caption with other conversions than the one number
    // falls back to the built-in one.
    const CString format = LoadFormatString(IDS_CORE_CAPTION, "d", "Cortex-A%d");
    // With the format "Cortex-A%d" the 9 gives "Cortex-A9"; a space and the core's name follow.
    CString caption = FormatCaption(format, 9);
    caption += " ";
    caption += settings->GetCoreName(i);
    manager.AddForm(QRINpFormContext{context.document, i}, RUNTIME_CLASS(CCortexARView), caption, 0, 0);
  }
}

void AddPeripheralPages(GUI::CQRINpFormManager& manager, const QRINpFormContext& context,
                        const CCortexARSettings* settings) {
  const QRINpFormContext shared{context.document, 0};
  manager.AddForm(shared, RUNTIME_CLASS(CA9IntcView), LoadCaption(IDS_INTC_CAPTION), 0, 0);
  manager.AddForm(shared, RUNTIME_CLASS(CTimerView), LoadCaption(IDS_TIMER_CAPTION), 7, 7);
  const int uartCount = settings ? settings->GetPeripheralCount("uart") : 0;
  for (int i = 0; i < uartCount; ++i) {
    CString caption;
    caption.Format("%s%d", LoadCaption(IDS_UART_CAPTION).GetString(), i);
    manager.AddForm(QRINpFormContext{context.document, i}, UartPageClass(tz2100::kChipTraits), caption, 2, 2);
  }
  manager.AddForm(shared, RUNTIME_CLASS(CGPIOView), LoadCaption(IDS_GPIO_CAPTION), 3, 3);
}

bool CPelkVrlCpuTZ2100::BuildPages() {
  CPelkVrlCpuBase::BuildPages();
  CQRINpStaticModuleResource resource;
  const QRINpFormContext context{m_document, 0};
  const auto* settings =
      m_document ? dynamic_cast<const CCortexARSettings*>(m_document->GetSettings()) : nullptr;
  try {
    AddCorePages(m_formManager, context, settings);
    AddPeripheralPages(m_formManager, context, settings);
  } catch (CException* error) {
    error->ReportError(MB_OK);
    error->Delete();
    return false;
  }
  return true;
}

}  // namespace tz2100
