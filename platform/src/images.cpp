// In-memory icons and bitmaps. A handle is the address of a live image
// object; the set of live objects makes a freed or foreign handle harmless.
#include "win/images.h"

#include <cstring>
#include <set>
#include <vector>

#include "win/resources.h"

namespace {

// Keeps icons and bitmaps as plain pixel buffers and hands out their addresses as handles. Loading
// looks up a resource by number, copies it at the wanted size and registers the copy in the live
// set. Each call that takes a handle checks it against that set before reading the object, then
// checks whether it is an icon or a bitmap. Destroying an image takes it out of the set and frees
// it.
struct Image {
  bool icon = false;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<uint8_t> pixels;
};

// Never destroyed, as every process-wide table of the platform: code that
// runs while the process exits (a library's unload handler, the leak check)
// may still reach it.
std::set<Image*>& Live() {
  static auto* const images = new std::set<Image*>;
  return *images;
}

Image* Find(const void* handle) {
  // The pointer is only compared here, not dereferenced, so a stale handle can be looked up.
  auto* image = static_cast<Image*>(const_cast<void*>(handle));
  return Live().count(image) ? image : nullptr;
}

// Rounds up to whole bytes with no further row alignment: 10 pixels at 1 bit give (10 + 7) / 8 = 2
// bytes.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 7) / 8; }

Image* MakeImage(const PelkImageResource& resource, int cx, int cy) {
  auto* image = new Image;
  image->icon = resource.kind == PELK_RESOURCE_ICON;
  // A size of zero or less means the resource's own size, chosen separately for each axis.
  image->width = cx > 0 ? cx : resource.width;
  image->height = cy > 0 ? cy : resource.height;
  image->bitsPerPixel = resource.bitsPerPixel;
  const int bytesPerPixel = resource.bitsPerPixel / 8;
  const int rowBytes = RowBytes(image->width, image->bitsPerPixel);
  image->pixels.assign(static_cast<size_t>(rowBytes) * image->height, 0);
  // Without source pixels, or below 8 bits per pixel, the image keeps its size but stays
  // zero-filled.
  if (resource.pixels && bytesPerPixel > 0 && resource.width > 0 && resource.height > 0) {
    const int sourceRow = RowBytes(resource.width, resource.bitsPerPixel);
    for (int y = 0; y < image->height; ++y) {
      // Nearest-neighbour scaling by integer division: shrinking 32 rows to 16 maps row 5 to
      // source row 10. As y stays below the target height, sy stays below the source height.
      const int sy = y * resource.height / image->height;
      for (int x = 0; x < image->width; ++x) {
        const int sx = x * resource.width / image->width;
        std::memcpy(&image->pixels[static_cast<size_t>(y) * rowBytes + x * bytesPerPixel],
                    &resource.pixels[static_cast<size_t>(sy) * sourceRow + sx * bytesPerPixel],
                    bytesPerPixel);
      }
    }
  }
  Live().insert(image);
  return image;
}

UINT ResourceId(LPCSTR name) {
  // A name given as a string yields 0, which makes the load fail; only numeric identifiers are
  // supported.
  return IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
}

}  // namespace

extern "C" {

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT) {
  const int kind = type == IMAGE_ICON ? PELK_RESOURCE_ICON : type == IMAGE_BITMAP ? PELK_RESOURCE_BITMAP : 0;
  const UINT id = ResourceId(name);
  if (!kind || !id) return nullptr;
  const PelkImageResource* resource = PelkFindImage(instance, id, kind);
  if (!resource) return nullptr;
  return MakeImage(*resource, cx, cy);
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  return static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, 0));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  return static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, 0, 0, 0));
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  Image* image = Find(object);
  if (!image || image->icon) return 0;
  // A null buffer asks for the size needed.
  if (!buffer) return static_cast<int>(sizeof(BITMAP));
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  // The last member points into the image's own pixels, not a copy, so it is valid only until
  // DeleteObject.
  BITMAP bm{0,
            image->width,
            image->height,
            RowBytes(image->width, image->bitsPerPixel),
            1,
            static_cast<WORD>(image->bitsPerPixel),
            image->pixels.data()};
  std::memcpy(buffer, &bm, sizeof bm);
  return static_cast<int>(sizeof bm);
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
  Image* image = Find(icon);
  if (!image || !image->icon || !info) return FALSE;
  // Both bitmaps are new, independent copies that the caller must free with DeleteObject;
  // destroying the icon does not free them.
  auto* color = new Image(*image);
  color->icon = false;
  auto* mask = new Image;
  mask->width = image->width;
  mask->height = image->height;
  mask->bitsPerPixel = 1;
  // An all-zero mask marks every pixel as opaque.
  mask->pixels.assign(static_cast<size_t>(RowBytes(mask->width, 1)) * mask->height, 0);
  Live().insert(color);
  Live().insert(mask);
  *info = ICONINFO{TRUE, static_cast<DWORD>(image->width / 2), static_cast<DWORD>(image->height / 2),
                   reinterpret_cast<HBITMAP>(mask), reinterpret_cast<HBITMAP>(color)};
  return TRUE;
}

BOOL DestroyIcon(HICON icon) {
  Image* image = Find(icon);
  // Bitmaps are refused here, and icons in DeleteObject, so each kind has to be freed by its own
  // call.
  if (!image || !image->icon) return FALSE;
  Live().erase(image);
  delete image;
  return TRUE;
}

BOOL DeleteObject(HGDIOBJ object) {
  Image* image = Find(object);
  if (!image || image->icon) return FALSE;
  Live().erase(image);
  delete image;
  return TRUE;
}

// Counts the bitmaps made by GetIconInfo too, so forgetting to free them shows up here.
int PelkLiveImageCount(void) { return static_cast<int>(Live().size()); }

}  // extern "C"
