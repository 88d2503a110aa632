#include "host/plugin_host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "win/module.h"

namespace pelkhost {

// The host's frame window: every message the plug-in sends arrives here.
class HostFrame : public CFrameWnd {
 public:
  explicit HostFrame(PluginHost& host) : m_host(host) {}

 protected:
  // The plug-in's messages come through a C call; no exception goes back
  // through it: a failed message is told in a message box and answers 0.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    // The plug-in's codes are taken as one closed range from the log message to the peripheral
    // query. A new code outside it would go to the base window and never reach HandleMessage.
    if (msg < QRINP_MSG_LOG || msg > QRINP_MSG_GET_PERIPH) return CFrameWnd::WindowProc(msg, wParam, lParam);
    try {
      return m_host.HandleMessage(msg, wParam, lParam);
    } catch (const std::bad_alloc&) {
      Report(msg, "out of memory");
    } catch (const std::exception& e) {
      Report(msg, e.what());
    } catch (...) {
      Report(msg, "an unknown exception");
    }
    return 0;
  }

 private:
  // Runs inside the catch handlers, so it must not throw. The text is built in a fixed stack
  // buffer, which needs no heap after a bad_alloc; snprintf cuts a long reason to fit.
  static void Report(UINT msg, const char* reason) noexcept {
    char text[300];
    std::snprintf(text, sizeof text, "pelk-host: message 0x%04X from the plug-in failed: %s", msg, reason);
    ::MessageBoxA(nullptr, text, "pelk-host", MB_ICONERROR);
  }

  PluginHost& m_host;
};

void PeriphTable::Set(const std::string& name, const std::string& peripheral, int32_t value) {
  m_values[{name, peripheral}] = value;
}

bool PeriphTable::SetFromAssignment(const std::string& assignment) {
  const size_t colon = assignment.find(':');
  // The '=' is sought after the colon: "A:B=0x10" stores 16 for name A and peripheral B. An empty
  // name or peripheral is refused.
  const size_t eq = assignment.find('=', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || eq == std::string::npos || colon == 0 || eq == colon + 1) return false;
  const std::string value = assignment.substr(eq + 1);
  errno = 0;
  char* end = nullptr;
  // Base 0 lets the prefix choose the base, so "010" is octal 8 here, while ParamTable reads it as
  // 10.
  const long v = std::strtol(value.c_str(), &end, 0);
  if (value.empty() || *end != '\0' || errno != 0) return false;
  Set(assignment.substr(0, colon), assignment.substr(colon + 1, eq - colon - 1), static_cast<int32_t>(v));
  return true;
}

int PeriphTable::Answer(const QRINpPeriphQuery& query) const {
  if (!query.name) return 0;
  // A null peripheral is looked up as the empty one, which only Set can store, since assignments
  // refuse it.
  auto it = m_values.find({query.name, query.peripheral ? query.peripheral : ""});
  if (it == m_values.end()) return 0;
  // A count goes out through the pointer with 1 as the answer. For other kinds the value itself is
  // the answer, so a stored 0 and an absent entry look alike.
  if (query.kind == QRINP_PERIPH_COUNT) {
    if (!query.value) return 0;
    *query.value = it->second;
    return 1;
  }
  return it->second;
}

PluginHost::PluginHost() = default;

PluginHost::~PluginHost() { Unload(); }

bool PluginHost::Load(const std::string& pluginPath, std::string& error) {
  if (m_module) {
    error = "a plug-in is already loaded";
    return false;
  }
  // A bare file name would send the loader searching the library path.
  const std::string path = pluginPath.find('/') == std::string::npos ? "./" + pluginPath : pluginPath;
  HMODULE module = ::LoadLibraryA(path.c_str());
  if (!module) {
    error = "cannot load plug-in library \"" + pluginPath + "\": " + PelkLastLoadError();
    return false;
  }
  auto getApi = reinterpret_cast<GetPluginApiFunction>(::GetProcAddress(module, "GetPluginApi"));
  auto start = reinterpret_cast<QRINpStartPluginFunction>(::GetProcAddress(module, "QRINpStartPlugin"));
  auto finish = reinterpret_cast<QRINpFinishPluginFunction>(::GetProcAddress(module, "QRINpFinishPlugin"));
  if (!getApi || !start || !finish) {
    ::FreeLibrary(module);
    error = "\"" + pluginPath + "\" does not export GetPluginApi, QRINpStartPlugin and QRINpFinishPlugin";
    return false;
  }
  m_api = getApi();
  if (!m_api) {
    ::FreeLibrary(module);
    error = "\"" + pluginPath + "\" answered no entry table";
    return false;
  }
  // Set only once every check has passed: after a failure m_module is still null and Load can be
  // tried again.
  m_module = module;
  m_start = start;
  m_finish = finish;
  return true;
}

// Created on first use and kept until Unload, so a repeated Start gets the same window.
CWnd* PluginHost::Frame() {
  if (!m_frame) {
    m_frame = std::make_unique<HostFrame>(*this);
    m_frame->Create("pelk-host", RECT{0, 0, 800, 600});
  }
  return m_frame.get();
}

int PluginHost::Start(const StartOptions& options) {
  if (!m_start) return -1;
  m_startOptions = options;
  QRINpStartInfo start{};
  start.hostWindow = Frame();
  start.languageId = options.language;
  start.rootDir = options.rootDir.c_str();
  start.configDir = options.configDir.c_str();
  QRINpChipNames chip{options.vendor.c_str(), options.chip.c_str(), options.target.c_str()};
  m_started = true;
  return m_start(&start, &chip, options.descriptionFile.c_str());
}

void PluginHost::Finish() {
  if (m_started && m_finish) m_finish();
  // Clearing the flag makes a second call do nothing, so Unload after an explicit Finish does not
  // finish the plug-in twice.
  m_started = false;
}

int PluginHost::Restart() {
  if (!m_startOptions) return -1;
  const StartOptions options = *m_startOptions;
  Finish();
  return Start(options);
}

void PluginHost::Unload() {
  // Finish calls into the library, so it must come before FreeLibrary. The frame goes last, as the
  // plug-in may still send messages to it while finishing.
  Finish();
  if (m_module) ::FreeLibrary(m_module);
  m_module = nullptr;
  m_api = nullptr;
  m_start = nullptr;
  m_finish = nullptr;
  if (m_frame) {
    m_frame->DestroyWindow();
    m_frame.reset();
  }
}

int PluginHost::Command(unsigned code, unsigned argument, void* data) {
  // Needs a loaded plug-in but does not check that it was started; with none loaded the result is
  // 0.
  return m_api ? m_api->Command(code, argument, data) : 0;
}

std::vector<HostMessage> PluginHost::LogLines() const {
  std::vector<HostMessage> lines;
  for (const HostMessage& m : m_messages)
    if (m.code == QRINP_MSG_LOG) lines.push_back(m);
  return lines;
}

LRESULT PluginHost::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
  HostMessage message;
  message.code = code;
  message.wParam = wParam;
  switch (code) {
    case QRINP_MSG_LOG:
      if (const auto* record = reinterpret_cast<const QRINpLogRecord*>(lParam)) {
        message.logKind = record->kind;
        message.logReserved = record->reserved;
        message.logLength = record->length;
        // Null strings are recorded as empty ones, because a std::string cannot be built from a
        // null pointer.
        message.logText = record->text ? record->text : "";
      }
      break;
    case QRINP_MSG_ADD_OBJECT:
    case QRINP_MSG_REMOVE_OBJECT:
    case QRINP_MSG_UPDATE_OBJECT:
      message.objectKind = static_cast<uint32_t>(wParam & 0xFFFF);
      message.objectCore = static_cast<uint32_t>((wParam >> 16) & 0xFFFF);
      message.objectRecord = reinterpret_cast<const void*>(lParam);
      // Applied before onMessage is called, so the callback already sees the changed object list.
      m_objects.Apply(code, wParam, message.objectRecord);
      break;
    case QRINP_MSG_GET_PARAM:
      if (const auto* query = reinterpret_cast<const QRINpParamQuery*>(lParam)) {
        message.queryName = query->name ? query->name : "";
        message.queryType = query->type;
        message.queryIndex = query->index;
        message.queryReservedOrKind = query->reserved;
        message.queryRequester = query->requester;
        // The caller's table first; the exception handlers from the
        // exception objects held.
        message.answer = m_params.Find(message.queryName) ? m_params.Answer(*query)
                                                          : m_objects.AnswerExceptionQuery(*query);
      }
      break;
    case QRINP_MSG_GET_PERIPH:
      if (const auto* query = reinterpret_cast<const QRINpPeriphQuery*>(lParam)) {
        message.queryName = query->name ? query->name : "";
        message.queryType = query->type;
        message.queryIndex = query->index;
        message.queryReservedOrKind = query->kind;
        message.queryRequester = query->requester;
        message.queryPeripheral = query->peripheral ? query->peripheral : "";
        message.answer = m_periphs.Answer(*query);
      }
      break;
    default:
      break;
  }
  // Recorded for unknown codes and null payloads too, so the list holds the messages in the order
  // they were handled.
  m_messages.push_back(message);
  if (onMessage) onMessage(m_messages.back());
  // The record pointer is only valid during the message.
  m_messages.back().objectRecord = nullptr;
  return message.answer;
}

}  // namespace pelkhost
