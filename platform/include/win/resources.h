// Resources of a module. Every module (plug-in or satellite) exports one C
// function, PelkModuleResources, that answers its table: dialog templates,
// the string table and images. Texts are UTF-8. Tables are plain constant
// data written in C++, one file per library and language.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win/windows.h"

struct PelkDialogItem {
  const char* className;  // "Edit", "Button", "ComboBox", "Static", "msctls_updown32", ...
  int id;                 // -1 for items without an identifier
  const char* text;
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_CHILD is implied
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
