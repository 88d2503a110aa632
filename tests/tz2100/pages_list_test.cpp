// The TZ2100 page list: which pages, in which order, with which captions,
// images and context indexes.
#include "cpubase/core_page_view.h"
#include "pages/gpio_view.h"
#include "pages/intc_view.h"
#include "pages/timer_view.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

using namespace tz2100;

namespace {

// One page as the tests compare it. The kind comes from the view's class, not from the caption.
struct Listed {
  std::string kind;
  std::string caption;
  int image;
  int selectedImage;
  int index;  // core or channel; -1 for the others
  bool operator==(const Listed& o) const {
    return kind == o.kind && caption == o.caption && image == o.image && selectedImage == o.selectedImage &&
           index == o.index;
  }
};

// gtest prints a mismatch through this, for example uart 'UART1' 2/2 #1.
std::ostream& operator<<(std::ostream& out, const Listed& l) {
  return out << l.kind << " '" << l.caption << "' " << l.image << "/" << l.selectedImage << " #" << l.index;
}

class PageListTest : public Tz2100PagesTest {
 protected:
  std::vector<Listed> Listing() {
    std::vector<Listed> listing;
    for (const QRINpFormEntry& entry : Manager().GetEntries()) {
      // A view of none of the classes below keeps "?" and -1, so an unexpected page breaks the
      // comparison instead of being passed over.
      Listed l{"?", entry.caption.str(), entry.image, entry.selectedImage, -1};
      if (auto* core = dynamic_cast<CCortexARView*>(entry.view)) {
        l.kind = "core";
        l.index = core->GetCoreIndex();
      } else if (dynamic_cast<CA9IntcView*>(entry.view)) {
        l.kind = "intc";
      } else if (dynamic_cast<CTimerView*>(entry.view)) {
        l.kind = "timer";
      } else if (auto* uart = dynamic_cast<CUartView*>(entry.view)) {
        l.kind = "uart";
        l.index = uart->GetChannel();
      } else if (dynamic_cast<CGPIOView*>(entry.view)) {
        l.kind = "gpio";
      }
      // Checked on the way, so a test that lists the pages also proves them bound to the plugin's
      // document.
      EXPECT_EQ(entry.view->GetQRINpDocument(), plugin->m_document) << l;
      listing.push_back(l);
    }
    return listing;
  }
};

TEST_F(PageListTest, CoresThenControllerTimerUartsAndGpio) {
  NewProject();
  EXPECT_EQ(Listing(), (std::vector<Listed>{{"core", "Cortex-A9 Core0", 0, 0, 0},
                                            {"core", "Cortex-A9 Core1", 0, 0, 1},
                                            {"intc", "割込みコントローラ", 0, 0, -1},
                                            {"timer", "周期タイマ", 7, 7, -1},
                                            {"uart", "UART0", 2, 2, 0},
                                            {"uart", "UART1", 2, 2, 1},
                                            {"uart", "UART2", 2, 2, 2},
                                            {"uart", "UART3", 2, 2, 3},
                                            {"gpio", "GPIO Port", 3, 3, -1}}));
}

TEST_F(PageListTest, TheUartCountAndTheCoresOfTheSettingsDecide) {
  // The count 3 leaves out UART3, and the core's caption takes its name from the settings: 2 cores
  // + controller + timer + 3 UARTs + GPIO = 8.
  BuildWithSample({{R"(uart="4")", R"(uart="3")"}, {R"(CoreName="Core1")", R"(CoreName="Second")"}});
  const auto listing = Listing();
  ASSERT_EQ(listing.size(), 8u);
  EXPECT_EQ(listing[1].caption, "Cortex-A9 Second");
  EXPECT_EQ(listing[6].caption, "UART2");
  EXPECT_EQ(listing[7].kind, "gpio");
}

TEST_F(PageListTest, WithoutCoresAndUartsOnlyTheControllerTimerAndGpioPages) {
  std::string settings = ReadFile(config + "/Vorel/Cpu/TZ2100/TZ2100.ormel.xml");
  // Cuts from the start of MPCore up to the start of INTC, which leaves INTC whole. This needs
  // MPCore to come first in the settings, or to - from would wrap.
  const size_t from = settings.find("<Category name=\"MPCore\"");
  const size_t to = settings.find("<Category name=\"INTC\"");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  settings.erase(from, to - from);
  // Removes the attribute instead of setting it to 0: a missing count means no UART pages.
  ASSERT_TRUE(ApplyEdits(settings, {{R"(uart="4" )", ""}}));
  folder.Write("TZ2100_gpio.ormel.xml", ReadFile(config + "/Vorel/Cpu/TZ2100/TZ2100_gpio.ormel.xml"));
  BuildWith(settings);
  std::vector<std::string> kinds;
  for (const Listed& l : Listing()) kinds.push_back(l.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"intc", "timer", "gpio"}));
}

TEST_F(PageListTest, EveryBuildAppendsAFullSet) {
  NewProject();
  // A second build without clearing: 9 + 9 = 18 pages, the new set starting at index 9 and ending
  // at 17.
  ASSERT_TRUE(plugin->BuildPages());
  const auto listing = Listing();
  ASSERT_EQ(listing.size(), 18u);
  EXPECT_EQ(listing[9].caption, "Cortex-A9 Core0");
  EXPECT_EQ(listing[17].kind, "gpio");
}

TEST_F(PageListTest, FinishDestroysEveryPage) {
  NewProject();
  std::vector<HWND> windows;
  // The handles are copied first, since the views cannot be asked for them once Finish() has
  // destroyed them.
  for (const QRINpFormEntry& entry : Manager().GetEntries()) windows.push_back(entry.view->GetSafeHwnd());
  // As the finish entry does: the object goes with its pages.
  plugin->Finish();
  // Both globals still point to the object that has gone, so they are cleared before anything can
  // follow them.
  thePlugin = theCurrentPlugin = nullptr;
  for (HWND window : windows) EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
