// The page list: its frame, the host's page commands, and its end.
#include "cpubase/cpu_plugin_base.h"
#include "framework/text_cut.h"

namespace {

// The host's caption buffer holds at least 255 bytes.
const size_t kCaptionMax = 254;

}  // namespace

// A host window that is not a CFrameWnd gives a null frame, and the result is still true;
// QRINP_CMD_HIDE_FORM tests the frame for that reason.
bool CPelkVrlCpuBase::BuildPages() {
  m_formManager.SetFrame(DYNAMIC_DOWNCAST(CFrameWnd, m_hostWindow));
  return true;
}

void CPelkVrlCpuBase::DestroyPages() { m_formManager.DestroyAll(); }

// The type behind data depends on code, so each case casts it for itself. Unknown codes return 0,
// and a form command returns what the view's OnCmdMsg gave.
int CPelkVrlCpuBase::PageCommand(unsigned code, unsigned argument, void* data) {
  switch (code) {
    case QRINP_CMD_FORM_COMMAND: {
      const QRINpFormEntry* entry = m_formManager.GetEntry(argument);
      const auto* args = static_cast<const QRINpCmdMsgArgs*>(data);
      if (!entry || !entry->view || !args) return 0;
      return entry->view->OnCmdMsg(args->id, args->code, args->extra, args->handlerInfo);
    }
    case QRINP_CMD_GET_FORM_COUNT:
      if (data) *static_cast<int32_t*>(data) = static_cast<int32_t>(m_formManager.GetFormCount());
      return 1;
    case QRINP_CMD_GET_FORM_INFO: {
      const QRINpFormEntry* entry = m_formManager.GetEntry(argument);
      auto* info = static_cast<QRINpFormInfo*>(data);
      if (!entry || !info) return 0;
      // An entry may have no view; the host then gets a null window but the rest of the
      // information.
      info->window = entry->view ? entry->view->GetSafeHwnd() : nullptr;
      // The host can pass a null caption when it does not want the text. Longer captions are cut
      // to kCaptionMax.
      if (info->caption) CopyCutText(info->caption, entry->caption, kCaptionMax);
      info->image = entry->image;
      info->selectedImage = entry->selectedImage;
      info->extra = entry->extra;
      return 1;
    }
    case QRINP_CMD_SHOW_FORM:
      m_formManager.ShowForm(argument);
      return 1;
    case QRINP_CMD_APPLY_FORM: {
      // A negative index means no current page. It is tested before the cast, as -1 would turn
      // into a huge unsigned index.
      const int current = m_formManager.GetCurrentIndex();
      const QRINpFormEntry* entry =
          current < 0 ? nullptr : m_formManager.GetEntry(static_cast<unsigned>(current));
      CWnd* view = entry ? entry->view : nullptr;
      // A page whose window is gone or disabled is not saved, and the host gets 0.
      if (!view || !::IsWindow(view->GetSafeHwnd()) || !::IsWindowEnabled(view->GetSafeHwnd())) return 0;
      auto* page = DYNAMIC_DOWNCAST(GUI::CQRINpFormView, view);
      if (!page) return 0;
      page->SaveToConfigs();
      return 1;
    }
    case QRINP_CMD_HIDE_FORM: {
      CFrameWnd* frame = m_formManager.GetFrame();
      if (CView* active = frame ? frame->GetActiveView() : nullptr) {
        // The id is derived from the page index, so it must be set while that page is still the
        // current one.
        active->SetDlgCtrlID(QRINP_FORM_PARKED_ID(m_formManager.GetCurrentIndex()));
        active->ShowWindow(SW_HIDE);
      }
      return 1;
    }
    default:
      return 0;
  }
}
