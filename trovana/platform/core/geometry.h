#pragma once

#include <algorithm>

#include "trovana/platform/core/win32.h"

namespace trovana {

// A position in pixels. Like TSize and TRect it has the layout of the system's record, converts
// to and from it, and lends itself to system calls through Native().
struct TPoint {
  int X = 0;
  int Y = 0;

  constexpr TPoint() = default;
  constexpr TPoint(int x, int y) : X(x), Y(y) {}
  constexpr TPoint(const POINT& point) : X(point.x), Y(point.y) {}
  constexpr operator POINT() const { return {X, Y}; }
  POINT* Native() { return reinterpret_cast<POINT*>(this); }
  const POINT* Native() const { return reinterpret_cast<const POINT*>(this); }

  constexpr TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
  constexpr TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
  constexpr TPoint operator-() const { return {-X, -Y}; }
  constexpr TPoint& operator+=(TPoint other) { return *this = *this + other; }
  constexpr TPoint& operator-=(TPoint other) { return *this = *this - other; }
  constexpr bool operator==(const TPoint&) const = default;
};

// A width and a height.
struct TSize {
  int cx = 0;
  int cy = 0;

  constexpr TSize() = default;
  constexpr TSize(int width, int height) : cx(width), cy(height) {}
  constexpr TSize(const SIZE& size) : cx(size.cx), cy(size.cy) {}
  constexpr operator SIZE() const { return {cx, cy}; }
  SIZE* Native() { return reinterpret_cast<SIZE*>(this); }

  constexpr bool IsEmpty() const { return cx <= 0 || cy <= 0; }
  constexpr bool operator==(const TSize&) const = default;
};

// A rectangle that includes its left and top edges but not its right and bottom ones.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr TRect() = default;
  constexpr TRect(int left, int top, int right, int bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}
  constexpr TRect(const RECT& rect) : TRect(rect.left, rect.top, rect.right, rect.bottom) {}
  constexpr operator RECT() const { return {Left, Top, Right, Bottom}; }
  RECT* Native() { return reinterpret_cast<RECT*>(this); }
  const RECT* Native() const { return reinterpret_cast<const RECT*>(this); }

  static constexpr TRect FromBounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
  }
  static constexpr TRect FromBounds(TPoint origin, TSize size) {
    return FromBounds(origin.X, origin.Y, size.cx, size.cy);
  }
  static constexpr TRect FromCorners(TPoint topLeft, TPoint bottomRight) {
    return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
  }

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr TPoint Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

  constexpr bool Contains(TPoint point) const {
    return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
  }
  constexpr bool Contains(const TRect& other) const {
    return other.Left >= Left && other.Right <= Right && other.Top >= Top && other.Bottom <= Bottom;
  }
  constexpr bool Intersects(const TRect& other) const { return !Intersection(other).IsEmpty(); }

  constexpr void Offset(int dx, int dy) { *this = Moved(dx, dy); }
  constexpr void Offset(TPoint by) { *this = Moved(by); }
  constexpr void Inflate(int dx, int dy) { *this = Inflated(dx, dy); }

  [[nodiscard]] constexpr TRect Moved(int dx, int dy) const {
    return {Left + dx, Top + dy, Right + dx, Bottom + dy};
  }
  [[nodiscard]] constexpr TRect Moved(TPoint by) const { return Moved(by.X, by.Y); }
  [[nodiscard]] constexpr TRect MovedTo(TPoint origin) const { return FromBounds(origin, Size()); }
  [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
    return {Left - dx, Top - dy, Right + dx, Bottom + dy};
  }
  // Each side moves inwards by the margin of the same name.
  [[nodiscard]] constexpr TRect Inset(const TRect& margins) const {
    return {Left + margins.Left, Top + margins.Top, Right - margins.Right, Bottom - margins.Bottom};
  }
  // A rectangle of the given size in the middle of this one.
  [[nodiscard]] constexpr TRect Centered(TSize size) const {
    return FromBounds({Left + (Width() - size.cx) / 2, Top + (Height() - size.cy) / 2}, size);
  }
  // All zero when the two do not meet.
  [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
    const TRect common(std::max(Left, other.Left), std::max(Top, other.Top),
                       std::min(Right, other.Right), std::min(Bottom, other.Bottom));
    return common.IsEmpty() ? TRect() : common;
  }
  // The smallest rectangle around both; an empty one does not count.
  [[nodiscard]] constexpr TRect Union(const TRect& other) const {
    if (IsEmpty()) return other.IsEmpty() ? TRect() : other;
    if (other.IsEmpty()) return *this;
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
  }

  constexpr bool operator==(const TRect&) const = default;
};

static_assert(sizeof(TPoint) == sizeof(POINT) && sizeof(TSize) == sizeof(SIZE) &&
              sizeof(TRect) == sizeof(RECT));

}  // namespace trovana
