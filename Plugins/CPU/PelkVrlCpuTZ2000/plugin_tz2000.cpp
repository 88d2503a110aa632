/*
 * Owns the chip document: the constructor and CreateDocument build it with its model.
 */
#include "plugin_tz2000.h"

#include "tz2k_document.h"

namespace tz2000 {

CPelkVrlCpuTZ2000::CPelkVrlCpuTZ2000() {
  m_identifier = kIdentifier;
  m_document = new CTZ2kDocument();
  m_document->CreateModel();
}

CPelkVrlCpuTZ2000::~CPelkVrlCpuTZ2000() { DeleteDocument(); }

void CPelkVrlCpuTZ2000::CreateDocument() {
  m_document = new CTZ2kDocument();
  m_document->CreateModel();
}

void CPelkVrlCpuTZ2000::DeleteDocument() {
  delete m_document;
  // With the pointer null, a second call, such as the destructor's, deletes nothing.
  m_document = nullptr;
}

}  // namespace tz2000
