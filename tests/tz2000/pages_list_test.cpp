// The TZ2000 page list: the cores, then the interrupt controller, the
// private timer and the UARTs.
#include "cpubase/core_page_view.h"
#include "intc_view.h"
#include "pages/ptimer_view.h"
#include "pages/uart_view.h"
#include "pages_fixture.h"

using namespace tz2000;

namespace {

// One page reduced to plain values, so that the whole list can be compared at once.
struct Listed {
  std::string kind;
  std::string caption;
  int image;
  int index;
  bool operator==(const Listed& o) const {
    return kind == o.kind && caption == o.caption && image == o.image && index == o.index;
  }
};

// GoogleTest prints entries through this operator when the lists differ; without it the output
// would be raw bytes.
std::ostream& operator<<(std::ostream& out, const Listed& l) {
  return out << l.kind << " '" << l.caption << "' " << l.image << " #" << l.index;
}

class Tz2000PagesListTest : public Tz2000PagesTest {
 protected:
  // The kind comes from the view's real type, not from its caption. A view of another type keeps
  // "?", which fails the comparison, and pages that are neither core nor UART keep index -1.
  std::vector<Listed> Listing() {
    std::vector<Listed> listing;
    for (const QRINpFormEntry& entry : Manager().GetEntries()) {
      Listed l{"?", entry.caption.str(), entry.image, -1};
      // The tree shows the same picture whether the page is selected or not.
      EXPECT_EQ(entry.image, entry.selectedImage);
      if (auto* core = dynamic_cast<CCortexARView*>(entry.view)) {
        l.kind = "core";
        l.index = core->GetCoreIndex();
      } else if (dynamic_cast<CA9IntcView*>(entry.view)) {
        l.kind = "intc";
      } else if (dynamic_cast<CA9PTimerView*>(entry.view)) {
        l.kind = "ptimer";
      } else if (auto* uart = dynamic_cast<CUartView*>(entry.view)) {
        l.kind = "uart";
        l.index = uart->GetChannel();
      }
      listing.push_back(l);
    }
    return listing;
  }
};

}  // namespace

TEST_F(Tz2000PagesListTest, CoresThenControllerPrivateTimerAndUarts) {
  NewProject();
  // Compares order as well as content: a page that is missing, added or moved fails the test.
  EXPECT_EQ(Listing(), (std::vector<Listed>{{"core", "Cortex-A9 Core0", 0, 0},
                                            {"core", "Cortex-A9 Core1", 0, 1},
                                            {"intc", "割込みコントローラ", 0, -1},
                                            {"ptimer", "周期タイマ", 7, -1},
                                            {"uart", "UART0", 2, 0},
                                            {"uart", "UART1", 2, 1},
                                            {"uart", "UART2", 2, 2},
                                            {"uart", "UART3", 2, 3}}));
}
