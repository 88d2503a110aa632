#include <gtest/gtest.h>

#include <memory>

#include "afx/afxdll.h"
#include "afx/cstring.h"
#include "test_modules.h"
#include "win/module.h"
#include "win/windows.h"

namespace {

const PelkStringResource kHostStrings[] = {{1009, "host 1009"}, {7, "host only"}};
const PelkResourceTable kHostTable{nullptr, 0, kHostStrings, PELK_COUNT_OF(kHostStrings), nullptr, 0};

class ResourceSearchTest : public ::testing::Test {
 protected:
  void SetUp() override { m_savedHandle = AfxGetResourceHandle(); }
  void TearDown() override {
    AfxSetResourceHandle(m_savedHandle);
    PelkRegisterModuleResources(PelkThisModule(), nullptr);
  }
  HINSTANCE m_savedHandle = nullptr;
};

TEST_F(ResourceSearchTest, ModuleTableComesFromItsOwnExport) {
  LoadedModule library("PelkTestModule.so");
  ASSERT_NE(library.get(), nullptr);
  EXPECT_STREQ(PelkFindString(library.get(), 1009), "成功");
  const PelkDialogTemplate* dialog = PelkFindDialog(library.get(), 1003);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->caption, "テスト");
  EXPECT_EQ(dialog->itemCount, 3u);
  EXPECT_EQ(PelkFindDialog(library.get(), 1004), nullptr);
  // The test executable exports no table; the symbol of a loaded library
  // must not be taken for the executable's.
  EXPECT_EQ(PelkGetModuleResources(PelkThisModule()), nullptr);
  EXPECT_EQ(PelkGetModuleResources(nullptr), nullptr);
  // A handle that names no module is refused, not followed.
  HMODULE bogus = reinterpret_cast<HMODULE>(0x1234);
  EXPECT_EQ(PelkGetModuleResources(bogus), nullptr);
  char path[64];
  EXPECT_EQ(GetModuleFileNameA(bogus, path, sizeof path), 0u);
  EXPECT_EQ(GetProcAddress(bogus, "PelkModuleResources"), nullptr);
  EXPECT_FALSE(FreeLibrary(bogus));
}

TEST_F(ResourceSearchTest, LoadStringCopiesAndCuts) {
  LoadedModule library("PelkTestModule.so");
  char buffer[8];
  EXPECT_EQ(LoadStringA(library.get(), 1009, buffer, sizeof buffer), 6);  // two 3-byte characters
  EXPECT_STREQ(buffer, "成功");
  EXPECT_EQ(LoadStringA(library.get(), 1018, buffer, 4), 3);
  EXPECT_EQ(LoadStringA(library.get(), 4242, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(ResourceSearchTest, CurrentHandleFirstThenRegisteredLibraries) {
  PelkRegisterModuleResources(PelkThisModule(), &kHostTable);
  AfxSetResourceHandle(PelkThisModule());
  LoadedModule library("PelkTestModule.so");
  LoadedModule satellite("PelkTestModule.1033.so");
  CString text;
  // Without a registered library only the current handle is searched.
  EXPECT_TRUE(text.LoadString(1009));
  EXPECT_EQ(text, "host 1009");
  EXPECT_FALSE(text.LoadString(1010));
  EXPECT_TRUE(text.IsEmpty());

  auto first = std::make_unique<CDynLinkLibrary>(library.get(), library.get());
  auto second = std::make_unique<CDynLinkLibrary>(satellite.get(), satellite.get());
  EXPECT_TRUE(text.LoadString(1009));
  EXPECT_EQ(text, "host 1009");  // the current handle wins
  EXPECT_TRUE(text.LoadString(1010));
  EXPECT_EQ(text, "Failure");  // then the libraries, the newest registration first
  EXPECT_TRUE(text.LoadString(1018));
  EXPECT_EQ(text.Left(3), "割");  // what the newest lacks comes from the older one
  second.reset();
  EXPECT_TRUE(text.LoadString(1010));
  EXPECT_EQ(text, "失敗");
  EXPECT_EQ(AfxFindDialogResourceHandle(1003), library.get());

  AfxSetResourceHandle(satellite.get());
  EXPECT_TRUE(text.LoadString(1009));
  EXPECT_EQ(text, "Success");
  // The host is not in the list, so once it is not current its strings are
  // out of reach.
  EXPECT_FALSE(text.LoadString(7));
  // System libraries take no part in the search.
  first.reset();
  CDynLinkLibrary system(satellite.get(), satellite.get());
  system.m_bSystem = TRUE;
  AfxSetResourceHandle(PelkThisModule());
  EXPECT_FALSE(text.LoadString(1010));
}

TEST_F(ResourceSearchTest, TermEndsTheRecordsLibrariesOnly) {
  LoadedModule library("PelkTestModule.so");
  AFX_EXTENSION_MODULE state;
  ASSERT_TRUE(AfxInitExtensionModule(state, library.get()));
  EXPECT_EQ(state.hModule, library.get());
  EXPECT_EQ(state.hResource, library.get());
  EXPECT_FALSE(AfxInitExtensionModule(state, nullptr));
  const int before = PelkDynLinkLibraryCount();
  new CDynLinkLibrary(state);
  new CDynLinkLibrary(state);
  CDynLinkLibrary other(library.get(), library.get());
  EXPECT_EQ(PelkDynLinkLibraryCount(), before + 3);
  AfxTermExtensionModule(state);
  EXPECT_EQ(PelkDynLinkLibraryCount(), before + 1);
  EXPECT_EQ(PelkDynLinkLibraryAt(0), &other);
}

}  // namespace
