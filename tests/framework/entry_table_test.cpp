/*
 * Exercises the function table through which a host drives the plug-in, and the life of the single
 * object behind it. Without an object the entries give fixed defaults; after a start they pass
 * arguments and answers through, until a finish removes the object again. RecordingPlugin keeps
 * its call list, start answer and instance count in statics, so the fixture resets the first two
 * before each test and checks the count afterwards. The PluginApp test uses no fixture: it sets
 * thePlugin by hand and has to clear it itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "../support/null_plugin.h"
#include "../support/recording_plugin.h"
#include "framework/exports.h"
#include "framework/plugin_entry.h"

using pelktest::RecordingPlugin;

namespace {

// Installs a factory for RecordingPlugin but does not start it, so a test can look at the table
// before there is an object.
class EntryTable : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingPlugin::Calls().clear();
    RecordingPlugin::StartAnswer() = 0;
    SetPluginFactory([]() -> CQRINpPluginBase* { return new RecordingPlugin; });
  }
  void TearDown() override {
    // Finishing without an object does nothing, so this also suits tests that never started one or
    // already finished it. It must come before the instance count is checked.
    QRINpFinishPlugin();
    SetPluginFactory(nullptr);
    EXPECT_EQ(RecordingPlugin::Instances(), 0);
  }
  // The start record is all zero, so these tests run without a host window. The file name is a
  // parameter because RecordingPlugin notes it, which tells two starts apart.
  int Start(const char* file = "desc.xml") {
    QRINpStartInfo start{};
    QRINpChipNames chip{"v", "c", "t"};
    return QRINpStartPlugin(&start, &chip, file);
  }
};

// Spells out what each entry answers while there is no object; used before a start, after a finish
// and after a start that made nothing.
void ExpectDefaults(const QRINpPluginApi& api) {
  EXPECT_EQ(api.GetApiVersion(), 0);
  QRINpPluginInfo info;
  // A non-zero pattern is used so that even an entry that merely cleared the record would be
  // noticed.
  std::memset(&info, 0xAB, sizeof info);
  QRINpPluginInfo untouched = info;
  api.GetPluginInfo(&info);
  EXPECT_EQ(std::memcmp(&info, &untouched, sizeof info), 0);
  EXPECT_EQ(api.GetIconResourceId(), 0);
  EXPECT_EQ(api.GetBitmapResourceId(), 0);
  EXPECT_EQ(api.LoadPluginIcon(), nullptr);
  EXPECT_EQ(api.LoadPluginBitmap(), nullptr);
  EXPECT_EQ(api.Command(QRINP_CMD_NOOP, 0, nullptr), 0);
  api.AuxNotify(5);
  EXPECT_EQ(api.OpenProject(nullptr), -1);
  EXPECT_EQ(api.OpenProjectWithChip("p"), -1);
  EXPECT_EQ(api.NewProject(0), -1);
  // Without an object this is -1, as for Generate and AuxStep below, whereas an exception inside
  // any of the three gives 0. The two kinds of failure are not interchangeable.
  EXPECT_EQ(api.SaveProject("p"), -1);
  EXPECT_EQ(api.Generate("out"), -1);
  EXPECT_EQ(api.AuxStep(0), -1);
  EXPECT_FALSE(api.Check());
  EXPECT_FALSE(api.AuxCheck(0));
  EXPECT_EQ(api.AuxQuery(1, 2), -1);
}

}  // namespace

TEST_F(EntryTable, AnswersDefaultsBeforeAnyStartAndCallsNothing) {
  QRINpPluginApi* api = GetPluginApi();
  ASSERT_NE(api, nullptr);
  ExpectDefaults(*api);
  EXPECT_TRUE(RecordingPlugin::Calls().empty());
}

TEST_F(EntryTable, SameTableOnEveryCall) {
  QRINpPluginApi* first = GetPluginApi();
  // Copied before the second call, so the comparison shows that asking again neither moves the
  // table nor changes its contents.
  const QRINpPluginApi copy = *first;
  QRINpPluginApi* second = GetPluginApi();
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::memcmp(&copy, second, sizeof copy), 0);
  // Every one of the 17 slots is filled.
  const void* const* slots = reinterpret_cast<const void* const*>(second);
  // Reading the table as an array of pointers only works if it is 17 pointer-sized slots without
  // padding. A new entry stops the build here until the counts are changed.
  static_assert(sizeof(QRINpPluginApi) == 17 * sizeof(void*), "17 entries");
  for (int k = 0; k < 17; ++k) EXPECT_NE(slots[k], nullptr) << "entry " << k;
}

// The numeric answers differ from entry to entry, so two swapped slots would show in the answers
// as well as in the call list.
TEST_F(EntryTable, EachEntryReachesItsOperationWithItsArguments) {
  ASSERT_EQ(Start(), 0);
  const QRINpPluginApi& api = *GetPluginApi();
  // Drops the note left by the start, so the list below holds table calls only.
  RecordingPlugin::Calls().clear();
  int data = 0;
  EXPECT_EQ(api.GetApiVersion(), 101);
  QRINpPluginInfo info{};
  api.GetPluginInfo(&info);
  EXPECT_STREQ(info.identifier, "{recording}");
  EXPECT_EQ(api.GetIconResourceId(), 1000);
  EXPECT_EQ(api.GetBitmapResourceId(), 1001);
  EXPECT_EQ(api.LoadPluginIcon(), reinterpret_cast<HICON>(0x1234));
  EXPECT_EQ(api.LoadPluginBitmap(), reinterpret_cast<HBITMAP>(0x5678));
  // The list shows the command in decimal: 0x8102 is 32768 + 258 = 33026.
  EXPECT_EQ(api.Command(0x8102, 3, &data), 7);
  api.AuxNotify(9);
  // A null path must arrive as null, not as an empty string; it is noted as "(null)".
  EXPECT_EQ(api.OpenProject(nullptr), 11);
  EXPECT_EQ(api.OpenProjectWithChip("a.pkx"), 12);
  EXPECT_EQ(api.NewProject(4), 13);
  EXPECT_EQ(api.SaveProject("b.xml"), 14);
  EXPECT_EQ(api.Generate("out"), 15);
  EXPECT_EQ(api.AuxStep(6), 16);
  EXPECT_TRUE(api.Check());
  EXPECT_TRUE(api.AuxCheck(8));
  EXPECT_EQ(api.AuxQuery(1, 2), 17);
  const std::vector<std::string> expected{"GetApiVersion",
                                          "GetPluginInfo",
                                          "GetIconResourceId",
                                          "GetBitmapResourceId",
                                          "LoadPluginIcon",
                                          "LoadPluginBitmap",
                                          "Command 33026 3 data",
                                          "AuxNotify 9",
                                          "OpenProject (null)",
                                          "OpenProjectWithChip a.pkx",
                                          "NewProject 4",
                                          "SaveProject b.xml",
                                          "Generate out",
                                          "AuxStep 6",
                                          "Check",
                                          "AuxCheck 8",
                                          "AuxQuery 1 2"};
  // Comparing the whole list also catches a call made twice or an extra operation.
  EXPECT_EQ(RecordingPlugin::Calls(), expected);
}

// The factory is not asked again: the pointer and the count stay the same, yet the object's Start
// runs a second time and its answer, 42, comes back unchanged.
TEST_F(EntryTable, SecondStartReusesTheObjectAndAnswersItsStart) {
  RecordingPlugin::StartAnswer() = 0;
  EXPECT_EQ(Start("one.xml"), 0);
  CQRINpPluginBase* first = thePlugin;
  RecordingPlugin::StartAnswer() = 42;
  EXPECT_EQ(Start("two.xml"), 42);
  EXPECT_EQ(thePlugin, first);
  EXPECT_EQ(theCurrentPlugin, first);
  EXPECT_EQ(RecordingPlugin::Instances(), 1);
  EXPECT_EQ(RecordingPlugin::Calls(), (std::vector<std::string>{"Start one.xml", "Start two.xml"}));
}

TEST_F(EntryTable, FinishDeletesTheObjectAndAStartAfterwardsMakesANewOne) {
  QRINpFinishPlugin();  // without a start: nothing
  EXPECT_TRUE(RecordingPlugin::Calls().empty());
  ASSERT_EQ(Start(), 0);
  QRINpFinishPlugin();
  EXPECT_EQ(thePlugin, nullptr);
  EXPECT_EQ(theCurrentPlugin, nullptr);
  EXPECT_EQ(RecordingPlugin::Instances(), 0);
  ExpectDefaults(*GetPluginApi());
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(RecordingPlugin::Instances(), 1);
}

// Covers a factory that throws and then no factory at all. Both give -1 and leave the entries on
// their defaults.
TEST_F(EntryTable, StartAnswersMinusOneWhenNoObjectCanBeMade) {
  SetPluginFactory([]() -> CQRINpPluginBase* { throw std::bad_alloc(); });
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(thePlugin, nullptr);
  EXPECT_EQ(theCurrentPlugin, nullptr);
  SetPluginFactory(nullptr);
  EXPECT_EQ(Start(), -1);
  ExpectDefaults(*GetPluginApi());
}

TEST_F(EntryTable, GetPluginAppIsTheApplicationPartOfThePlugin) {
  EXPECT_EQ(GetPluginApp(), nullptr);
  ASSERT_EQ(Start(), 0);
  CQRINpApp* app = GetPluginApp();
  ASSERT_NE(app, nullptr);
  // The cast goes down to the real class and up to its other base, which moves the address. The
  // next check proves that the two addresses differ, so the plug-in pointer cannot simply be
  // reinterpreted as the application.
  EXPECT_EQ(app, static_cast<CQRINpApp*>(static_cast<RecordingPlugin*>(thePlugin)));
  EXPECT_NE(static_cast<void*>(app), static_cast<void*>(thePlugin));
}

// A plug-in object without an application part.
class PluginWithoutApp : public pelktest::NullPlugin {};

// Swaps thePlugin between objects directly, without start or finish, to show that the application
// part is worked out for the current object each time.
TEST(PluginApp, FollowsEveryChangeOfThePluginObject) {
  RecordingPlugin first;
  RecordingPlugin second;
  PluginWithoutApp other;
  thePlugin = &first;
  EXPECT_EQ(GetPluginApp(), static_cast<CQRINpApp*>(&first));
  thePlugin = &second;
  EXPECT_EQ(GetPluginApp(), static_cast<CQRINpApp*>(&second));
  thePlugin = &other;
  EXPECT_EQ(GetPluginApp(), nullptr);
  thePlugin = &first;
  EXPECT_EQ(GetPluginApp(), static_cast<CQRINpApp*>(&first));

  // Another kind of object where the last one was: the answer is the new
  // object's, not the one worked out before.
  alignas(RecordingPlugin) alignas(
      PluginWithoutApp) unsigned char place[sizeof(RecordingPlugin) + sizeof(PluginWithoutApp)];
  // The buffer is aligned for both classes and large enough for either, so the second object can
  // be built at the very same address.
  auto* withApp = new (place) RecordingPlugin;
  thePlugin = withApp;
  ASSERT_EQ(GetPluginApp(), static_cast<CQRINpApp*>(withApp));
  // Objects made by placement new are destroyed by hand. From here until the next assignment
  // thePlugin points at a dead object and must not be used.
  withApp->~RecordingPlugin();
  auto* withoutApp = new (place) PluginWithoutApp;
  thePlugin = withoutApp;
  EXPECT_EQ(GetPluginApp(), nullptr);
  withoutApp->~PluginWithoutApp();
  // Cleared before the local objects go away, so no later test finds a pointer to them.
  thePlugin = nullptr;
  EXPECT_EQ(GetPluginApp(), nullptr);
}

TEST_F(EntryTable, AFailedLibraryInitialisationMakesStartAnswerMinusOne) {
  ASSERT_TRUE(PluginLibraryInitialised());  // the library entry ran at load
  // The flag is global, so it must be set back below; otherwise every later start in this process
  // would answer -1.
  SetPluginLibraryInitialised(false);
  EXPECT_EQ(Start(), -1);
  EXPECT_EQ(thePlugin, nullptr);
  EXPECT_EQ(RecordingPlugin::Instances(), 0);
  SetPluginLibraryInitialised(true);
  EXPECT_EQ(Start(), 0);
}
