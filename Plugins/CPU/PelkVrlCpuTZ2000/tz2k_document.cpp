#include "tz2k_document.h"

CTZ2kDocument::~CTZ2kDocument() = default;

int CTZ2kDocument::GetCpuParam(const char* name, int type, int index, int reserved, void* value) {
  // The layer answers every CPU key of this chip.
  return CA9Document::GetCpuParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}

int CTZ2kDocument::GetExtraParam(const char* name, int type, int index, int reserved, void* value) {
  return CA9Document::GetExtraParam(name, type, index, reserved, value) == 1 ? 1 : 0;
}
