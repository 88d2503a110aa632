#include "plugin_tz2100.h"

#include "tz2k_document.h"

namespace tz2100 {

CPelkVrlCpuTZ2100::CPelkVrlCpuTZ2100() {
  m_identifier = kIdentifier;
  m_document = new CTZ2kDocument();
  m_document->CreateModel();
}

CPelkVrlCpuTZ2100::~CPelkVrlCpuTZ2100() { DeleteDocument(); }

void CPelkVrlCpuTZ2100::CreateDocument() {
  m_document = new CTZ2kDocument();
  m_document->CreateModel();
}

void CPelkVrlCpuTZ2100::DeleteDocument() {
  delete m_document;
  // With null here, a later call from the destructor deletes nothing.
  m_document = nullptr;
}

}  // namespace tz2100
