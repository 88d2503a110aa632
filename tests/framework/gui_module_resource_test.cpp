/*
 * Checks the scoped resource guards, the lookup of per-language satellite libraries, the reading
 * of version blocks and the order in which strings are searched across modules. The guard tests
 * use made-up handle values, because they only compare which handle is current, while the later
 * tests load real modules from PELK_TEST_MODULE_DIR. The current resource handle and the plug-in's
 * extension module are shared by the whole process, so a test that changes them notes the earlier
 * values first and ends with those values in force again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "../support/bounded_child.h"
#include "../support/temp_dir.h"
#include "afx/afxdll.h"
#include "framework/file_version.h"
#include "framework/module_resource.h"
#include "win/module.h"
#include "win/windows.h"

namespace {

std::string ModulePath(const char* file) { return std::string(PELK_TEST_MODULE_DIR) + "/" + file; }

// Makes a handle that names no loaded module. It is good for comparison only: nothing may be
// looked up in it, and it must not be freed.
HMODULE FakeHandle(uintptr_t value) { return reinterpret_cast<HMODULE>(value); }

class ModuleResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_host = AfxGetResourceHandle();
    // Takes a copy of the structure. The getter hands out a reference, through which TearDown
    // writes the copy back, so holding on to the reference would save nothing.
    m_saved = GetPluginExtensionModule();
    SetPluginResourceModule(FakeHandle(0x1000));
  }
  void TearDown() override {
    GetPluginExtensionModule() = m_saved;
    // Needed even though the guards restore by themselves: RestoreThenDestructorRestoresOnce ends
    // with 0x3000 still current.
    AfxSetResourceHandle(m_host);
  }
  HINSTANCE m_host = nullptr;
  AFX_EXTENSION_MODULE m_saved;
};

TEST_F(ModuleResourceTest, GuardSwitchesAndRestores) {
  {
    CQRINpModuleResource guard;
    EXPECT_EQ(AfxGetResourceHandle(), FakeHandle(0x1000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), m_host);
  {
    CQRINpStaticModuleResource guard;
    EXPECT_EQ(AfxGetResourceHandle(), FakeHandle(0x1000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), m_host);
}

TEST_F(ModuleResourceTest, NestedGuardRestoresWhatTheOuterOneSet) {
  CQRINpStaticModuleResource outer;
  // Changing the plug-in's module does not touch a guard that already stands. The inner guard
  // picks up 0x2000 when it is built and goes back to 0x1000, the handle current at that moment,
  // not to the host's.
  SetPluginResourceModule(FakeHandle(0x2000));
  {
    CQRINpModuleResource inner;
    EXPECT_EQ(AfxGetResourceHandle(), FakeHandle(0x2000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), FakeHandle(0x1000));
}

TEST_F(ModuleResourceTest, RestoreThenDestructorRestoresOnce) {
  {
    CQRINpModuleResource guard;
    guard.Restore();
    EXPECT_EQ(AfxGetResourceHandle(), m_host);
    // Whatever becomes current after an early restore stays.
    AfxSetResourceHandle(FakeHandle(0x3000));
    // The guard knows that it has already restored, so neither this call nor the destructor writes
    // m_host over 0x3000.
    guard.Restore();
  }
  EXPECT_EQ(AfxGetResourceHandle(), FakeHandle(0x3000));
}

TEST_F(ModuleResourceTest, StaticGuardRestoresEvenAfterAChange) {
  {
    CQRINpStaticModuleResource guard;
    // CQRINpStaticModuleResource puts the old handle back whatever is current by then, so a change
    // made inside its scope is lost at the closing brace.
    AfxSetResourceHandle(FakeHandle(0x3000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), m_host);
}

TEST(SatelliteTest, PathIsFolderNameAndDecimalLanguage) {
  // The language goes between the file's stem and its extension as a plain decimal number, so 1033
  // turns "Lib.so" into "Lib.1033.so".
  EXPECT_EQ(SatelliteDllPath("/opt/x/PelkVrlCpuTZ2100.so", 1033), "/opt/x/PelkVrlCpuTZ2100.1033.so");
  EXPECT_EQ(SatelliteDllPath("/opt/x/PelkVrlCpuTZ2100.so", 2052), "/opt/x/PelkVrlCpuTZ2100.2052.so");
  EXPECT_EQ(SatelliteDllPath("/opt/x/Lib.so", 5), "/opt/x/Lib.5.so") << "not zero-padded";
}

TEST(SatelliteTest, LoadsTheLanguagesLibraryBesideThePlugin) {
  const std::string library = ModulePath("PelkTestModule.so");
  struct Case {
    uint16_t language;
    const char* string1009;  // null: no satellite
  };
  const Case cases[] = {{1033, "Success"}, {2052, "成功了"}, {1031, nullptr}};
  for (const Case& c : cases) {
    HMODULE satellite = LoadSatelliteDllFor(library.c_str(), c.language);
    if (!c.string1009) {
      EXPECT_EQ(satellite, nullptr) << c.language;
      continue;
    }
    // Stops the test on null, because the lines below look things up in the handle.
    ASSERT_NE(satellite, nullptr) << c.language;
    EXPECT_STREQ(PelkFindString(satellite, 1009), c.string1009);
    EXPECT_EQ(PelkModulePath(satellite), SatelliteDllPath(library.c_str(), c.language).str());
    AfxFreeLibrary(satellite);
  }
  EXPECT_EQ(LoadSatelliteDllFor("", 1033), nullptr);
}

// dlopen blocks on a fifo: a satellite that is not a regular file is not
// loaded, and the plug-in keeps its own texts.
TEST(SatelliteTest, ASatelliteThatIsNotARegularFileIsNotLoaded) {
  pelktest::TempDir dir;
  const std::string library = dir.File("PelkTestModule.so");
  // Works on copies in a temporary folder, because the loop below deletes the satellite and puts
  // other things in its place.
  std::filesystem::copy_file(ModulePath("PelkTestModule.so"), library);
  const std::string satellite = SatelliteDllPath(library.c_str(), 1033).str();
  std::filesystem::copy_file(ModulePath("PelkTestModule.1033.so"), satellite);
  const auto load = [&] {
    return pelktest::RunBounded([&] {
      HMODULE module = LoadSatelliteDllFor(library.c_str(), 1033);
      // The text goes into a std::string before the module is freed, so the answer does not lean
      // on the module's memory. "none" stands for a null handle.
      const std::string answer = module ? PelkFindString(module, 1009) : "none";
      if (module) AfxFreeLibrary(module);
      return answer;
    });
  };
  // Shows that the copied pair works. Without this, "none" in the loop could just as well come
  // from a bad copy.
  ASSERT_EQ(load().Answer(), "Success");  // the real one loads

  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ leaves its function with a bare return. A failed ASSERT
    // therefore ends just the lambda, and the loop goes on.
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"link to /dev/zero",
       [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  for (const Case& c : cases) {
    // remove_all copes with a file, a fifo and a folder alike, and for the symbolic link it
    // removes the link and leaves /dev/zero alone.
    std::filesystem::remove_all(satellite);
    c.make(satellite);
    EXPECT_EQ(load().Answer(), "none") << c.name;
  }
}

TEST(SatelliteTest, OwnLibraryHasNoSatellite) {
  // The test executable is the "plug-in library" here; nothing lies beside it.
  EXPECT_EQ(LoadSatelliteDll(1033), nullptr);
}

TEST(FileVersionTest, ReadsTheJapaneseBlock) {
  const CKOVFileVersion version = CKOVFileVersion::Read(ModulePath("PelkTestModule.so").c_str());
  EXPECT_EQ(version.m_productName, "Pelk test module");
  EXPECT_EQ(version.m_fileVersion, "1.2.3.4");
  EXPECT_EQ(version.m_fileDescription, "テスト用モジュール");
  // An entry missing from the Japanese block stays empty; it is not filled from another language's
  // block.
  EXPECT_EQ(version.m_legalCopyright, "") << "present only in block 040904b0";
  EXPECT_EQ(version.m_specialBuild, "");
  CKOVFileVersion copy;
  copy = version;
  EXPECT_EQ(copy.m_fileDescription, version.m_fileDescription);
}

TEST(FileVersionTest, FileWithoutVersionGivesFiveEmptyTexts) {
  // The first file exists but carries no version, the second does not exist. Both give the same
  // result, so a caller cannot tell the two cases apart by the texts.
  for (const std::string& path : {ModulePath("PelkTestModule.1033.so"), ModulePath("missing.so")}) {
    const CKOVFileVersion version = CKOVFileVersion::Read(path.c_str());
    EXPECT_TRUE(version.m_productName.IsEmpty() && version.m_fileVersion.IsEmpty() &&
                version.m_legalCopyright.IsEmpty() && version.m_specialBuild.IsEmpty() &&
                version.m_fileDescription.IsEmpty())
        << path;
  }
}

}  // namespace

namespace {

// Holds 1009 but not 1010, so the test can show both the host winning and the search moving on to
// the registered library.
const PelkStringResource kHostStrings[] = {{1009, "host"}};
const PelkResourceTable kHostTable{nullptr, 0, kHostStrings, PELK_COUNT_OF(kHostStrings), nullptr, 0};

TEST(ResourceSearchWithGuardTest, TheGuardMakesThePluginsModuleWin) {
  const HINSTANCE host = AfxGetResourceHandle();
  const AFX_EXTENSION_MODULE saved = GetPluginExtensionModule();
  PelkRegisterModuleResources(host, &kHostTable);
  HMODULE library = AfxLoadLibrary(ModulePath("PelkTestModule.so").c_str());
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(AfxInitExtensionModule(GetPluginExtensionModule(), library));
  auto* registration = new CDynLinkLibrary(GetPluginExtensionModule());
  CString text;
  EXPECT_TRUE(text.LoadString(1009));
  EXPECT_EQ(text, "host") << "without a guard the host's own string comes first";
  EXPECT_TRUE(text.LoadString(1010));
  EXPECT_EQ(text, "失敗") << "what the host lacks comes from the registered library";
  {
    CQRINpModuleResource guard;
    EXPECT_TRUE(text.LoadString(1009));
    EXPECT_EQ(text, "成功");
  }
  HMODULE satellite = LoadSatelliteDllFor(ModulePath("PelkTestModule.so").c_str(), 1033);
  ASSERT_NE(satellite, nullptr);
  // Has to come before the guard is built, since the guard takes the plug-in's module at
  // construction.
  SetPluginResourceModule(satellite);
  {
    CQRINpStaticModuleResource guard;
    EXPECT_TRUE(text.LoadString(1009));
    EXPECT_EQ(text, "Success") << "a loaded satellite supplies the strings";
    EXPECT_TRUE(text.LoadString(1018)) << "and what it lacks still comes from the search";
  }
  EXPECT_EQ(AfxGetResourceHandle(), host);
  // The registration goes first, while the library it was made for is still loaded.
  delete registration;
  AfxFreeLibrary(satellite);
  AfxFreeLibrary(library);
  GetPluginExtensionModule() = saved;
  PelkRegisterModuleResources(host, nullptr);
}

}  // namespace
