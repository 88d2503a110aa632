/*
 * Runs the test chip inside the test program against a frame that records what the plug-in sends.
 * SetUp makes the frame and the configuration files and registers this program's resources for the
 * plug-in's module; StartPlugin then writes the plug-in description and starts the chip. Tests
 * read the recorded messages afterwards, and TearDown ends the plug-in before it takes its
 * surroundings away.
 */
#include "plugin_fixture.h"

#include "afx/afxdll.h"
#include "framework/module_resource.h"
#include "framework/plugin_entry.h"
#include "model/kernel/exc.h"
#include "win/message_box.h"
#include "win/version.h"

namespace pelktest {

namespace {

// This test program's own resources: the test chip's page template.
const PelkResourceTable kResources{kTestPageDialogs, PELK_COUNT_OF(kTestPageDialogs), nullptr, 0, nullptr, 0};

}  // namespace

// The test chip runs inside this program, so its version strings are this
// program's: a distinct text for each, so that a field given another's shows.
PELK_VERSION_INFO(PELK_VERSION_STRING("041104b0", "ProductName", "Test chip product")
                      PELK_VERSION_STRING("041104b0", "FileVersion", "2.3.4.5")
                          PELK_VERSION_STRING("041104b0", "FileDescription", "Test chip description")
                              PELK_VERSION_STRING("041104b0", "LegalCopyright", "Test chip copyright"));

std::vector<SentMessage> RecordingFrame::Of(UINT code) const {
  std::vector<SentMessage> found;
  for (const SentMessage& m : messages)
    if (m.code == code) found.push_back(m);
  return found;
}

LRESULT RecordingFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  SentMessage sent;
  sent.code = msg;
  sent.wParam = wParam;
  // Only the address is kept. The record may be gone once the message returns, so the text and
  // numbers that tests read are copied in the cases below.
  sent.record = reinterpret_cast<const void*>(lParam);
  switch (msg) {
    case QRINP_MSG_LOG: {
      const auto* record = reinterpret_cast<const QRINpLogRecord*>(lParam);
      sent.text = record->text;
      sent.type = record->kind;
      messages.push_back(sent);
      return 0;
    }
    case QRINP_MSG_ADD_OBJECT:
    case QRINP_MSG_REMOVE_OBJECT:
    case QRINP_MSG_UPDATE_OBJECT:
      // The low 16 bits of wParam give the kind of object. lParam is read as an exception only for
      // that kind; for another kind the address alone is recorded.
      if ((wParam & 0xFFFF) == QRINP_KOBJ_EXC) {
        const auto* exc = reinterpret_cast<const Kernel::Vorel::CQRINExc*>(lParam);
        sent.number = exc->no;
        sent.text = exc->hdr.str();
      }
      messages.push_back(sent);
      return 0;
    case QRINP_MSG_GET_PARAM: {
      auto* query = reinterpret_cast<QRINpParamQuery*>(lParam);
      sent.text = query->name;
      sent.index = query->index;
      sent.type = query->type;
      messages.push_back(sent);
      // The query is already recorded here, so a test sees it even when answerQuery gives no
      // answer.
      return answerQuery ? answerQuery(*query) : 0;
    }
    default:
      return CFrameWnd::WindowProc(msg, wParam, lParam);
  }
}

void PluginFixture::SetUp() {
  PelkClearMessageBoxes();
  ASSERT_TRUE(frame.Create("host", RECT{0, 0, 640, 480}));
  const std::string data = std::string(PELK_TEST_DATA_DIR) + "/cpubase/cfg/";
  // The tests work on copies, so a case may cut or remove these files without touching the shared
  // data.
  dir.Write("cfg/chips.xml", ReadFile(data + "chips.xml"));
  settingsFile = dir.Write("cfg/tc1.ormel.xml", ReadFile(data + "tc1.ormel.xml"));
  AfxInitExtensionModule(GetPluginExtensionModule(), GetPluginModuleHandle());
  PelkRegisterModuleResources(GetPluginModuleHandle(), &kResources);
}

void PluginFixture::TearDown() {
  // The plug-in goes first, while the frame, the extension module and the resources it was given
  // still exist.
  FinishPlugin();
  AfxTermExtensionModule(GetPluginExtensionModule(), TRUE);
  frame.DestroyWindow();
  PelkRegisterModuleResources(GetPluginModuleHandle(), nullptr);
  PelkClearMessageBoxes();
}

int PluginFixture::StartPlugin(const char* chip, const char* target, uint16_t language,
                               const std::string& styleSheet) {
  descriptionFile =
      dir.Write("cfg/plugin.xml",
                "<Plugin class=\"cpu\">\n  <ChipFile>$(PELK_CFG)/chips.xml</ChipFile>\n" +
                    (styleSheet.empty() ? std::string() : "  <StyleSheet>" + styleSheet + "</StyleSheet>\n") +
                    "</Plugin>\n");
  // A second call without FinishPlugin starts the same object again under new names, so a test can
  // see what a restart leaves of the earlier state.
  if (!plugin) {
    plugin = new TestChipPlugin;
    // TestChipSettings::ParseConfigurations gets the chip name through thePlugin, so this must be
    // set before settings are parsed.
    thePlugin = plugin;
    theCurrentPlugin = plugin;
  }
  const std::string root = dir.path();
  const std::string cfg = dir.File("cfg");
  QRINpStartInfo start{&frame, language, root.c_str(), cfg.c_str()};
  QRINpChipNames names{"Pelk", chip, target};
  return plugin->Start(&start, &names, descriptionFile.c_str());
}

void PluginFixture::FinishPlugin() {
  if (!plugin) return;
  // The globals stay set while Finish runs and are cleared after it. A further call finds plugin
  // null and does nothing.
  plugin->Finish();
  plugin = nullptr;
  thePlugin = nullptr;
  theCurrentPlugin = nullptr;
}

std::string PluginFixture::WriteProject(const std::string& name, const std::string& body) {
  return dir.Write(name,
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PelkProject>\n" + body + "</PelkProject>\n");
}

}  // namespace pelktest
