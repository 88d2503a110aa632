// Where the benchmarks find the ready tree and the sample data, and the
// scratch folder they write into.
#pragma once

#include <string>

namespace pelkbench {

std::string TreeDir();
std::string ConfigDir();
std::string PluginDir();
// The chip's settings file and plug-in description file in the ready tree.
std::string ChipSettingsPath(const std::string& chip);
std::string ChipDescriptionPath(const std::string& chip);
// The TZ2100's, which most benchmarks measure.
std::string SampleSettingsPath();
std::string SampleDescriptionPath();

// A folder of this process's own under the temporary folder, removed at exit.
const std::string& ScratchDir();

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace pelkbench
