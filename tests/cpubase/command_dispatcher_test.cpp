/*
 * Drives the plug-in through its one entry point, Command, and checks the answer, what is written
 * to the caller's memory and what is passed on to the host. The meaning of the second argument
 * depends on the command code: a fixed selector, a buffer size or a page index. CommandTest starts
 * the plug-in and then creates a project, which is what brings the pages into being;
 * PageCommandTest builds on it to look at their windows. The last test uses PluginFixture
 * directly, to stay at the point where no page exists.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cpubase/cpu_plugin_base.h"
#include "framework/plugin_file.h"
#include "support/plugin_fixture.h"

namespace pelktest {
namespace {

class CommandTest : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    plugin->NewProject(0);
    // Drops whatever the start and the new project sent, so that a test counts only the messages
    // it causes itself.
    frame.messages.clear();
  }
};

TEST_F(CommandTest, ParameterQueriesNeedArgumentTwo) {
  int32_t value = -1;
  QRINpParamQuery query{"CFG_INTNOMAX", QRINP_PARAM_INT, 0, 0, &value, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 1, &query), 0);
  // A wrong argument is refused before the query is touched, so the value keeps its starting -1.
  EXPECT_EQ(value, -1);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, &query), 1);
  EXPECT_EQ(value, 191);
  // A key the chip does not know goes on to the host, which answers 0 here.
  QRINpParamQuery unknown{"CFG_NOT_THERE", QRINP_PARAM_INT, 0, 0, &value, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, &unknown), 0);
  // Only the unknown key went to the host. The refused call and the key answered by the chip sent
  // nothing.
  ASSERT_EQ(frame.Of(QRINP_MSG_GET_PARAM).size(), 1u);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PARAM, 2, nullptr), 0);
}

TEST_F(CommandTest, PeripheralQueriesAnswerTheDocument) {
  int32_t value = 77;
  QRINpPeriphQuery query{"CFG_PERIPH", 0, 0, QRINP_PERIPH_COUNT, &value, nullptr, "uart"};
  // The count comes back as the answer itself, and the value pointer in the query is left
  // unwritten, which is why 77 survives.
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 2, &query), 5);
  EXPECT_EQ(value, 77);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 3, &query), 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_PERIPH, 0, &query), 0);
}

TEST_F(CommandTest, InitialProjectIsCutToTheBuffer) {
  const std::string full = std::string(GetPluginDirectory().GetString()) + "/init/tc1_evb.pkx";
  struct Case {
    unsigned argument;
    std::string written;  // the buffer's text afterwards
  };
  // A buffer of n bytes receives at most n - 2 bytes of text and a terminator: 10 leaves room for
  // 8, and one byte less than full.size() + 2 costs the last character. Size 2 gives an empty
  // text; sizes 1 and 0 write nothing at all, though the answer is still 1.
  const Case cases[] = {{512, full},
                        {static_cast<unsigned>(full.size() + 2), full},
                        {static_cast<unsigned>(full.size() + 1), full.substr(0, full.size() - 1)},
                        {10, full.substr(0, 8)},
                        {2, ""},
                        {1, "untouched"},
                        {0, "untouched"}};
  for (const Case& c : cases) {
    char buffer[600];
    // The filling exposes a missing terminator, since the text read back would run on into the
    // x's. The word copied over it then shows whether the command wrote anything.
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, "untouched");
    EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, c.argument, buffer), 1) << c.argument;
    EXPECT_EQ(std::string(buffer), c.written) << c.argument;
  }
  // With the target "-" there is no initial project to give: the answer is 0 and the buffer stays
  // as it was.
  StartPlugin("TC1", "-");
  char buffer[64] = "untouched";
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, sizeof buffer, buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
}

TEST_F(CommandTest, InitialProjectIsCutBeforeAMultibyteCharacter) {
  // "init/" and three characters of three bytes each.
  const std::string name = "init/\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.pkx";
  // Replaces the chip list, so it has to be written before the plug-in is started again to read
  // it.
  dir.Write("cfg/chips.xml",
            "<chips><chip name=\"TC1\" ormel_file=\"tc1.ormel.xml\"><targets>"
            "<target name=\"J\" init-project=\"" +
                name + "\"/></targets></chip></chips>");
  StartPlugin("TC1", "J");
  const std::string folder = std::string(GetPluginDirectory().GetString()) + "/init/";
  const std::string full = std::string(GetPluginDirectory().GetString()) + "/" + name;
  struct Case {
    size_t room;  // bytes of text the buffer holds: its size minus two
    std::string written;
  };
  // With 1 or 2 bytes left after the folder, the first three-byte character does not fit and is
  // dropped whole; with 3 it fits. With 5 the second one would be split, so the text still ends
  // after the first.
  const Case cases[] = {
      {folder.size(), folder},
      {folder.size() + 1, folder},
      {folder.size() + 2, folder},
      {folder.size() + 3, folder + "\xE6\x97\xA5"},
      {folder.size() + 5, folder + "\xE6\x97\xA5"},
      {full.size(), full},
  };
  for (const Case& c : cases) {
    char buffer[600];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(plugin->Command(QRINP_CMD_GET_INIT_PROJECT, static_cast<unsigned>(c.room + 2), buffer), 1);
    EXPECT_EQ(std::string(buffer), c.written) << c.room;
  }
}

TEST_F(CommandTest, FixedAnswers) {
  int32_t count = -1;
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_ITEM_COUNT, 0, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_NOOP, 0, nullptr), 1);
  // These codes answer 0 even with argument 2, which the queries accept, and a valid pointer.
  const unsigned unlisted[] = {0x800B, 0x800F, 0x8100, 0x8108, 0x810F, 0x8111, 0};
  for (unsigned code : unlisted) EXPECT_EQ(plugin->Command(code, 2, &count), 0) << std::hex << code;
}

}  // namespace
}  // namespace pelktest

namespace pelktest {
namespace {

class PageCommandTest : public CommandTest {
 protected:
  // Gets a page's window through the form information command. The caption buffer is needed
  // because the command writes up to 254 bytes and a terminator there; if the command fails, the
  // window stays null.
  HWND PageWindow(unsigned index) {
    char caption[256] = {};
    QRINpFormInfo info{nullptr, caption, 0, 0, 0};
    EXPECT_EQ(plugin->Command(QRINP_CMD_GET_FORM_INFO, index, &info), 1);
    return info.window;
  }
  int PartValue() const { return Document()->Configs()->partValue; }
};

TEST_F(PageCommandTest, CountAndInformation) {
  int32_t count = -1;
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_FORM_COUNT, 0, &count), 1);
  EXPECT_EQ(count, 3);

  char caption[300];
  std::memset(caption, 'x', sizeof caption);
  QRINpFormInfo info{nullptr, caption, -5, -5, 5};
  ASSERT_EQ(plugin->Command(QRINP_CMD_GET_FORM_INFO, 1, &info), 1);
  EXPECT_STREQ(caption, "Core1");
  EXPECT_TRUE(::IsWindow(info.window));
  EXPECT_EQ(info.image, 1);
  EXPECT_EQ(info.selectedImage, 2);
  // The 5 set beforehand is overwritten, so the caller cannot pass anything in through this field.
  EXPECT_EQ(info.extra, -1);

  std::memset(caption, 'x', sizeof caption);
  ASSERT_EQ(plugin->Command(QRINP_CMD_GET_FORM_INFO, 2, &info), 1);
  EXPECT_EQ(std::string(caption), std::string(254, 'L')) << "cut at 254 characters";
  // The terminator sits at index 254, so index 255 is the first byte the command must leave alone.
  EXPECT_EQ(caption[255], 'x');
  EXPECT_EQ(info.image, 7);

  QRINpFormInfo untouched{nullptr, caption, 42, 43, 44};
  // Index 3 is one past the last page; a refused request leaves every field checked here as the
  // caller set it.
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_FORM_INFO, 3, &untouched), 0);
  EXPECT_EQ(untouched.image, 42);
  EXPECT_EQ(untouched.window, nullptr);

  // A caption is cut before a multibyte character that would not fit whole.
  const struct {
    std::string caption;
    std::string written;
  } cuts[] = {
      {std::string(253, 'a') + "\xC3\xA9" + "z", std::string(253, 'a')},
      {std::string(251, 'a') + "\xE3\x81\x82" + "z", std::string(251, 'a') + "\xE3\x81\x82"},  // fits whole
      {std::string(253, 'a') + "\xE3\x81\x82", std::string(253, 'a')},
      {std::string(251, 'a') + "\xF0\x9F\x98\x80" + "z", std::string(251, 'a')},
  };
  // The limit is 254 bytes. 253 and a two-byte character make 255, so the character goes; 251 and
  // three bytes make exactly 254 and stay; 251 and four bytes make 255 and are cut back to 251.
  for (const auto& cut : cuts) {
    const QRINpFormContext context{Document(), 0};
    ASSERT_NE(
        plugin->GetFormManager().AddForm(context, RUNTIME_CLASS(TestChipPage), cut.caption.c_str(), 0, 0),
        nullptr);
    std::memset(caption, 'x', sizeof caption);
    // Each round adds one more page, so the new one is always at the end of the list.
    const unsigned last = static_cast<unsigned>(plugin->GetFormManager().GetFormCount() - 1);
    ASSERT_EQ(plugin->Command(QRINP_CMD_GET_FORM_INFO, last, &info), 1);
    EXPECT_EQ(std::string(caption), cut.written);
    EXPECT_EQ(caption[cut.written.size() + 1], 'x');
  }
}

TEST_F(PageCommandTest, FormCommandReachesThePageView) {
  QRINpCmdMsgArgs args{kTestPageCommand, 0, nullptr, nullptr};
  // The reply tells the pages apart, 101 from page 1 and 100 from page 0, which proves that the
  // index picks the receiver. No page has to be shown first.
  EXPECT_EQ(plugin->Command(QRINP_CMD_FORM_COMMAND, 1, &args), 101);
  EXPECT_EQ(plugin->Command(QRINP_CMD_FORM_COMMAND, 0, &args), 100);
  EXPECT_EQ(plugin->Command(QRINP_CMD_FORM_COMMAND, 3, &args), 0);
  QRINpCmdMsgArgs other{0x1234, 0, nullptr, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_FORM_COMMAND, 1, &other), 0);
}

TEST_F(PageCommandTest, ShowApplyAndHide) {
  const HWND page1 = PageWindow(1);
  // A page that is not shown has the window identifier 0xE901 plus its index. The shown page takes
  // 0xE900, the first pane of an MFC frame, and gets its own number back when hidden.
  EXPECT_EQ(::GetDlgCtrlID(page1), 0xE902);
  EXPECT_EQ(plugin->Command(QRINP_CMD_SHOW_FORM, 1, nullptr), 1);
  EXPECT_TRUE(::IsWindowVisible(page1));
  EXPECT_EQ(::GetDlgCtrlID(page1), 0xE900);

  // Apply works on the page being shown, not on the one its argument would name: the argument is
  // 0, yet page 1 writes its value.
  EXPECT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 1);
  EXPECT_EQ(PartValue(), 1001);

  // A disabled page writes nothing back.
  Document()->Configs()->partValue = 5;
  ::EnableWindow(page1, FALSE);
  EXPECT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 0);
  EXPECT_EQ(PartValue(), 5);
  ::EnableWindow(page1, TRUE);

  // An index past the end still answers 1, so the answer does not tell whether a page was shown.
  EXPECT_EQ(plugin->Command(QRINP_CMD_SHOW_FORM, 3, nullptr), 1);  // beyond the list: nothing
  EXPECT_TRUE(::IsWindowVisible(page1));

  EXPECT_EQ(plugin->Command(QRINP_CMD_HIDE_FORM, 0, nullptr), 1);
  EXPECT_FALSE(::IsWindowVisible(page1));
  EXPECT_EQ(::GetDlgCtrlID(page1), 0xE902);
}

TEST_F(PageCommandTest, HideWithoutAnActiveViewAnswersOne) {
  // Both conditions are checked first, so that the answer 1 below comes from there being no active
  // view and not from a manager without a frame.
  ASSERT_EQ(plugin->GetFormManager().GetFrame(), &frame);
  ASSERT_EQ(frame.GetActiveView(), nullptr) << "no page has been shown";
  EXPECT_EQ(plugin->Command(QRINP_CMD_HIDE_FORM, 0, nullptr), 1);
  // The identifiers are still 0xE901 to 0xE903, so hiding with nothing shown renumbered no page.
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_EQ(::GetDlgCtrlID(PageWindow(i)), static_cast<int>(0xE901 + i)) << i;
}

TEST_F(PageCommandTest, FinishDestroysThePages) {
  // The handles are fetched while the plug-in is running, because the pages can no longer be asked
  // for once it has finished.
  const HWND page0 = PageWindow(0);
  const HWND page2 = PageWindow(2);
  ASSERT_TRUE(::IsWindow(page0));
  FinishPlugin();
  EXPECT_FALSE(::IsWindow(page0));
  EXPECT_FALSE(::IsWindow(page2));
}

// Starting the plug-in creates no pages; that takes a new project, which this test leaves out.
// Apply and the form command then have no page to reach and answer 0, while showing a page answers
// 1 as it does for any index past the end.
TEST_F(PluginFixture, PageCommandsBeforeAnyPage) {
  StartPlugin();
  int32_t count = -1;
  EXPECT_EQ(plugin->Command(QRINP_CMD_GET_FORM_COUNT, 0, &count), 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr), 0);
  QRINpCmdMsgArgs args{kTestPageCommand, 0, nullptr, nullptr};
  EXPECT_EQ(plugin->Command(QRINP_CMD_FORM_COMMAND, 0, &args), 0);
  EXPECT_EQ(plugin->Command(QRINP_CMD_SHOW_FORM, 0, nullptr), 1);
}

}  // namespace
}  // namespace pelktest
