// The chip plug-in that P3's queries go to: each benchmark executable
// measures one chip library (the two share class names, so one process
// holds one of them).
#pragma once

namespace pelkbench {

// Starts the executable's chip plug-in on first use and brings its sample
// settings back; throws when that fails.
void PrepareQueryPlugin();

}  // namespace pelkbench
