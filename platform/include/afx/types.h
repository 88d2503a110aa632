// Geometry helpers of the class layer.
#pragma once

#include "win/windef.h"

// These types add constructors, arithmetic and conversions to the plain structures but no data of
// their own, so a CRect can be handed to a call that takes a RECT pointer. Edges are stored
// exactly as given and never reordered, so width and height may be negative.
class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int x0, int y0) : POINT{x0, y0} {}
  CPoint(POINT p) : POINT(p) {}
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
};

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Inverted rectangles count as empty too: left 10 and right 4 give width -6.
  BOOL IsRectEmpty() const { return (Width() <= 0 || Height() <= 0) ? TRUE : FALSE; }
  void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
  void SetRectEmpty() { *this = CRect(); }
  void OffsetRect(int dx, int dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  // Each side moves inward, so the width shrinks by twice dx: 0..100 with dx 10 becomes 10..90,
  // width 80. Too large a dx makes the edges cross, as nothing clamps them.
  void DeflateRect(int dx, int dy) {
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
  }
  void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
  // Gives the object's own address, so a callee that writes through the pointer changes this
  // rectangle in place.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  // Compares the edges, not the area, so two empty rectangles at different positions are unequal.
  bool operator==(const RECT& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
  }
  bool operator!=(const RECT& other) const { return !(*this == other); }
};
