// A plug-in object for tests of the entry layer: it records which operation
// each entry reached and with what, and answers values that tell the entries
// apart.
#pragma once

#include <string>
#include <vector>

#include "framework/plugin_interfaces.h"

namespace pelktest {

// Answers for a plug-in behind the entry functions without doing any work: each operation appends
// one line to a call list, and the numeric answers 101, 1000, 1001, 7 and 11 to 17 all differ, so
// a return value shows which operation an entry reached. The call list, the instance count and
// Start's answer are static: they outlive the object and carry over between tests, so a test must
// reset what it relies on.
class RecordingPlugin : public CQRINpCpuPlugin, public CQRINpApp {
 public:
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // Raised by the constructor and lowered by the destructor, so a return to the earlier count
  // shows that the object was really deleted.
  static int& Instances() {
    static int count = 0;
    return count;
  }
  // Handed out by reference so that a test can choose Start's result, a failure for instance,
  // before an object exists. It stays until changed.
  static int& StartAnswer() {
    static int answer = 0;
    return answer;
  }

  RecordingPlugin() { ++Instances(); }
  ~RecordingPlugin() override { --Instances(); }

  int Start(const QRINpStartInfo* start, const QRINpChipNames*, const char* file) override {
    // A null start leaves m_hostWindow as it was; the call is recorded either way.
    if (start) m_hostWindow = start->hostWindow;
    Calls().push_back(std::string("Start ") + (file ? file : "(null)"));
    return StartAnswer();
  }
  void Finish() override {
    Calls().push_back("Finish");
    // The object must come from new, and no pointer to it may be used afterwards. The recorded
    // line survives because the list is static.
    delete this;
  }
  int GetApiVersion() override { return Record("GetApiVersion", 101); }
  void GetPluginInfo(QRINpPluginInfo* info) override {
    Calls().push_back("GetPluginInfo");
    info->identifier = "{recording}";
  }
  int GetIconResourceId() override { return Record("GetIconResourceId", 1000); }
  int GetBitmapResourceId() override { return Record("GetBitmapResourceId", 1001); }
  HICON LoadPluginIcon() override {
    Calls().push_back("LoadPluginIcon");
    // A marker to compare with, not a real icon: it must not be drawn or destroyed.
    return reinterpret_cast<HICON>(0x1234);
  }
  HBITMAP LoadPluginBitmap() override {
    Calls().push_back("LoadPluginBitmap");
    return reinterpret_cast<HBITMAP>(0x5678);
  }
  int Command(unsigned code, unsigned argument, void* data) override {
    // The pointer is reduced to "data" or "null" because an address would differ between runs:
    // Command(5, 0, nullptr) gives "Command 5 0 null".
    Calls().push_back("Command " + std::to_string(code) + " " + std::to_string(argument) + " " +
                      (data ? "data" : "null"));
    return 7;
  }
  void AuxNotify(uint32_t value) override { Calls().push_back("AuxNotify " + std::to_string(value)); }
  int OpenProject(const char* path) override { return Record(std::string("OpenProject ") + Text(path), 11); }
  int OpenProjectWithChip(const char* path) override {
    return Record(std::string("OpenProjectWithChip ") + Text(path), 12);
  }
  int NewProject(uint32_t value) override { return Record("NewProject " + std::to_string(value), 13); }
  int SaveProject(const char* path) override { return Record(std::string("SaveProject ") + Text(path), 14); }
  int Generate(const char* dir) override { return Record(std::string("Generate ") + Text(dir), 15); }
  int AuxStep(uint32_t value) override { return Record("AuxStep " + std::to_string(value), 16); }
  bool Check() override {
    Calls().push_back("Check");
    return true;
  }
  bool AuxCheck(uint32_t value) override {
    Calls().push_back("AuxCheck " + std::to_string(value));
    return true;
  }
  int AuxQuery(uint32_t a, uint32_t b) override {
    return Record("AuxQuery " + std::to_string(a) + " " + std::to_string(b), 17);
  }

 private:
  // Building a std::string from a null pointer is undefined, so null gets a text of its own.
  static const char* Text(const char* t) { return t ? t : "(null)"; }
  static int Record(const std::string& call, int answer) {
    Calls().push_back(call);
    return answer;
  }
};

}  // namespace pelktest
