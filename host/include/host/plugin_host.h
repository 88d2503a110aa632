// The stand-in host configurator: loads one plug-in library by path, owns
// the frame window that receives the plug-in's messages, records every
// message in order (copying what each record holds while it is valid), and
// answers parameter and peripheral queries from tables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "framework/host_records.h"
#include "host/kernel_objects.h"
#include "host/param_table.h"

namespace pelkhost {

struct StartOptions {
  std::string rootDir;
  std::string configDir;
  std::string descriptionFile;
  std::string vendor;
  std::string chip;
  std::string target;
  uint16_t language = 1041;
};

// One message the plug-in sent to the host frame, as it was when sent.
struct HostMessage {
  UINT code = 0;
  WPARAM wParam = 0;
  // QRINP_MSG_LOG
  int32_t logKind = 0;
  int32_t logReserved = 0;
  int32_t logLength = 0;
  std::string logText;
  // QRINP_MSG_*_OBJECT: kind (low 16 bits) and core (high 16 bits of wParam)
  uint32_t objectKind = 0;
  uint32_t objectCore = 0;
  const void* objectRecord = nullptr;  // valid during the message only
  // QRINP_MSG_GET_PARAM / QRINP_MSG_GET_PERIPH
  std::string queryName;
  int32_t queryType = 0;
  int32_t queryIndex = 0;
  int32_t queryReservedOrKind = 0;
  const void* queryRequester = nullptr;
  std::string queryPeripheral;
  LRESULT answer = 0;
};

// Peripheral answers keyed by query name and peripheral name.
class PeriphTable {
 public:
  void Set(const std::string& name, const std::string& peripheral, int32_t value);
  // "NAME:PERIPHERAL=VALUE"; false when malformed.
  bool SetFromAssignment(const std::string& assignment);
  // Count queries get the value written and answer 1; presence queries answer
  // the value. Unknown pairs answer 0.
  int Answer(const QRINpPeriphQuery& query) const;

 private:
  std::map<std::pair<std::string, std::string>, int32_t> m_values;
};

class HostFrame;

class PluginHost {
 public:
  PluginHost();
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  // Loads the library and binds its three exports; false with a reason when
  // the file cannot be loaded or lacks an export.
  bool Load(const std::string& pluginPath, std::string& error);
  bool IsLoaded() const { return m_module != nullptr; }

  // QRINpStartPlugin with records built from the options; answers its result.
  int Start(const StartOptions& options);
  // QRINpFinishPlugin (when started), then the library stays loaded.
  void Finish();
  // Finish, then start again with the options of the last Start, as a host
  // does for another project: the plug-in object, its pages and their
  // windows go, and a new object starts without them. Answers the start's
  // result (-1 when nothing was started before).
  int Restart();
  // Finish, then unload the library.
  void Unload();

  // The plug-in's table of entry functions (valid while loaded).
  const QRINpPluginApi& Api() const { return *m_api; }

  // Sends a command and answers the plug-in's result.
  int Command(unsigned code, unsigned argument, void* data);

  CWnd* Frame();
  ParamTable& Params() { return m_params; }
  PeriphTable& Periphs() { return m_periphs; }
  KernelObjects& Objects() { return m_objects; }

  const std::vector<HostMessage>& Messages() const { return m_messages; }
  void ClearMessages() { m_messages.clear(); }
  // The log lines among the messages, in order.
  std::vector<HostMessage> LogLines() const;

  // Called for every message after it was recorded (e.g. to print it).
  std::function<void(const HostMessage&)> onMessage;

  // The frame's message handling; public for the frame window only.
  LRESULT HandleMessage(UINT code, WPARAM wParam, LPARAM lParam);

 private:
  HMODULE m_module = nullptr;
  QRINpPluginApi* m_api = nullptr;
  QRINpStartPluginFunction m_start = nullptr;
  QRINpFinishPluginFunction m_finish = nullptr;
  bool m_started = false;
  std::optional<StartOptions> m_startOptions;  // those of the last Start
  std::unique_ptr<HostFrame> m_frame;
  ParamTable m_params;
  PeriphTable m_periphs;
  KernelObjects m_objects;
  std::vector<HostMessage> m_messages;
};

}  // namespace pelkhost
