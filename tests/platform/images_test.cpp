/*
 * Loads icons and bitmaps from the test modules and checks their size, depth, pixels and lifetime.
 * The expected values come from the image table in the test module, whose icon has the pixel's
 * index as the first byte of each pixel. A count of live images taken before and after shows
 * whether the handles were released.
 */
#include <gtest/gtest.h>

#include "test_modules.h"
#include "win/windows.h"

namespace {

TEST(ImagesTest, IconAndBitmapFromTheModule) {
  LoadedModule library("PelkTestModule.so");
  ASSERT_NE(library.get(), nullptr);
  const int before = PelkLiveImageCount();
  HICON icon = static_cast<HICON>(LoadImageA(library.get(), MAKEINTRESOURCEA(1000), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                             LR_DEFAULTCOLOR));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  // GetIconInfo hands out new bitmaps that the caller must delete, hence the two DeleteObject
  // calls before the live count is compared.
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(info.hbmColor, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 16);
  EXPECT_EQ(bm.bmHeight, 16);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // Four bytes per pixel, so this is the first byte of pixel 5 in the top row, which the module
  // filled with 5.
  EXPECT_EQ(static_cast<const uint8_t*>(bm.bmBits)[5 * 4], 5) << "pixels are copied";
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  EXPECT_EQ(GetObjectA(icon, sizeof bm, &bm), 0) << "an icon is no bitmap";

  HBITMAP bitmap = LoadBitmapA(library.get(), MAKEINTRESOURCEA(1001));
  ASSERT_NE(bitmap, nullptr);
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 272);
  EXPECT_EQ(bm.bmHeight, 16);
  EXPECT_EQ(bm.bmBitsPixel, 24);
  // 272 * 3 is 816, already a multiple of 4, so the rows need no padding.
  EXPECT_EQ(bm.bmWidthBytes, 272 * 3);

  // Only the icon and the bitmap are left.
  EXPECT_EQ(PelkLiveImageCount(), before + 2);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon)) << "a freed handle is harmless";
  EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap))) << "wrong kind";
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(PelkLiveImageCount(), before);
}

TEST(ImagesTest, ScaledIconKeepsDepth) {
  LoadedModule library("PelkTestModule.so");
  HICON icon = static_cast<HICON>(LoadImageA(library.get(), MAKEINTRESOURCEA(1000), IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP bm{};
  GetObjectA(info.hbmColor, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 32);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // Pixel (4, 2) of the 32-wide image halves to (2, 1) in the 16-wide source, whose index is 1 *
  // 16 + 2 = 18.
  EXPECT_EQ(static_cast<const uint8_t*>(bm.bmBits)[(2 * 32 + 4) * 4], 16 + 2)
      << "nearest source pixel (2, 1)";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
}

TEST(ImagesTest, MissingResourcesGiveNull) {
  LoadedModule library("PelkTestModule.so");
  EXPECT_EQ(LoadBitmapA(library.get(), MAKEINTRESOURCEA(1000)), nullptr) << "1000 is an icon";
  EXPECT_EQ(LoadImageA(library.get(), MAKEINTRESOURCEA(1001), IMAGE_ICON, 16, 16, 0), nullptr);
  EXPECT_EQ(LoadImageA(library.get(), "name", IMAGE_ICON, 16, 16, 0), nullptr);
  // This satellite's table has no images at all, so even an id known to the main module gives
  // null.
  LoadedModule satellite("PelkTestModule.1033.so");
  EXPECT_EQ(LoadImageA(satellite.get(), MAKEINTRESOURCEA(1000), IMAGE_ICON, 16, 16, 0), nullptr);
}

}  // namespace
