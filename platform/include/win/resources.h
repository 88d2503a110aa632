// Resources of a module. Every module (plug-in or satellite) exports one C
// function, PelkModuleResources, that answers its table: dialog templates,
// the string table and images. Texts are UTF-8. Tables are plain constant
// data written in C++, one file per library and language, compiled into the
// module itself (a table in a static library would be hidden by
// --exclude-libs). For example:
//
//   const PelkDialogItem kItems[] = {
//       {"Static", -1, "割込みレベル", 16, 42, 61, 8, SS_LEFT | WS_VISIBLE, 0},
//       {"Edit", 1009, "", 82, 40, 85, 14, WS_BORDER | ES_NUMBER | WS_TABSTOP | WS_VISIBLE, 0},
//       {"msctls_updown32", 1010, "", 167, 39, 10, 14, UDS_SETBUDDYINT | UDS_AUTOBUDDY | WS_VISIBLE, 0},
//       {"Button", 1015, "Check1", 260, 27, 38, 10, BS_AUTOCHECKBOX | WS_TABSTOP, 0},  // hidden
//   };
//   const PelkDialogTemplate kDialogs[] = {
//       {1019, "", WS_CHILD, 0, 0, 0, 418, 270, "MS UI Gothic", 9, kItems, PELK_COUNT_OF(kItems)}};
//   const PelkResourceTable kTable{kDialogs, PELK_COUNT_OF(kDialogs), kStrings, ..., kImages, ...};
//   PELK_MODULE_RESOURCES { return &kTable; }
//
// Unlike a resource script, an item is visible only when its style has
// WS_VISIBLE. A property page's or form view's template is a child
// (WS_CHILD); a modal dialog's is a popup, and its caption is the title.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win/windef.h"

struct PelkDialogItem {
  const char* className;  // "Edit", "Button", "ComboBox", "Static", "msctls_updown32", ...
  int id;                 // -1 for items without an identifier
  const char* text;
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_CHILD is implied; WS_VISIBLE is not
  DWORD exStyle;
};

struct PelkDialogTemplate {
  UINT id;
  const char* caption;
  DWORD style;
  DWORD exStyle;
  int x, y, cx, cy;  // dialog units
  const char* fontName;
  int fontSize;
  const PelkDialogItem* items;
  size_t itemCount;
};

struct PelkStringResource {
  UINT id;
  const char* text;
};

#define PELK_RESOURCE_ICON 1
#define PELK_RESOURCE_BITMAP 2

struct PelkImageResource {
  UINT id;
  int kind;  // PELK_RESOURCE_ICON or PELK_RESOURCE_BITMAP
  int width;
  int height;
  int bitsPerPixel;
  const uint8_t* pixels;  // rows top-down, width * bitsPerPixel / 8 bytes each; may be null (blank)
};

struct PelkResourceTable {
  const PelkDialogTemplate* dialogs;
  size_t dialogCount;
  const PelkStringResource* strings;
  size_t stringCount;
  const PelkImageResource* images;
  size_t imageCount;
};

#define PELK_RESOURCE_SYMBOL "PelkModuleResources"
typedef const PelkResourceTable* (*PelkModuleResourcesFunction)();

// Declares the module's exported table function; define it once per module:
//   PELK_MODULE_RESOURCES { static const PelkResourceTable t{...}; return &t; }
#define PELK_MODULE_RESOURCES \
  extern "C" __attribute__((visibility("default"), used)) const PelkResourceTable* PelkModuleResources()

#define PELK_COUNT_OF(array) (sizeof(array) / sizeof((array)[0]))

extern "C" {

// The module's table: the one registered for it, else the one its
// PelkModuleResources answers; null when it has none.
PELK_PLATFORM_API const PelkResourceTable* PelkGetModuleResources(HMODULE module);
// Gives a module (e.g. an executable, which exports nothing) a table; null
// withdraws it.
PELK_PLATFORM_API void PelkRegisterModuleResources(HMODULE module, const PelkResourceTable* table);

// Look-ups in one module; null when it lacks the resource.
PELK_PLATFORM_API const PelkDialogTemplate* PelkFindDialog(HMODULE module, UINT id);
PELK_PLATFORM_API const char* PelkFindString(HMODULE module, UINT id);
PELK_PLATFORM_API const PelkImageResource* PelkFindImage(HMODULE module, UINT id, int kind);

// LoadString of the system: copies at most size - 1 bytes and a terminator;
// answers the copied length, 0 when the module has no such string.
PELK_PLATFORM_API int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);

}  // extern "C"
