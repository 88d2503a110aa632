// The test chip started with a new project, its document reached by the core
// pages through the plug-in object, and a host that keeps the exception
// handlers declared to it and answers the handler queries from them.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cpubase/core_page_dialogs.h"
#include "cpubase/core_page_exception.h"
#include "cpubase/core_page_lowpower.h"
#include "cpubase/core_page_view.h"
#include "framework/module_resource.h"
#include "framework/plugin_entry.h"
#include "support/plugin_fixture.h"
#include "testing/user_driver.h"

namespace pelktest {

namespace core_page_resources {

constexpr auto kItems = core_page::MakeItems(core_page::kTexts1041);
constexpr auto kDialogs = core_page::MakeDialogs(kItems, core_page::kTexts1041);
const PelkDialogTemplate kAllDialogs[] = {kTestPageDialogs[0], kDialogs[0], kDialogs[1], kDialogs[2],
                                          kDialogs[3]};
constexpr auto kStrings = core_page::MakeStrings(core_page::kTexts1041);
const PelkResourceTable kTable{
    kAllDialogs, PELK_COUNT_OF(kAllDialogs), kStrings.data(), kStrings.size(), nullptr, 0};

}  // namespace core_page_resources

// One exception message the page sent: kind, core and the record's values.
struct ExcMessage {
  UINT code;
  int core;
  uint32_t number;
  std::string handler;
  bool operator==(const ExcMessage& o) const {
    return code == o.code && core == o.core && number == o.number && handler == o.handler;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ExcMessage& m) {
  return out << (m.code == QRINP_MSG_ADD_OBJECT      ? "add"
                 : m.code == QRINP_MSG_REMOVE_OBJECT ? "remove"
                                                     : "other")
             << " core " << m.core << " #" << m.number << " '" << m.handler << "'";
}

class CorePageTest : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    PelkRegisterModuleResources(GetPluginModuleHandle(), &core_page_resources::kTable);
    frame.answerQuery = [this](QRINpParamQuery& query) { return AnswerAsHost(query); };
  }

  // Starts the plug-in on the settings file (the test chip's when empty) and
  // opens a new project; the messages so far are forgotten.
  void OpenProject(const std::string& settings = "") {
    if (!settings.empty()) dir.Write("cfg/tc1.ormel.xml", settings);
    ASSERT_EQ(StartPlugin(), 0);
    plugin->NewProject(0);
    Forget();
  }

  void Forget() {
    SyncHost();
    frame.messages.clear();
    m_replayed = 0;
  }

  CCortexARView* AddCorePage(int core) {
    CQRINpStaticModuleResource resources;
    const QRINpFormContext context{Document(), core};
    const std::string caption = "Cortex-A" + std::to_string(core);
    return dynamic_cast<CCortexARView*>(
        plugin->GetFormManager().AddForm(context, RUNTIME_CLASS(CCortexARView), caption.c_str(), 0, 0));
  }

  // Shows the page as the host does (which loads it again).
  void ShowPage(CCortexARView* view) {
    const GUI::CQRINpFormManager& manager = plugin->GetFormManager();
    for (unsigned i = 0; i < manager.GetFormCount(); ++i)
      if (manager.GetEntry(i)->view == view) {
        ASSERT_EQ(plugin->Command(QRINP_CMD_SHOW_FORM, i, nullptr), 1);
      }
  }

  CPU::Vorel::CQRINCpuCortexA& Core(int core) { return Configs().cores.at(static_cast<size_t>(core)); }

  // The exception messages sent since the last Forget.
  std::vector<ExcMessage> ExceptionMessages() const {
    std::vector<ExcMessage> found;
    for (const SentMessage& m : frame.messages)
      if ((m.code == QRINP_MSG_ADD_OBJECT || m.code == QRINP_MSG_REMOVE_OBJECT) &&
          (m.wParam & 0xFFFF) == QRINP_KOBJ_EXC)
        found.push_back({m.code, static_cast<int>(m.wParam >> 16), m.number, m.text});
    return found;
  }

  // The whole declaration of a core's exceptions: each removed, the named ones
  // added again, in record order.
  static std::vector<ExcMessage> Declaration(int core,
                                             const std::vector<std::pair<uint32_t, std::string>>& records) {
    std::vector<ExcMessage> expected;
    for (const auto& record : records) {
      expected.push_back({QRINP_MSG_REMOVE_OBJECT, core, record.first, record.second});
      if (!record.second.empty())
        expected.push_back({QRINP_MSG_ADD_OBJECT, core, record.first, record.second});
    }
    return expected;
  }

  // The names of the parameter queries sent since the last Forget.
  std::vector<std::string> QueryNames() const {
    std::vector<std::string> names;
    for (const SentMessage& m : frame.Of(QRINP_MSG_GET_PARAM)) names.push_back(m.text);
    return names;
  }

  static std::vector<std::vector<std::string>> RowsOf(CListCtrl& list) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list.GetItemCount(); ++r)
      rows.push_back(
          {list.GetItemText(r, 0).str(), list.GetItemText(r, 1).str(), list.GetItemText(r, 2).str()});
    return rows;
  }

  static HWND Item(CWnd* parent, int id) { return ::GetDlgItem(parent->GetSafeHwnd(), id); }
  static std::string TextOf(HWND hwnd) {
    CString text;
    CWnd::FromHandle(hwnd)->GetWindowText(text);
    return text.str();
  }

  // The handlers the host holds, by core and exception number.
  std::map<std::pair<int, uint32_t>, std::string> hostHandlers;

 private:
  // The host takes in each declaration and withdrawal it was sent.
  void SyncHost() {
    for (; m_replayed < frame.messages.size(); ++m_replayed) {
      const SentMessage& m = frame.messages[m_replayed];
      if ((m.wParam & 0xFFFF) != QRINP_KOBJ_EXC) continue;
      const std::pair<int, uint32_t> key{static_cast<int>(m.wParam >> 16), m.number};
      if (m.code == QRINP_MSG_REMOVE_OBJECT) hostHandlers.erase(key);
      if (m.code == QRINP_MSG_ADD_OBJECT) hostHandlers[key] = m.text;
    }
  }

  LRESULT AnswerAsHost(QRINpParamQuery& query) {
    SyncHost();
    const int core = static_cast<int>(static_cast<uint32_t>(query.index) >> 16);
    const size_t item = static_cast<uint32_t>(query.index) & 0xFFFF;
    std::vector<std::pair<uint32_t, std::string>> handlers;
    for (const auto& entry : hostHandlers)
      if (entry.first.first == core) handlers.emplace_back(entry.first.second, entry.second);
    const std::string name = query.name;
    if (name == "CFG_EXC_COUNT") {
      *static_cast<int32_t*>(query.value) = static_cast<int32_t>(handlers.size());
      return 1;
    }
    if (item >= handlers.size()) return 0;
    if (name == "CFG_EXCNO") {
      *static_cast<int32_t*>(query.value) = static_cast<int32_t>(handlers[item].first);
      return 1;
    }
    if (name == "CFG_EXCHDR") {
      std::snprintf(static_cast<char*>(query.value), 256, "%s", handlers[item].second.c_str());
      return 1;
    }
    return 0;
  }

  size_t m_replayed = 0;
};

}  // namespace pelktest
