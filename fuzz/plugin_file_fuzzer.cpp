// The plug-in description file, read by the CPU variant with the host's
// folders set so that every path macro can expand.
#include <cstddef>
#include <cstdint>

#include "framework/plugin_file.h"
#include "support/fuzz_input.h"
#include "support/host_folders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  pelkfuzz::InstallHostFolders("/host", "/host/Config");
  const std::string path = pelkfuzz::WriteInput(data, size, "PelkVrlCpu.xml");
  CQRINpPluginFileCpu file;
  CString error;
  if (!file.Load(path.c_str(), error) && error.IsEmpty()) __builtin_trap();  // a failure must say why
  return 0;
}
