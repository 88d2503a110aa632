// The page of one UART channel: use, device identifier, interrupt level,
// buffer sizes, flow-control levels and FIFO triggers (CUartView), and where
// the chip's channels have an input clock, the clock too (CUartClockView,
// which UartPageClass picks by the chip's traits). Keeps the host's device,
// event flag and interrupt service routines of the channel in step with its
// use check box and level.
#pragma once

#include "afx/afxwin.h"
#include "chip_traits.h"
#include "framework/gui/form_view.h"
#include "framework/gui/masked_edit.h"
#include "model/ormel/ui_container.h"
#include "uart_record.h"

class IChipDocument;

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

  // The document's chip interface, or null.
  const IChipDocument* GetChip() const;
  // Whether the channel is used as the page shows it: the use box's
  // description enables it and the box is checked.
  bool IsUsedOnPage(const ORMEL::CQRINOrmelUIContainer* map) const;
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
  CComboBox m_rxTrigger;
  CComboBox m_txTrigger;
  CButton m_fifo;

  DECLARE_MESSAGE_MAP()
};

// The page of a UART channel with an input clock: the clock edit and its
// up-down after the XON level, all 64 bits shown and read back, enabled as
// the other number edits are.
class CUartClockView : public CUartView {
  DECLARE_DYNCREATE(CUartClockView)

 public:
  void SaveToConfigs() override;
  void LoadFromConfigs() override;
  void InitControls() override;
  void UpdateControlStates() override;

 protected:
  CUartClockView() = default;

  void DoDataExchange(CDataExchange* pDX) override;

  CEdit m_clock;
  CSpinButtonCtrl m_clockSpin;

  DECLARE_MESSAGE_MAP()
};

// The page class of a UART channel of the chip.
CRuntimeClass* UartPageClass(const ChipTraits& chip);
