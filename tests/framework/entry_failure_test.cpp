// An exception that ends a plug-in operation never leaves the entry the host
// called: the entry gives its failure answer and says why, in a message box
// or, for the entries that report through the log, in an error record.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "afx/exceptions.h"
#include "framework/exports.h"
#include "framework/plugin_entry.h"
#include "win/message_box.h"

namespace {

// What the operations throw; None lets them answer normally.
enum class Throw { None, BadAlloc, RuntimeError, ToolkitMemory, Integer };

// This one switch is shared by the tests and every ThrowingPlugin. It is handed out by reference,
// so a test can set it with Thrown() = ... although the library makes the object. It keeps its
// value from test to test, so the fixture resets it on both sides.
Throw& Thrown() {
  static Throw thrown = Throw::None;
  return thrown;
}

// Returns only for None; each other value leaves by an exception. The ToolkitMemory case needs no
// break, since AfxThrowMemoryException does not return and so cannot fall into the integer case.
void RaiseIfAsked() {
  switch (Thrown()) {
    case Throw::None:
      return;
    case Throw::BadAlloc:
      throw std::bad_alloc();
    case Throw::RuntimeError:
      throw std::runtime_error("the settings went away");
    case Throw::ToolkitMemory:
      AfxThrowMemoryException();
    case Throw::Integer:
      throw 42;
  }
}

// The host's frame: keeps the text of every log record.
class LogWindow : public CWnd {
 public:
  // The window is made with the object, so it can take log messages before the first start hands
  // its address to the plug-in.
  LogWindow() { CreateEx(0, "host", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0); }
  std::vector<std::string> errors;

 protected:
  // Takes the log message itself and leaves the rest to CWnd. A record's length must not count the
  // closing null: "abc" has to say 3. Only error records are kept, so records of other kinds do
  // not disturb a test that expects errors to be empty.
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg != QRINP_MSG_LOG) return CWnd::WindowProc(msg, wParam, lParam);
    const auto* record = reinterpret_cast<const QRINpLogRecord*>(lParam);
    EXPECT_EQ(record->length, static_cast<int32_t>(std::string(record->text).size()));
    if (record->kind == QRINP_LOG_ERROR) errors.push_back(record->text);
    return 0;
  }
};

// A plug-in whose operations all pass RaiseIfAsked, so the shared switch decides whether a call
// answers or throws. The instance count lets the fixture see an object that was never deleted.
class ThrowingPlugin : public CQRINpCpuPlugin, public CQRINpApp {
 public:
  static int& Instances() {
    static int count = 0;
    return count;
  }
  ThrowingPlugin() { ++Instances(); }
  ~ThrowingPlugin() override { --Instances(); }

  int Start(const QRINpStartInfo* start, const QRINpChipNames*, const char*) override {
    // Stored before the throw, so an object whose start failed still knows its host window.
    m_hostWindow = start->hostWindow;
    RaiseIfAsked();
    return 0;
  }
  void Finish() override {
    // Worked out before the delete and kept in a local, because no member may be touched after
    // delete this. The later throw says "finish failed half-way" whatever kind of exception the
    // switch names.
    const bool fail = Thrown() != Throw::None;
    delete this;
    if (fail) throw std::runtime_error("finish failed half-way");
  }
  int GetApiVersion() override { return Answer(110); }
  void GetPluginInfo(QRINpPluginInfo* info) override {
    info->displayName = "half";  // written before the failure
    RaiseIfAsked();
    info->identifier = "{thrower}";
  }
  int GetIconResourceId() override { return Answer(1000); }
  int GetBitmapResourceId() override { return Answer(1001); }
  // Answer runs inside the cast, so a throw comes before there is any handle. The number only has
  // to come back unchanged; it stands for no real icon.
  HICON LoadPluginIcon() override { return reinterpret_cast<HICON>(Answer(0x1234)); }
  HBITMAP LoadPluginBitmap() override { return reinterpret_cast<HBITMAP>(Answer(0x5678)); }
  int Command(unsigned, unsigned, void*) override { return Answer(7); }
  void AuxNotify(uint32_t) override { RaiseIfAsked(); }
  int OpenProject(const char*) override { return Answer(0); }
  int OpenProjectWithChip(const char*) override { return Answer(0); }
  int NewProject(uint32_t) override { return Answer(0); }
  int SaveProject(const char*) override { return Answer(1); }
  int Generate(const char*) override { return Answer(0); }
  int AuxStep(uint32_t) override { return Answer(0); }
  bool Check() override { return Answer(1) != 0; }
  bool AuxCheck(uint32_t) override { return Answer(1) != 0; }
  int AuxQuery(uint32_t, uint32_t) override { return Answer(0); }

 private:
  // Throws or hands the value back. The intptr_t type carries the handle-sized answers as well as
  // the int ones.
  static intptr_t Answer(intptr_t value) {
    RaiseIfAsked();
    return value;
  }
};

// Gives each test a fresh factory, an empty box list and a quiet switch. Tests start the plug-in
// themselves, because some need the start to fail.
class EntryFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    Thrown() = Throw::None;
    PelkClearMessageBoxes();
    SetPluginFactory([]() -> CQRINpPluginBase* { return new ThrowingPlugin; });
  }
  void TearDown() override {
    // The switch goes back first; otherwise Finish would throw here too. The count is read last,
    // once the finish has had its chance to delete the object.
    Thrown() = Throw::None;
    QRINpFinishPlugin();
    SetPluginFactory(nullptr);
    EXPECT_EQ(ThrowingPlugin::Instances(), 0);
  }
  // Both records are locals and end with this call, while host, whose address goes into the start
  // record, lives as long as the fixture.
  int Start() {
    QRINpStartInfo start{&host, 1041, "root", "cfg"};
    QRINpChipNames chip{"v", "c", "t"};
    return QRINpStartPlugin(&start, &chip, "desc.xml");
  }
  // Copies the texts out, so a whole list can be compared at once and a surplus box fails the test
  // as surely as a missing one.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const PelkMessageBoxRecord& box : PelkMessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  // As a fixture member it is still alive during TearDown, so the window pointer kept by the
  // plug-in stays valid through its finish.
  LogWindow host;
};

using Strings = std::vector<std::string>;

}  // namespace

// Runs every row twice, once quietly and once with bad_alloc. Where both answers are equal, as
// with Generate (0 and 0) or the AuxNotify row, whose comma expression yields 5 either way, only
// the message tells the runs apart.
TEST_F(EntryFailure, EveryEntryGivesItsFailureAnswerAndSaysWhy) {
  ASSERT_EQ(Start(), 0);
  const QRINpPluginApi& api = *GetPluginApi();
  struct Case {
    const char* entry;
    std::function<intptr_t()> call;
    intptr_t answered;  // without an exception
    intptr_t failure;
    // Says where the message must appear: true for the log window, false for a message box.
    bool throughLog;
  } cases[] = {
      {"QRINpGetApiVersion", [&] { return api.GetApiVersion(); }, 110, 0, false},
      {"QRINpGetIconResourceId", [&] { return api.GetIconResourceId(); }, 1000, 0, false},
      {"QRINpGetBitmapResourceId", [&] { return api.GetBitmapResourceId(); }, 1001, 0, false},
      {"QRINpLoadPluginIcon", [&] { return reinterpret_cast<intptr_t>(api.LoadPluginIcon()); }, 0x1234, 0,
       false},
      {"QRINpLoadPluginBitmap", [&] { return reinterpret_cast<intptr_t>(api.LoadPluginBitmap()); }, 0x5678, 0,
       false},
      {"QRINpCommand", [&] { return api.Command(QRINP_CMD_NOOP, 0, nullptr); }, 7, 0, false},
      {"QRINpAuxNotify", [&] { return (api.AuxNotify(1), 5); }, 5, 5, false},
      {"QRINpOpenProject", [&] { return api.OpenProject("p.pkx"); }, 0, -1, false},
      {"QRINpOpenProjectWithChip", [&] { return api.OpenProjectWithChip("p.pkx"); }, 0, -1, false},
      {"QRINpNewProject", [&] { return api.NewProject(0); }, 0, -1, false},
      {"QRINpSaveProject", [&] { return api.SaveProject("p.pkx"); }, 1, 0, false},
      {"QRINpGenerate", [&] { return api.Generate("out"); }, 0, 0, true},
      {"QRINpAuxStep", [&] { return api.AuxStep(0); }, 0, 0, true},
      {"QRINpCheck", [&] { return static_cast<intptr_t>(api.Check()); }, 1, 0, true},
      {"QRINpAuxCheck", [&] { return static_cast<intptr_t>(api.AuxCheck(0)); }, 1, 0, true},
      {"QRINpAuxQuery", [&] { return api.AuxQuery(1, 2); }, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Thrown() = Throw::None;
    // The quiet run comes first and proves that the call reaches the object, so the failure answer
    // below can only come from the exception.
    EXPECT_EQ(c.call(), c.answered);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(host.errors.empty());

    Thrown() = Throw::BadAlloc;
    EXPECT_EQ(c.call(), c.failure);
    const Strings said{std::string(c.entry) + " failed: out of memory"};
    // Exactly one message is expected, such as "QRINpCheck failed: out of memory", and the next
    // check makes sure the other channel stayed silent.
    EXPECT_EQ(c.throughLog ? host.errors : Boxes(), said);
    EXPECT_TRUE(c.throughLog ? Boxes().empty() : host.errors.empty());
    // Both lists are emptied, since the next row begins by expecting them empty.
    PelkClearMessageBoxes();
    host.errors.clear();
  }
  // The object is still there and answers again.
  Thrown() = Throw::None;
  EXPECT_EQ(api.GetApiVersion(), 110);
}

// One entry is enough to compare the wordings. A standard exception gives its own what() text,
// bad_alloc gets fixed words, the toolkit's exception brings its own sentence with capital and
// full stop, and a thrown int has no text to offer.
TEST_F(EntryFailure, TheMessageNamesWhatWasThrown) {
  ASSERT_EQ(Start(), 0);
  const struct {
    Throw thrown;
    const char* text;
  } cases[] = {
      {Throw::BadAlloc, "QRINpNewProject failed: out of memory"},
      {Throw::RuntimeError, "QRINpNewProject failed: the settings went away"},
      {Throw::ToolkitMemory, "QRINpNewProject failed: Out of memory."},
      {Throw::Integer, "QRINpNewProject failed: an unknown exception"},
  };
  for (const auto& c : cases) {
    Thrown() = c.thrown;
    EXPECT_EQ(GetPluginApi()->NewProject(0), -1);
    EXPECT_EQ(Boxes(), Strings{c.text});
    PelkClearMessageBoxes();
  }
}

// The plug-in writes displayName and then throws. The host must still see its own value, so a
// half-filled answer may not reach its record; the second, quiet call shows that a complete one
// does.
TEST_F(EntryFailure, AFailedInformationRequestWritesNothing) {
  ASSERT_EQ(Start(), 0);
  QRINpPluginInfo info{};
  info.displayName = "host's";
  Thrown() = Throw::RuntimeError;
  GetPluginApi()->GetPluginInfo(&info);
  EXPECT_STREQ(info.displayName, "host's");
  EXPECT_EQ(info.identifier, nullptr);
  EXPECT_EQ(Boxes(), Strings{"QRINpGetPluginInfo failed: the settings went away"});
  Thrown() = Throw::None;
  GetPluginApi()->GetPluginInfo(&info);
  EXPECT_STREQ(info.identifier, "{thrower}");
}

// Walks one object through a failed start and a failed finish. The switch stays on BadAlloc until
// both are over, and the last start shows that neither failure blocks a new object.
TEST_F(EntryFailure, StartAndFinishFailSafely) {
  Thrown() = Throw::BadAlloc;
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(Boxes(), Strings{"QRINpStartPlugin failed: out of memory"});
  ASSERT_NE(thePlugin, nullptr);  // made, then its start failed
  PelkClearMessageBoxes();

  // A finish that fails half-way still leaves the library without an object,
  // so every entry answers its default and the next start makes a new one.
  QRINpFinishPlugin();
  EXPECT_EQ(Boxes(), Strings{"QRINpFinishPlugin failed: finish failed half-way"});
  EXPECT_EQ(thePlugin, nullptr);
  EXPECT_EQ(theCurrentPlugin, nullptr);
  EXPECT_EQ(ThrowingPlugin::Instances(), 0);
  EXPECT_EQ(GetPluginApi()->NewProject(0), -1);
  Thrown() = Throw::None;
  EXPECT_EQ(Start(), 0);
  EXPECT_EQ(ThrowingPlugin::Instances(), 1);
}
