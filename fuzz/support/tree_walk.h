// Visits every element of a read tree and touches what it holds, so that a
// dangling child, a broken key or a bad text shows up under the sanitizers.
#pragma once

#include "model/ormel/element.h"

namespace pelkfuzz {

// Answers the number of elements below root.
size_t WalkTree(const ORMEL::CQRINOrmelElement& root);

}  // namespace pelkfuzz
