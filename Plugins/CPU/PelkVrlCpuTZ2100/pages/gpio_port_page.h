// One tab of the GPIO page: the sixteen pins of one GPIO port, each with its
// function, its register choices and a button for its interrupt settings.
#pragma once

#include <vector>

#include "afx/afxwin.h"
#include "framework/gui/property_page.h"
#include "model/ormel/combo_box.h"
#include "ormel_port.h"
#include "page_controls.h"

namespace tz2100 {

// The controls of one pin row, in the order of PinControlIds.
struct CGPIOPinRow {
  CStatic label;
  CComboBox function;
  CComboBox direction;
  CComboBox pull;
  CComboBox output;
  CButton interrupt;
  CComboBox inputEnable;
  CComboBox drive;
};

// The dialog ids of one row's controls, in the row's order.
struct PinControlIds {
  int label;
  int function;
  int direction;
  int pull;
  int output;
  int interrupt;
  int inputEnable;
  int drive;
};

class CPageGPIOPort : public GUI::CQRINpPropertyPage {
 public:
  static constexpr int kPinCount = 16;

  explicit CPageGPIOPort(int portIndex);
  ~CPageGPIOPort() override;

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;

  int GetPortIndex() const { return m_portIndex; }
  // The descriptor of the function selected for the pin; empty without a
  // function list or a selection among its items.
  CString GetFunctionText(int pin) const;
  // Whether the pin has a function list with one of its items selected.
  bool HasFunctionSelection(int pin) const;

  // The rows' control ids, row 0 first; filled by the first page made.
  static std::vector<PinControlIds> s_pinControlIds;

 protected:
  void SubclassPinControls();
  void UpdatePinEnables(int pin);
  // The row's register combo boxes with their choices, in the order
  // direction, pull, output, input enable, drive.
  void GetRegisterColumns(int pin, CComboBox* combos[5], const ORMEL::CQRINOrmelComboBox* choices[5]);
  const ORMEL::CQRINOrmelComboBox* GetFunctionChoices(int pin) const;

  void OnCbnSelchangeFunc(UINT id);
  void OnCbnSelchangeDir(UINT id);
  void OnBnClickedInterrupt(UINT id);

  // The port's element in the GPIO settings, or null. Looked up on each use:
  // reading the settings again (a later project) replaces the elements.
  ORMEL::COrmelPort* GetPortElement() const;

  int m_portIndex;
  BOOL m_subclassed = FALSE;
  CGPIOPinRow m_rows[kPinCount];
  // What each row's function and register lists show (direction, pull,
  // output, input enable, drive): the descriptor is read from these, and a
  // list is filled again when a later settings load changed its description.
  chip_pages::CFilledList m_functionLists[kPinCount];
  chip_pages::CFilledList m_registerLists[kPinCount][5];

  DECLARE_MESSAGE_MAP()
};

}  // namespace tz2100
