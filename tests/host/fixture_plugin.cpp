// A plug-in library for the host's own tests: small, fixed behaviour on each
// entry, so that every verb of the host can be seen doing its part. It talks
// to the host only through the records and messages a real plug-in uses.
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <cstring>
#include <string>
#include <vector>

#include "../support/null_plugin.h"
#include "afx/controls.h"
#include "framework/host_queries.h"
#include "framework/plugin_entry.h"
#include "model/kernel/exc.h"
#include "model/kernel/isr.h"

namespace {

using Kernel::Vorel::CQRINExc;
using Kernel::Vorel::CQRINIsr;

// The factory at the end of the file makes this object with new, and it lives until Finish deletes
// it. Project, save and generate calls leave counts and names in its members, which later FIXTURE_
// queries read back, so the order of verbs in a test decides the numbers it sees.
class FixturePlugin : public pelktest::NullPlugin, public CQRINpApp {
 public:
  // The chip name "START_FAILS" makes the start answer -1, as a plug-in does
  // whose initialisation failed.
  int Start(const QRINpStartInfo* start, const QRINpChipNames* chip, const char*) override {
    m_hostWindow = start->hostWindow;
    // Building a std::string from a null pointer is undefined, so a null chip name becomes an
    // empty one.
    const std::string name = chip->chipName ? chip->chipName : "";
    m_display = name + " fixture";
    return name == "START_FAILS" ? -1 : 0;
  }
  void Finish() override {
    // The page window goes while its CWnd member still exists. Nothing may touch a member after
    // the delete that follows.
    m_page.DestroyWindow();
    delete this;
  }
  int GetApiVersion() override { return 1; }
  void GetPluginInfo(QRINpPluginInfo* info) override {
    // The host gets a pointer into m_display, not a copy, so it is good only while the object
    // lives and m_display is unchanged.
    info->displayName = m_display.c_str();
    info->productName = "Fixture";
    info->fileVersion = "1.0";
    info->fileDescription = "host test plug-in";
    info->legalCopyright = "none";
    info->identifier = "{00000000-0000-0000-0000-000000000000}";
  }
  int GetIconResourceId() override { return 1000; }
  int GetBitmapResourceId() override { return 1001; }

  int Command(unsigned code, unsigned argument, void* data) override {
    switch (code) {
      case QRINP_CMD_GET_PARAM: {
        // Queries with another argument get 0. The plug-in's own questions to the host travel with
        // 1 instead, as HostInteger and ReadHandlers show.
        if (argument != 2) return 0;
        auto* q = static_cast<QRINpParamQuery*>(data);
        // This has to come before the names are compared: a query recognised as the plug-in's own
        // is answered 0 here and never reaches the forwarding at the end of the case.
        if (IsOwnRequester(q->requester)) return 0;
        if (std::string(q->name) == "FIXTURE_KEY") {
          // The text answer ignores the index, while the integer adds it: index 3 gives 42 + 3 =
          // 45.
          if (q->type == QRINP_PARAM_STR) {
            std::strcpy(static_cast<char*>(q->value), "forty-two");
          } else {
            *static_cast<int32_t*>(q->value) = 42 + q->index;
          }
          return 1;
        }
        if (std::string(q->name) == "FIXTURE_HANDLERS") {
          *static_cast<int32_t*>(q->value) = static_cast<int32_t>(m_handlers.size());
          return 1;
        }
        // The length of the first handler name read, and whether every read
        // stayed inside its buffer.
        if (std::string(q->name) == "FIXTURE_HANDLER_LENGTH") {
          *static_cast<int32_t*>(q->value) =
              m_handlers.empty() ? -1 : static_cast<int32_t>(m_handlers[0].size());
          return 1;
        }
        if (std::string(q->name) == "FIXTURE_HANDLER_BUFFERS_KEPT") {
          *static_cast<int32_t*>(q->value) = m_buffersKept ? 1 : 0;
          return 1;
        }
        // How often the page on display had written its controls back when
        // the last save and the last generation began.
        if (std::string(q->name) == "FIXTURE_APPLIED_BEFORE_SAVE") {
          *static_cast<int32_t*>(q->value) = m_appliedBeforeSave;
          return 1;
        }
        if (std::string(q->name) == "FIXTURE_APPLIED_BEFORE_GENERATE") {
          *static_cast<int32_t*>(q->value) = m_appliedBeforeGenerate;
          return 1;
        }
        return ForwardParamQueryToHost(*q);
      }
      case QRINP_CMD_GET_FORM_COUNT:
        *static_cast<int32_t*>(data) = 1;
        return 1;
      case QRINP_CMD_GET_FORM_INFO: {
        if (argument >= 1) return 0;
        auto* info = static_cast<QRINpFormInfo*>(data);
        // Until NewProject has created the page this handle is null, yet the answer is still 1, so
        // a page can be listed without a window.
        info->window = m_page.GetSafeHwnd();
        std::strcpy(info->caption, "Fixture page");
        info->image = 3;
        info->selectedImage = 4;
        info->extra = -1;
        return 1;
      }
      case QRINP_CMD_SHOW_FORM:
        return 1;
      case QRINP_CMD_APPLY_FORM:
        ++m_applied;
        Log(QRINP_LOG_ERROR, "applied");
        return 0;
      default:
        return 0;
    }
  }

  int OpenProject(const char* path) override {
    // Only the name is looked at, so the file need not exist. A null path is accepted, and a
    // refusal leaves the handlers of an earlier open in place.
    if (path && std::strstr(path, "refuse")) return -1;
    ReadHandlers(1);
    return 0;
  }
  int OpenProjectWithChip(const char* path) override { return OpenProject(path); }

  int NewProject(uint32_t) override {
    // One page: a window of the host frame with an edit on it.
    if (!m_page.GetSafeHwnd() && m_page.CreateEx(0, "Fixture page", WS_CHILD | WS_VISIBLE,
                                                 RECT{0, 0, 200, 100}, m_hostWindow, 0xE900)) {
      // Runs only when the page window was just created; a second NewProject keeps the page and
      // its edit. The id 1001 and the text "hello" are what the dump test looks for.
      m_edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{10, 10, 110, 30}, &m_page, 1001);
      m_edit.SetWindowText("hello");
    }
    CQRINExc exc(3, "Undefined instruction", "undef_handler");
    // The high 16 bits carry the core and the low ones the kind of object, so this adds an
    // exception for core 1. The object lives on this stack frame, and the address sent is good
    // only until the method returns.
    SendToHost(QRINP_MSG_ADD_OBJECT, (1u << 16) | QRINP_KOBJ_EXC, reinterpret_cast<LPARAM>(&exc));
    CQRINIsr isr;
    isr.id = "ID_ISR_T0";
    isr.atr = 0x41;
    SendToHost(QRINP_MSG_ADD_OBJECT, QRINP_KOBJ_ISR, reinterpret_cast<LPARAM>(&isr));
    CQRINIsr gone;
    gone.id = "ID_ISR_GONE";
    SendToHost(QRINP_MSG_ADD_OBJECT, QRINP_KOBJ_ISR, reinterpret_cast<LPARAM>(&gone));
    SendToHost(QRINP_MSG_REMOVE_OBJECT, QRINP_KOBJ_ISR, reinterpret_cast<LPARAM>(&gone));
    // The same record is sent again with a new mask, so the host should end with one ID_ISR_T0
    // whose mask is 5.
    isr.imask = 5;
    SendToHost(QRINP_MSG_UPDATE_OBJECT, QRINP_KOBJ_ISR, reinterpret_cast<LPARAM>(&isr));
    return 0;
  }

  int SaveProject(const char* path) override {
    // Taken before anything else, so the count shows only the applies that came ahead of the save.
    m_appliedBeforeSave = m_applied;
    boost::property_tree::ptree tree;
    try {
      // The file must already exist and parse, as only the chip attribute is set on top of what it
      // holds. Trimming keeps blank text between elements out of the tree that is written back.
      boost::property_tree::read_xml(path, tree, boost::property_tree::xml_parser::trim_whitespace);
      tree.put("PelkProject.CPU.<xmlattr>.chip", "fixture");
      boost::property_tree::write_xml(path, tree);
    } catch (const std::exception&) {
      // A file that cannot be read or written becomes the answer 0, and the exception does not
      // leave the entry.
      return 0;
    }
    return 1;
  }

  int Generate(const char* dir) override {
    m_appliedBeforeGenerate = m_applied;
    const bool first = m_generations++ == 0;
    Log(QRINP_LOG_RESULT, std::string(dir) + "/a.c :成功");
    // FIXTURE_FAIL makes every generation fail and FIXTURE_FAIL_FIRST only the first on this
    // object. The answer stays 0 either way, so a failure shows only in the log lines.
    if (HostInteger("FIXTURE_FAIL") == 1 || (first && HostInteger("FIXTURE_FAIL_FIRST") == 1)) {
      Log(QRINP_LOG_RESULT, std::string(dir) + "/b.c :失敗");
      Log(QRINP_LOG_ERROR, "\tb.lua:1: boom");
    }
    return 0;
  }
  bool Check() override { return HostInteger("FIXTURE_CHECK") != 0; }
  bool AuxCheck(uint32_t) override { return true; }

 private:
  void Log(int32_t kind, const std::string& text) {
    QRINpLogRecord record{kind, 0, static_cast<int32_t>(text.size()), text.c_str()};
    SendToHost(QRINP_MSG_LOG, 0, reinterpret_cast<LPARAM>(&record));
  }

  int32_t HostInteger(const char* key) {
    // A key the host leaves unanswered reads as 0, which makes Check fail unless FIXTURE_CHECK is
    // given.
    int32_t value = 0;
    QRINpParamQuery q{key, QRINP_PARAM_INT, 0, 0, &value, nullptr};
    SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&q));
    return value;
  }

  // Takes the exception handlers the host holds for a core.
  void ReadHandlers(int core) {
    m_handlers.clear();
    int32_t count = 0;
    QRINpParamQuery q{"CFG_EXC_COUNT", QRINP_PARAM_INT, core << 16, 0, &count, nullptr};
    SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&q));
    for (int32_t i = 0; i < count; ++i) {
      // The 256-byte buffer a plug-in hands over, with guard bytes behind it.
      char name[256 + kGuardBytes];
      std::memset(name, 0, 256);
      std::memset(name + 256, kGuard, kGuardBytes);
      // The core sits above bit 16 and the handler's number below it: for core 1 the second
      // handler is 65536 + 1 = 65537.
      QRINpParamQuery h{"CFG_EXCHDR", QRINP_PARAM_STR, (core << 16) | i, 0, name, nullptr};
      const LRESULT answer = SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&h));
      // Once false, the flag stays false for the life of the object, so one bad read among many is
      // still seen by a later query.
      for (int g = 0; g < kGuardBytes; ++g) m_buffersKept = m_buffersKept && name[256 + g] == kGuard;
      if (std::memchr(name, '\0', 256) == nullptr) m_buffersKept = false;
      // Forces an end within the 256 bytes, since push_back reads up to the first NUL and would
      // otherwise run on into the guard bytes.
      name[255] = '\0';
      if (answer == 1) m_handlers.push_back(name);
    }
  }

  static constexpr int kGuardBytes = 64;
  static constexpr char kGuard = 0x5A;

  std::string m_display;
  CWnd m_page;
  CEdit m_edit;
  std::vector<std::string> m_handlers;
  bool m_buffersKept = true;
  int32_t m_applied = 0;
  // -1 tells "no save yet" from a save that began with nothing applied, which gives 0.
  int32_t m_appliedBeforeSave = -1;
  int32_t m_appliedBeforeGenerate = -1;
  int m_generations = 0;
};

PluginFactoryRegistration registration([]() -> CQRINpPluginBase* { return new FixturePlugin; });

}  // namespace
