// A chip library's icon (16x16, 32 bits per pixel) and its strip of
// seventeen 16x16 page images (272x16, 24 bits per pixel), drawn at compile
// time. Each library gives its icon its own look.
#pragma once

#include <array>
#include <cstdint>

namespace chip_images {

constexpr int kTile = 16;
constexpr int kImageCount = 17;
constexpr int kStripWidth = kTile * kImageCount;

struct Rgb {
  uint8_t r, g, b;
};

// One colour per page image, all distinct.
constexpr Rgb kPalette[kImageCount] = {
    {0x1F, 0x4E, 0x9A}, {0x2E, 0x8B, 0x57}, {0xB2, 0x22, 0x22}, {0xDA, 0xA5, 0x20}, {0x6A, 0x3D, 0x9A},
    {0x00, 0x80, 0x80}, {0xD2, 0x69, 0x1E}, {0x4B, 0x00, 0x82}, {0x70, 0x80, 0x90}, {0x8B, 0x45, 0x13},
    {0x00, 0x64, 0x00}, {0xC7, 0x15, 0x85}, {0x46, 0x82, 0xB4}, {0x80, 0x80, 0x00}, {0xFF, 0x45, 0x00},
    {0x2F, 0x4F, 0x4F}, {0x99, 0x32, 0xCC}};

// Image k: a frame in its colour and k % 6 + 1 bars inside, full height,
// half height or crossed by a line (k / 6), so that every image differs in
// colour and shape.
constexpr Rgb TilePixel(int k, int x, int y) {
  const Rgb white{0xFF, 0xFF, 0xFF};
  const Rgb colour = kPalette[k];
  if (x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1) return colour;
  if (x < 2 || x > 13 || y < 2 || y > 13) return white;
  const int bars = k % 6 + 1;
  const int style = k / 6;
  const bool bar = (x - 2) % (12 / bars) == 0;
  if (style == 2 && y == 7) return colour;
  if (bar && (style != 1 || y >= 8)) return colour;
  return white;
}

constexpr std::array<uint8_t, kStripWidth * kTile * 3> MakeStrip() {
  std::array<uint8_t, kStripWidth * kTile * 3> pixels{};
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kStripWidth; ++x) {
      const Rgb p = TilePixel(x / kTile, x % kTile, y);
      const int at = (y * kStripWidth + x) * 3;
      pixels[at] = p.b;
      pixels[at + 1] = p.g;
      pixels[at + 2] = p.r;
    }
  }
  return pixels;
}

// How one library's icon differs: where its 2x2 mark sits on the chip's
// body (its top left corner, on both axes) and the blue of the body.
struct IconLook {
  int markAt;
  uint8_t bodyBlue;
};

// A chip: a dark square with pins on every side and a light mark, opaque, on
// a clear ground.
constexpr std::array<uint8_t, kTile * kTile * 4> MakeIcon(const IconLook& look) {
  std::array<uint8_t, kTile * kTile * 4> pixels{};
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const bool body = x >= 3 && x <= 12 && y >= 3 && y <= 12;
      const bool pin = ((x >= 4 && x <= 11 && x % 2 == 0) && (y <= 2 || y >= 13)) ||
                       ((y >= 4 && y <= 11 && y % 2 == 0) && (x <= 2 || x >= 13));
      const bool mark = x >= look.markAt && x <= look.markAt + 1 && y >= look.markAt && y <= look.markAt + 1;
      const int at = (y * kTile + x) * 4;
      if (body) {
        pixels[at] = mark ? 0xE0 : look.bodyBlue;
        pixels[at + 1] = mark ? 0xE0 : 0x30;
        pixels[at + 2] = mark ? 0xE0 : 0x40;
        pixels[at + 3] = 0xFF;
      } else if (pin) {
        pixels[at] = 0xC0;
        pixels[at + 1] = 0xC0;
        pixels[at + 2] = 0xC0;
        pixels[at + 3] = 0xFF;
      }
    }
  }
  return pixels;
}

}  // namespace chip_images
