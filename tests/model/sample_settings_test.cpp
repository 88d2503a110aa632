// The shipped TZ2100 settings file, read the way the chip layer reads it.
#include <gtest/gtest.h>

#include <string>

#include "model/cpu/cpu_cortex_a.h"
#include "model/ormel/chip_dual.h"
#include "model/ormel/combo_box.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/mpcore.h"
#include "model/ormel/settings.h"
#include "model/ormel/spin_box.h"
#include "model/ormel/vrl_intc.h"
#include "model/ormel/vrl_timer.h"
#include "model/ormel/vrl_uart.h"
#include "text/utf8_text.h"

using namespace ORMEL;

namespace {

// Records both halves of the file: the one chip entry as a member, and the categories as children,
// four of them with a type chosen by name so that Category can cast to it later.
class SampleSettings : public CQRINOrmelSettings {
 public:
  void Clear() override {
    // The base class cannot know of this member, so it is emptied here; otherwise a later load
    // would parse on top of the previous chip's data.
    chip.Clear();
    CQRINOrmelSettings::Clear();
  }
  void Parse(const Node& node, CQRINOrmelElement* parent) override {
    CQRINOrmelSettings::Parse(node, parent);
    // get_child throws when the path is missing, so a file needs both a chips and a Configurations
    // section to get through this method. Chips with another name are passed over.
    for (const Node& entry : node.second.get_child("chips"))
      if (entry.first == "chip" && entry.second.get<std::string>("<xmlattr>.name", "") == "TZ2100")
        chip.Parse(entry, this);
    for (const Node& child : node.second.get_child("Configurations")) {
      const std::string name = child.second.get<std::string>("<xmlattr>.name", "");
      // A property tree lists attributes and other elements among the children too, so the tag is
      // tested before the name decides the type.
      if (child.first != "Category") continue;
      if (name == "MPCore")
        ParseAndAdopt(new CQRINOrmelMPCore(), child);
      else if (name == "INTC")
        ParseAndAdopt(new CQRINOrmelVrlINTC(), child);
      else if (name == "Timer")
        ParseAndAdopt(new CQRINOrmelVrlTimer(), child);
      else if (name == "UART")
        ParseAndAdopt(new CQRINOrmelVrlUart(), child);
      else
        ParseChildThroughFactory(child);
    }
  }
  // Null means either that no child has this name or that the child has another type; the callers
  // below assert against null before they use the result.
  template <typename T>
  T* Category(const char* name) const {
    return dynamic_cast<T*>(FindChild(name));
  }
  CQRINOrmelChipDual chip;
};

const std::string kSampleFile =
    std::string(PELK_SOURCE_DIR) + "/data/TZ2100/cfg/Vorel/Cpu/TZ2100/TZ2100.ormel.xml";

}  // namespace

TEST(SampleSettings, EveryCategoryReads) {
  SampleSettings settings;
  ASSERT_TRUE(settings.LoadFile(kSampleFile.c_str()));
  EXPECT_FALSE(settings.GetName().IsEmpty());
  EXPECT_EQ(settings.chip.GetName(), "TZ2100");
  EXPECT_GT(settings.chip.peripherals.count("uart"), 0u);
  EXPECT_FALSE(settings.chip.port.IsEmpty());
  EXPECT_FALSE(settings.chip.cores.empty());

  auto* mpcore = settings.Category<CQRINOrmelMPCore>("MPCore");
  ASSERT_NE(mpcore, nullptr);
  ASSERT_GT(mpcore->GetCoreCount(), 0);
  for (int i = 0; i < mpcore->GetCoreCount(); ++i) {
    CQRINOrmelCortexA* core = mpcore->GetCore(i);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetControlMap().GetCount(), 3u) << i;
    const CPU::Vorel::CQRINCpuCortexA record(*core);
    const CQRINOrmelSpinBox* intno = core->GetControlMap().Find("IDC_ED_INTNO")->AsSpinBox();
    EXPECT_EQ(record.intnoLower, intno->lower);
    EXPECT_EQ(record.intnoUpper, intno->upper);
    // Ties the two sections together: a core named in the MPCore category must also be among the
    // cores of the chip entry.
    EXPECT_NE(settings.chip.FindCore(core->GetName()), settings.chip.cores.end()) << i;
  }

  auto* intc = settings.Category<CQRINOrmelVrlINTC>("INTC");
  ASSERT_NE(intc, nullptr);
  EXPECT_EQ(intc->GetControlMap().GetCount(), 2u);
  EXPECT_FALSE(intc->driver.init.IsEmpty());

  auto* timer = settings.Category<CQRINOrmelVrlTimer>("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetControlMap().GetCount(), 4u);
  ASSERT_FALSE(timer->isrs.empty());
  EXPECT_EQ(timer->GetIsr(0).id, "ID_ISR_TIM0");
  CQRINOrmelComboBox* channels = timer->GetControlMap().Find("IDC_CB_CH")->AsComboBox();
  ASSERT_NE(channels, nullptr);
  for (const CQRINOrmelComboBox::Item& item : channels->items) {
    EXPECT_FALSE(item.text.IsEmpty());
    // Compares the text with its own ValidUtf8Copy, so an item which that copy would alter fails
    // here.
    EXPECT_EQ(PelkModelText::ValidUtf8Copy(item.text.str()), item.text.str());
  }

  auto* uart = settings.Category<CQRINOrmelVrlUart>("UART");
  ASSERT_NE(uart, nullptr);
  ASSERT_FALSE(uart->channels.empty());
  for (size_t i = 0; i < uart->channels.size(); ++i) {
    const CQRINOrmelVrlUart::Channel* channel = uart->channels[i];
    // Channel numbers must equal their positions, 0 for the first and 1 for the second, with no
    // gaps and no reordering.
    EXPECT_EQ(channel->number, static_cast<int32_t>(i));
    EXPECT_EQ(channel->dev.id, channel->GetUartId());
    EXPECT_EQ(channel->eventFlag.id.Left(7), "ID_FLG_");
  }
}
