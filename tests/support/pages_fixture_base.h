// A chip library's plug-in object in this process with its pages built in the
// recording host frame. The library's dialogs (and the captions the pages
// load), from Pages::Resources(), serve as this process's resources. Every
// kernel-object message the host receives is kept as one line:
// "add|remove|update KIND NAME LEVEL".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/gui/form_manager.h"
#include "model/kernel/isr.h"
#include "plugin_fixture_base.h"
#include "testing/user_driver.h"
#include "win/resources.h"

namespace pelktest {

template <typename Chip, typename Pages>
class ChipPagesTest : public ChipPluginTest<Chip> {
 protected:
  using Base = ChipPluginTest<Chip>;

  void SetUp() override {
    PelkRegisterModuleResources(GetPluginModuleHandle(), &Pages::Resources());
    // What loading the library would begin.
    AfxInitExtensionModule(GetPluginExtensionModule(), GetPluginModuleHandle());
    Base::SetUp();
    this->host.onMessage = [this](const pelkhost::HostMessage& message) { Record(message); };
  }

  void TearDown() override {
    ::SetFocus(nullptr);
    this->host.onMessage = nullptr;
    Base::TearDown();
  }

  // A new project on the sample settings: the pages are built.
  void NewProject() {
    ASSERT_EQ(this->plugin->NewProject(0), 0);
    events.clear();
  }

  using Edits = std::vector<std::pair<std::string, std::string>>;

  // The sample settings (and the chip's GPIO settings, when it has them)
  // with each (from, to) replaced once, then the pages.
  void BuildWithSample(const Edits& edits, const Edits& gpioEdits = Edits()) {
    std::string settings = ReadFile(this->SampleSettingsPath());
    ASSERT_TRUE(ApplyEdits(settings, edits));
    if (Chip::kGpioSettings) {
      std::string gpio = ReadFile(this->SampleSettingsPath(Chip::kGpioSettings));
      ASSERT_TRUE(ApplyEdits(gpio, gpioEdits));
      this->folder.Write(Chip::kGpioSettings, gpio);
    } else {
      ASSERT_TRUE(gpioEdits.empty()) << Chip::kName << " has no GPIO settings";
    }
    BuildWith(settings);
  }

  static bool ApplyEdits(std::string& text, const Edits& edits) {
    for (const auto& edit : edits) {
      const size_t at = text.find(edit.first);
      if (at == std::string::npos) {
        ADD_FAILURE() << "not found: " << edit.first;
        return false;
      }
      text.replace(at, edit.first.size(), edit.second);
    }
    return true;
  }

  // The settings text, then the pages.
  void BuildWith(const std::string& settings) {
    this->Document().Reset();
    const std::string file = this->folder.Write(std::string(Chip::kName) + ".ormel.xml", settings);
    ASSERT_TRUE(this->Document().LoadSettingsFile(file.c_str()));
    ASSERT_TRUE(this->plugin->BuildPages());
    events.clear();
  }

  GUI::CQRINpFormManager& Manager() { return this->plugin->GetFormManager(); }

  // The first listed page of that class.
  template <typename View>
  View* FindPage(int skip = 0) {
    for (const QRINpFormEntry& entry : Manager().GetEntries()) {
      auto* view = dynamic_cast<View*>(entry.view);
      if (view && skip-- == 0) return view;
    }
    return nullptr;
  }
  int IndexOf(const CWnd* view) {
    const auto& entries = Manager().GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].view == view) return static_cast<int>(i);
    return -1;
  }
  // Shows the page as the host does and forgets the messages so far.
  void Show(const CWnd* view) { Manager().ShowForm(static_cast<unsigned>(IndexOf(view))); }
  int Apply() { return this->plugin->Command(QRINP_CMD_APPLY_FORM, 0, nullptr); }

  static HWND Item(const CWnd* parent, int id) { return ::GetDlgItem(parent->GetSafeHwnd(), id); }
  static std::string Text(HWND window) {
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
  }
  static bool Enabled(HWND window) { return ::IsWindowEnabled(window) != FALSE; }
  static int Selection(HWND combo) { return static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)); }
  static bool Checked(HWND button) { return ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  std::vector<std::string> events;
  PelkUser user;

 private:
  void Record(const pelkhost::HostMessage& message) {
    const char* verb = message.code == QRINP_MSG_ADD_OBJECT      ? "add"
                       : message.code == QRINP_MSG_REMOVE_OBJECT ? "remove"
                       : message.code == QRINP_MSG_UPDATE_OBJECT ? "update"
                                                                 : nullptr;
    if (!verb || !message.objectRecord) return;
    const auto* record = static_cast<const Kernel::CQRINKernelObjBase*>(message.objectRecord);
    std::string line =
        std::string(verb) + " " + pelkhost::KindName(message.objectKind) + " " + record->name.str();
    if (message.objectKind == QRINP_KOBJ_ISR)
      line += " " + std::to_string(static_cast<const Kernel::Vorel::CQRINIsr*>(record)->imask);
    events.push_back(line);
  }
};

}  // namespace pelktest
