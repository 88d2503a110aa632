// The modal editor of one exception's handler name. It works on its own
// copy of the record, which the opener takes back after OK.
#pragma once

#include "afx/afxwin.h"
#include "framework/gui/dialog.h"
#include "framework/gui/masked_edit.h"
#include "model/kernel/exc.h"

class CQRINpDocument;

class CCortexARExcEdit : public GUI::CQRINpDialog {
 public:
  // The letters, digits and underscore of a C function name.
  static const char* const kHandlerChars;

  CCortexARExcEdit(CQRINpDocument* document, CWnd* parent);
  ~CCortexARExcEdit() override;

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The record into the edits.
  void LoadFromConfigs() override;
  // The typed handler name, without surrounding white space, into the record.
  void SaveToConfigs() override;

  void SetRecord(const Kernel::Vorel::CQRINExc& record) { m_record = record; }
  const Kernel::Vorel::CQRINExc& GetRecord() const { return m_record; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void SetupNameEdit();

  Kernel::Vorel::CQRINExc m_record;
  CEdit m_number;
  CEdit m_type;
  CKOVMaskedEdit m_handler;
};
