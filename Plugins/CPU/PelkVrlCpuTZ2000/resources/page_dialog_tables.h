// The pages' dialog templates of one language, built from the shared layout.
#pragma once

#include <cstddef>

#include "win/resources.h"

// Defined once per module by its language's dialog file.
extern const PelkDialogTemplate* const kTz2000PageDialogs;
extern const size_t kTz2000PageDialogCount;
