// A Category without a name inside MPCore or UART: that category is dropped
// and the Configurations section is read no further, while what came before
// stays and the generation lists are still read. Run for each chip (chips_under_test.h).
#include <gtest/gtest.h>

#include <string>

#include "chips_under_test.h"

namespace {

template <typename Chip>
class NamelessCategory : public ChipPagesTestOf<Chip> {
 protected:
  bool Load(const std::string& configurations) {
    return this->LoadSettingsText(
        SettingsXml("<chip name='" + std::string(Chip::kName) + "'><peripheral uart='2'/></chip>",
                    configurations, "<Common><ScriptFiles><file>common.c.lua</file></ScriptFiles></Common>"));
  }
  bool CommonListRead() {
    return this->Settings().commonSet.scriptFiles.size() == 1 &&
           this->Settings().commonSet.scriptFiles[0] == "common.c.lua";
  }
};
TYPED_TEST_SUITE(NamelessCategory, ChipsUnderTest, ChipNames);

const char kUart[] = "<Category name='UART'><Category name='UART0'/></Category>";
const char kMPCore[] = "<Category name='MPCore'><Category name='Core0'/></Category>";

TYPED_TEST(NamelessCategory, InsideMPCoreEndsTheSection) {
  ASSERT_TRUE(this->Load(
      "<Category name='INTC'/><Category name='MPCore'><Category name='Core0'/><Category CoreID='1'/>"
      "</Category>" +
      std::string(kUart)));
  EXPECT_NE(this->Settings().GetIntcCategory(), nullptr);
  EXPECT_EQ(this->Settings().GetMPCore(), nullptr);
  EXPECT_EQ(this->Settings().GetUartCategory(), nullptr) << "read after the nameless category";
  EXPECT_TRUE(this->Configs().cores.empty());
  EXPECT_TRUE(this->CommonListRead());

  // The same section with the name: every category is read.
  ASSERT_TRUE(this->Load("<Category name='INTC'/>" + std::string(kMPCore) + kUart));
  EXPECT_NE(this->Settings().GetMPCore(), nullptr);
  EXPECT_NE(this->Settings().GetUartCategory(), nullptr);
}

TYPED_TEST(NamelessCategory, InsideUartEndsTheSection) {
  ASSERT_TRUE(this->Load(
      std::string(kMPCore) +
      "<Category name='UART'><Category name='UART0'/><Category/></Category><Category name='INTC'/>"));
  ASSERT_NE(this->Settings().GetMPCore(), nullptr);
  EXPECT_EQ(this->Settings().GetMPCore()->GetCoreCount(), 1);
  EXPECT_EQ(this->Settings().GetUartCategory(), nullptr);
  EXPECT_EQ(this->Settings().GetIntcCategory(), nullptr) << "read after the nameless category";
  EXPECT_TRUE(this->CommonListRead());

  ASSERT_TRUE(this->Load(std::string(kMPCore) + kUart + "<Category name='INTC'/>"));
  EXPECT_NE(this->Settings().GetUartCategory(), nullptr);
  EXPECT_NE(this->Settings().GetIntcCategory(), nullptr);
}

}  // namespace
