// A settings file read into the model's element tree: the chip entry and
// every Configurations category through the classes that a chip's settings
// pick by category name, the rest through the element factory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/cpu/cpu_cortex_a.h"
#include "model/ormel/chip_dual.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/settings.h"
#include "model/ormel/vrl_intc.h"
#include "model/ormel/vrl_timer.h"
#include "model/ormel/vrl_uart.h"
#include "support/fuzz_input.h"
#include "support/tree_walk.h"

namespace {

using namespace ORMEL;

class EveryCategorySettings : public CQRINOrmelSettings {
 public:
  ~EveryCategorySettings() override { chip.Clear(); }
  void Clear() override {
    chip.Clear();
    CQRINOrmelSettings::Clear();
  }
  void Parse(const Node& node, CQRINOrmelElement* parent) override {
    CQRINOrmelSettings::Parse(node, parent);
    // A broken section ends the reading, as in a chip's settings; what was
    // read before it stays.
    try {
      if (const auto chips = node.second.get_child_optional("chips")) {
        for (const Node& entry : *chips) {
          if (entry.first == "chip") chip.Parse(entry, this);
        }
      }
      if (const auto configurations = node.second.get_child_optional("Configurations")) {
        for (const Node& child : *configurations) ParseCategory(child);
      }
    } catch (const std::exception&) {
    }
  }

  CQRINOrmelChipDual chip;

 private:
  void ParseCategory(const Node& child) {
    const std::string name = child.second.get<std::string>("<xmlattr>.name", "");
    if (child.first != "Category") {
      ParseChildThroughFactory(child);
    } else if (name == "MPCore") {
      ParseAndAdopt(new CQRINOrmelMPCore(), child);
    } else if (name == "INTC") {
      ParseAndAdopt(new CQRINOrmelVrlINTC(), child);
    } else if (name == "Timer") {
      ParseAndAdopt(new CQRINOrmelVrlTimer(), child);
    } else if (name == "UART") {
      ParseAndAdopt(new CQRINOrmelVrlUart(), child);
    } else {
      ParseChildThroughFactory(child);
    }
  }
};

// What the chip layer asks of the categories once the file is read.
void UseCategories(EveryCategorySettings& settings) {
  if (auto* mpcore = dynamic_cast<CQRINOrmelMPCore*>(settings.FindChild("MPCore"))) {
    for (int i = 0; i < mpcore->GetCoreCount(); ++i) {
      CQRINOrmelCortexA* core = mpcore->GetCore(i);
      if (!core) __builtin_trap();  // the count is the run of cores from Core0 on
      const CPU::Vorel::CQRINCpuCortexA record(*core);
      (void)settings.chip.FindCore(core->GetName());
    }
  }
  if (auto* timer = dynamic_cast<CQRINOrmelVrlTimer*>(settings.FindChild("Timer"))) {
    for (int32_t channel = 0; channel < static_cast<int32_t>(timer->isrs.size()) + 1; ++channel) {
      (void)timer->GetIsr(channel);
    }
  }
  if (auto* uart = dynamic_cast<CQRINOrmelVrlUart*>(settings.FindChild("UART"))) {
    for (const CQRINOrmelVrlUart::Channel* channel : uart->channels) {
      if (!channel) __builtin_trap();
      (void)channel->GetUartId();
      (void)channel->GetUartReg();
    }
  }
  for (const auto& target : settings.chip.targets) (void)settings.chip.GetTarget(target.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelkfuzz::QuietMessageBoxes();
  const std::string path = pelkfuzz::WriteInput(data, size, "chip.ormel.xml");
  EveryCategorySettings settings;
  if (!settings.LoadFile(path.c_str())) return 0;
  pelkfuzz::WalkTree(settings);
  UseCategories(settings);
  // A second read of the same file into the same root gives the same tree.
  const size_t elements = pelkfuzz::WalkTree(settings);
  if (!settings.LoadFile(path.c_str()) || pelkfuzz::WalkTree(settings) != elements) __builtin_trap();
  return 0;
}
