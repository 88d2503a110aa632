// The ordered list of pages shown in the host's frame: creates the page
// views, shows one at a time and destroys them all at the end. The page on
// display has the identifier 0xE900; a hidden page at index i is parked
// under 0xE901 + i.
#pragma once

#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/form_view.h"

#define QRINP_FORM_SHOWN_ID 0xE900
#define QRINP_FORM_PARKED_ID(index) (0xE901 + (index))

// One listed page. The view belongs to its window, not to the list.
struct QRINpFormEntry {
  GUI::CQRINpFormView* view;
  CString caption;
  int image;
  int selectedImage;
  int extra;  // always -1
};

namespace GUI {

class CQRINpFormManager {
 public:
  CQRINpFormManager() = default;
  CQRINpFormManager(const CQRINpFormManager&) = delete;
  CQRINpFormManager& operator=(const CQRINpFormManager&) = delete;
  // Frees the entries; never touches the views or their windows.
  virtual ~CQRINpFormManager() = default;

  // Creates one page, hidden, and appends it; null when the class makes no
  // form view or its window cannot be created (the object is then deleted).
  CQRINpFormView* AddForm(const QRINpFormContext& context, CRuntimeClass* viewClass, const char* caption,
                          int image, int selectedImage);
  // Makes page index the frame's active, visible view; an index beyond the
  // list does nothing.
  void ShowForm(unsigned index);
  // Erases the view's entry; a view not listed changes nothing.
  void RemoveForm(CQRINpFormView* view);
  // Destroys the window of every listed page; ends with an empty list.
  void DestroyAll();

  unsigned GetFormCount() const { return static_cast<unsigned>(m_entries.size()); }
  // The entry at index, or null.
  const QRINpFormEntry* GetEntry(unsigned index) const;
  const std::vector<QRINpFormEntry>& GetEntries() const { return m_entries; }
  int GetCurrentIndex() const { return m_currentIndex; }
  CFrameWnd* GetFrame() const { return m_frame; }
  void SetFrame(CFrameWnd* frame) { m_frame = frame; }

 private:
  std::vector<QRINpFormEntry> m_entries;
  int m_currentIndex = 0;
  CFrameWnd* m_frame = nullptr;
};

}  // namespace GUI
