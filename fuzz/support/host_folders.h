// A plug-in object that holds only the host's folders, so that path macros
// expand while a reader runs. It stands in for the chip's plug-in object,
// which the readers reach through thePlugin.
#pragma once

namespace pelkfuzz {

// Makes the object thePlugin (once) with the root and configuration folders.
void InstallHostFolders(const char* rootDir, const char* configDir);

}  // namespace pelkfuzz
