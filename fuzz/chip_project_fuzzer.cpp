// The project file: the CPU element loaded into a chip's configuration
// (built from the chip's shipped settings), then saved in both flavours into
// the host's file. What is saved must load again and save to the same text, so
// that nothing read is lost or changed on the way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/chip_settings.h"
#include "support/fuzz_input.h"
#include "tz2k_configs.h"

using PELK_FUZZ_CHIP_NAMESPACE::CTZ2kConfigs;

namespace {

pelkfuzz::ChipSettings& SampleSettings() {
  static pelkfuzz::ChipSettings* settings = [] {
    auto* loaded = new pelkfuzz::ChipSettings;
    const std::string path = pelkfuzz::SampleSettingsPath();
    if (!loaded->LoadFile(path.c_str()) || !loaded->LoadExtraFile(path.c_str())) __builtin_trap();
    return loaded;
  }();
  return *settings;
}

std::string ReadAll(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

// Saves configs into a copy of hostFile named name; answers the saved text,
// or nothing when the save failed.
bool SaveCopy(CTZ2kConfigs& configs, const std::string& hostFile, const char* name, bool xml,
              std::string& saved) {
  const std::string target = pelkfuzz::WorkPath(name);
  std::filesystem::copy_file(hostFile, target, std::filesystem::copy_options::overwrite_existing);
  const bool ok = xml ? configs.SaveXml(target.c_str(), nullptr) : configs.Save(target.c_str(), nullptr);
  saved = ok ? ReadAll(target) : std::string();
  return ok;
}

void RoundTrip(const std::string& input, const char* first, const char* second, bool xml) {
  CTZ2kConfigs configs(&SampleSettings());
  configs.Init(&SampleSettings());
  if (!configs.Load(input.c_str(), nullptr)) return;
  std::string saved;
  // The host's file read, so it writes back.
  if (!SaveCopy(configs, input, first, xml, saved)) __builtin_trap();

  CTZ2kConfigs again(&SampleSettings());
  again.Init(&SampleSettings());
  if (!again.Load(pelkfuzz::WorkPath(first).c_str(), nullptr)) __builtin_trap();
  std::string resaved;
  if (!SaveCopy(again, pelkfuzz::WorkPath(first), second, xml, resaved)) __builtin_trap();
  if (resaved != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  const std::string input = pelkfuzz::WriteInput(data, size, "project.pkx");
  RoundTrip(input, "saved.pkx", "resaved.pkx", false);
  RoundTrip(input, "saved.xml", "resaved.xml", true);
  return 0;
}
