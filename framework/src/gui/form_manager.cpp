/*
 * Keeps the list of form pages that share one frame and shows them one at a time. A page is
 * created hidden and listed by AddForm, and ShowForm swaps it with the active view by exchanging
 * control IDs. Pages delete themselves when their window is destroyed and leave the list through
 * RemoveForm.
 */
#include "framework/gui/form_manager.h"

#include <algorithm>

namespace GUI {

CQRINpFormView* CQRINpFormManager::AddForm(const QRINpFormContext& context, CRuntimeClass* viewClass,
                                           const char* caption, int image, int selectedImage) {
  CObject* object = viewClass ? viewClass->CreateObject() : nullptr;
  if (!object) return nullptr;
  auto* view = DYNAMIC_DOWNCAST(CQRINpFormView, object);
  if (!view) {
    delete object;
    return nullptr;
  }
  CCreateContext creation;
  creation.m_pNewViewClass = viewClass;
  creation.m_pCurrentFrame = m_frame;
  if (!m_frame || !view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0),
                                m_frame, QRINP_FORM_SHOWN_ID, &creation)) {
    // A view without a window is nobody's; it goes here so that nothing leaks.
    delete view;
    return nullptr;
  }
  if (view->GetExStyle() & WS_EX_CLIENTEDGE) m_frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  // Manager and context are set before OnInitialUpdate, so the page can already use them there.
  view->m_formManager = this;
  view->SetContext(&context);
  try {
    view->OnInitialUpdate();
  } catch (...) {
    // A page that failed half-way is not left visible under 0xE900 and
    // unlisted; destroying its window deletes it.
    if (view->m_hWnd) view->DestroyWindow();
    throw;
  }
  view->ShowWindow(SW_HIDE);
  m_entries.push_back(QRINpFormEntry{view, CString(caption), image, selectedImage, -1});
  // The new entry is counted already, so the first page gets the shown ID plus 1 and the second
  // plus 2. This leaves the shown ID free for the next page to be created.
  view->SetDlgCtrlID(QRINP_FORM_SHOWN_ID + static_cast<int>(m_entries.size()));
  return view;
}

void CQRINpFormManager::ShowForm(unsigned index) {
  // A negative index converted to unsigned is huge and ends here too.
  if (index >= m_entries.size()) return;
  CView* active = m_frame ? m_frame->GetActiveView() : nullptr;
  CQRINpFormView* view = m_entries[index].view;
  if (active) {
    // The old page gives up the shown ID before the new one takes it, so two children never hold
    // it at once. Showing the current page again parks it and brings it straight back.
    active->SetDlgCtrlID(QRINP_FORM_PARKED_ID(m_currentIndex));
    active->ShowWindow(SW_HIDE);
  }
  if (!view) return;
  view->SetDlgCtrlID(QRINP_FORM_SHOWN_ID);
  view->ShowWindow(SW_SHOW);
  // Runs at every showing, not just at creation, so a page's override must bear repeated calls.
  view->OnInitialUpdate();
  if (m_frame) {
    m_frame->SetActiveView(view);
    // The frame's layout sizes the child that holds the shown ID, so this comes after the
    // exchange.
    m_frame->RecalcLayout();
  }
  m_currentIndex = static_cast<int>(index);
}

void CQRINpFormManager::RemoveForm(CQRINpFormView* view) {
  auto it = std::find_if(m_entries.begin(), m_entries.end(),
                         [view](const QRINpFormEntry& entry) { return entry.view == view; });
  // A page that failed during AddForm isn't listed yet, and its removal changes nothing.
  if (it != m_entries.end()) m_entries.erase(it);
}

void CQRINpFormManager::DestroyAll() {
  // The front is read afresh each round because destroying a window shortens the list through
  // RemoveForm. Afterwards the old pointer is only compared, as its object may be gone.
  while (!m_entries.empty()) {
    CQRINpFormView* view = m_entries.front().view;
    if (view && view->m_hWnd && ::IsWindow(view->m_hWnd)) ::DestroyWindow(view->m_hWnd);
    // A destroyed view unlisted itself; anything else is erased here.
    if (!m_entries.empty() && m_entries.front().view == view) m_entries.erase(m_entries.begin());
  }
}

// The pointer refers into the list and holds only until an entry is added or removed.
const QRINpFormEntry* CQRINpFormManager::GetEntry(unsigned index) const {
  return index < m_entries.size() ? &m_entries[index] : nullptr;
}

}  // namespace GUI
