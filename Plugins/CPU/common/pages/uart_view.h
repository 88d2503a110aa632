// The page of one UART channel: use, device identifier, interrupt level,
// buffer sizes, flow-control levels, the input clock where the chip's
// channels have one (PELK_UART_HAS_CLOCK in chip_traits.h), and FIFO triggers. Keeps the
// host's device, event flag and interrupt service routines of the channel in
// step with its use check box and level.
#pragma once

#include "afx/afxwin.h"
#include "chip_traits.h"
#include "framework/gui/form_view.h"
#include "framework/gui/masked_edit.h"
#include "model/ormel/ui_container.h"
#include "uart_record.h"

// Whether this chip's page shows the channel's input clock.
constexpr bool kUartPageHasClock = PELK_UART_HAS_CLOCK != 0;

class CTZ2kDocument;

class CUartView : public GUI::CQRINpFormView {
  DECLARE_DYNCREATE(CUartView)

 public:
  static constexpr const char* kIdCharacters =
      "-_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

  // Stores the document and the channel.
  void SetContext(const QRINpFormContext* context) override;
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;
  void OnInitialUpdate() override;

  int GetChannel() const { return m_channel; }
  // The level typed into its edit.
  unsigned GetLevelValue() const;

 protected:
  CUartView();

  void DoDataExchange(CDataExchange* pDX) override;
  // Once per page: the identifier's character set and the group caption.
  void PrepareControls();

  void OnBnClickedChkUartUse();
  void OnEnKillfocusEdUartImask();
  void OnEnChangeEdUartImask();
  void OnBnClickedChkFifo();
  // The buffer and flow-control edits are read only on apply.
  void OnEnKillfocusNumber() {}

  CTZ2kDocument* GetTZ2kDocument() const;
  // The channel's control map (the shared empty one for a channel the
  // settings lack); null while the document has no settings.
  ORMEL::CQRINOrmelUIContainer* GetControlMap() const;
  // The channel's record, or null when the configuration has none.
  CUart* GetRecord() const;

  int m_channel = 0;
  CStatic m_group;
  CButton m_use;
  CKOVMaskedEdit m_id;
  CEdit m_level;
  CSpinButtonCtrl m_levelSpin;
  CEdit m_txBuffer;
  CSpinButtonCtrl m_txBufferSpin;
  CEdit m_rxBuffer;
  CSpinButtonCtrl m_rxBufferSpin;
  CEdit m_xoff;
  CSpinButtonCtrl m_xoffSpin;
  CEdit m_xon;
  CSpinButtonCtrl m_xonSpin;
  // Bound only where the chip's channels have a clock.
  CEdit m_clock;
  CSpinButtonCtrl m_clockSpin;
  CComboBox m_rxTrigger;
  CComboBox m_txTrigger;
  CButton m_fifo;

  DECLARE_MESSAGE_MAP()
};
