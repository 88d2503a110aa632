// A Category without a name inside MPCore or UART: that category is dropped
// and the Configurations section is read no further, while what came before
// stays and the generation lists are still read. Compiled into each chip's
// test suite (chip_pages_fixture.h names the chip).
#include <gtest/gtest.h>

#include <string>

#include "chip_pages_fixture.h"

namespace {

const std::string kChip = kChipUnderTest;

class NamelessCategory : public ChipPagesTest {
 protected:
  bool Load(const std::string& configurations) {
    return LoadSettingsText(
        SettingsXml("<chip name='" + kChip + "'><peripheral uart='2'/></chip>", configurations,
                    "<Common><ScriptFiles><file>common.c.lua</file></ScriptFiles></Common>"));
  }
  bool CommonListRead() {
    return Settings().commonSet.scriptFiles.size() == 1 &&
           Settings().commonSet.scriptFiles[0] == "common.c.lua";
  }
};

const char kUart[] = "<Category name='UART'><Category name='UART0'/></Category>";
const char kMPCore[] = "<Category name='MPCore'><Category name='Core0'/></Category>";

TEST_F(NamelessCategory, InsideMPCoreEndsTheSection) {
  ASSERT_TRUE(
      Load("<Category name='INTC'/><Category name='MPCore'><Category name='Core0'/><Category CoreID='1'/>"
           "</Category>" +
           std::string(kUart)));
  EXPECT_NE(Settings().GetIntcCategory(), nullptr);
  EXPECT_EQ(Settings().GetMPCore(), nullptr);
  EXPECT_EQ(Settings().GetUartCategory(), nullptr) << "read after the nameless category";
  EXPECT_TRUE(Configs().cores.empty());
  EXPECT_TRUE(CommonListRead());

  // The same section with the name: every category is read.
  ASSERT_TRUE(Load("<Category name='INTC'/>" + std::string(kMPCore) + kUart));
  EXPECT_NE(Settings().GetMPCore(), nullptr);
  EXPECT_NE(Settings().GetUartCategory(), nullptr);
}

TEST_F(NamelessCategory, InsideUartEndsTheSection) {
  ASSERT_TRUE(
      Load(std::string(kMPCore) +
           "<Category name='UART'><Category name='UART0'/><Category/></Category><Category name='INTC'/>"));
  ASSERT_NE(Settings().GetMPCore(), nullptr);
  EXPECT_EQ(Settings().GetMPCore()->GetCoreCount(), 1);
  EXPECT_EQ(Settings().GetUartCategory(), nullptr);
  EXPECT_EQ(Settings().GetIntcCategory(), nullptr) << "read after the nameless category";
  EXPECT_TRUE(CommonListRead());

  ASSERT_TRUE(Load(std::string(kMPCore) + kUart + "<Category name='INTC'/>"));
  EXPECT_NE(Settings().GetUartCategory(), nullptr);
  EXPECT_NE(Settings().GetIntcCategory(), nullptr);
}

}  // namespace
