// Images of the stand-in: icons and bitmaps loaded from a module's resources
// are in-memory objects whose size, depth and pixels a caller can read.
#pragma once

#include "win/windef.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x0000
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

struct ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  HBITMAP hbmMask;
  HBITMAP hbmColor;
};

extern "C" {

// An icon or bitmap resource of the module; cx or cy 0 keeps the resource's
// size, another size scales it (nearest pixel). Null when the module lacks it.
PELK_PLATFORM_API HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
PELK_PLATFORM_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
PELK_PLATFORM_API HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// For a bitmap fills a BITMAP; answers the bytes written, 0 for anything else.
PELK_PLATFORM_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
// The icon's colour bitmap and mask (new bitmaps the caller deletes).
PELK_PLATFORM_API BOOL GetIconInfo(HICON icon, ICONINFO* info);
PELK_PLATFORM_API BOOL DestroyIcon(HICON icon);
PELK_PLATFORM_API BOOL DeleteObject(HGDIOBJ object);
// Stand-in: the number of images that are loaded and not yet freed.
PELK_PLATFORM_API int PelkLiveImageCount(void);

}  // extern "C"
