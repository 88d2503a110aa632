/*
 * Holds the out-of-line destructor and the Copy that carries the name over.
 */
#include "model/cpu/cpu_core.h"

namespace CPU {

CQRINCpuCore::~CQRINCpuCore() = default;

void CQRINCpuCore::Copy(const CQRINCpuCore& other) { name = other.name; }

}  // namespace CPU
