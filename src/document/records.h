// The packed records of the document. They are the in-memory layout and the
// file layout at once, so every size and offset below is fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "document/real48.h"
#include "document/short_string.h"

namespace tekra {

// Style byte.
inline constexpr std::uint8_t kStyleNormal = 0;
inline constexpr std::uint8_t kStyleBold = 1;
inline constexpr std::uint8_t kStyleConstruction = 2;

// Capacities of the embedded lists.
inline constexpr int kOnPointsCapacity = 50;
// Each embedded array is sized by one of these capacities, and the count byte that goes with it
// must not exceed it. problems.cpp reports any count that does.
inline constexpr int kSegmentSlotsCapacity = 25;
inline constexpr int kOnLinesCapacity = 50;
inline constexpr int kCircleSlotsCapacity = 20;

// The trace name of a line parallel to the projection plane.
inline constexpr std::string_view kNoTrace = "+";

#pragma pack(push, 1)

// Three 6-byte Real48 values give 18 bytes, with no padding under pack(1).
struct TVector3 {
  Real48 X, Y, Z;
};

// The name takes 16 bytes, since X begins at offset 16, then three Real48 values and two bytes, 36
// in all.
struct TPointRec {
  ShortString<15> Name;
  Real48 X, Y, Z;
  std::uint8_t Shown;
  std::uint8_t Style;
};

struct TSegmentRec {
  // Holds the two endpoint names joined by one blank, as in "A B". RevName lets FindSegment match
  // either order.
  ShortString<20> Name;     // A.Name + " " + B.Name
  ShortString<20> RevName;  // B.Name + " " + A.Name
  TPointRec A, B;
  Real48 Length;
  std::uint8_t Shown;
  std::uint8_t Style;
};

// 4960 bytes: 108 of fixed fields, 50 points of 36 (1800) from offset 108, 25 segments of 122
// (3050) from 1908, then the two count bytes at 4958 and 4959.
struct TLineRec {
  ShortString<15> Name;
  TPointRec Base;
  TVector3 Dir;
  TPointRec Trace;  // Name "+" when the line has no trace point
  std::uint8_t Shown;
  std::uint8_t Style;
  std::array<TPointRec, kOnPointsCapacity> OnPoints;            // 1-based through OnPoint()
  std::array<TSegmentRec, kSegmentSlotsCapacity> SegmentSlots;  // reserved
  std::uint8_t OnPointCount;
  std::uint8_t SegmentSlotCount;

  // There is no bounds check, so k must lie from 1 to 50; k = 0 would reach before the array.
  TPointRec& OnPoint(int k) { return OnPoints[k - 1]; }
  const TPointRec& OnPoint(int k) const { return OnPoints[k - 1]; }
};

struct TCircleRec {
  ShortString<10> Name;
  // The name takes 11 bytes, and this byte puts Centre at offset 12 as the static_assert requires.
  std::uint8_t Padding;
  TPointRec Centre;
  Real48 R1, R2;
  std::uint8_t Shown;
  std::uint8_t Style;
};

// 259140 bytes, of which the 50 embedded lines take 248000. This is why PlaneIndex returns an
// index and not a copy.
struct TPlaneRec {
  ShortString<10> Name;  // "&" + the name as typed
  std::uint8_t Padding;
  TPointRec Base;
  TVector3 U, V;
  TLineRec Trace;  // Name "+" when the plane has no trace line
  std::uint8_t Shown;
  std::uint8_t Style;
  std::array<TPointRec, kOnPointsCapacity> OnPoints;
  std::array<TSegmentRec, kSegmentSlotsCapacity> SegmentSlots;  // reserved
  std::array<TLineRec, kOnLinesCapacity> OnLines;
  std::array<TCircleRec, kCircleSlotsCapacity> CircleSlots;  // reserved
  std::uint8_t OnPointCount;
  std::uint8_t SegmentSlotCount;
  std::uint8_t OnLineCount;
  std::uint8_t CircleSlotCount;

  TPointRec& OnPoint(int k) { return OnPoints[k - 1]; }
  const TPointRec& OnPoint(int k) const { return OnPoints[k - 1]; }
  TLineRec& OnLine(int k) { return OnLines[k - 1]; }
  const TLineRec& OnLine(int k) const { return OnLines[k - 1]; }
};

// Unlike the other records, it has no Name, so none of the name look-ups can reach an arc, and the
// log check rejects arc entries.
struct TArcRec {
  TPointRec Centre, Start, End;
  Real48 Radius;
  Real48 Angle;  // radians
  std::uint8_t Shown;
  // Keeps the record at 122 bytes, the size the static_assert fixes.
  std::uint8_t Unused;
};

#pragma pack(pop)

// Records are written to the file byte for byte, so a field change that moves any size or offset
// would misread existing files. These asserts stop the build instead.
static_assert(sizeof(TVector3) == 18);
static_assert(sizeof(TPointRec) == 36);
static_assert(offsetof(TPointRec, X) == 16 && offsetof(TPointRec, Y) == 22 &&
              offsetof(TPointRec, Z) == 28 && offsetof(TPointRec, Shown) == 34 &&
              offsetof(TPointRec, Style) == 35);
static_assert(sizeof(TSegmentRec) == 122);
static_assert(offsetof(TSegmentRec, RevName) == 21 && offsetof(TSegmentRec, A) == 42 &&
              offsetof(TSegmentRec, B) == 78 && offsetof(TSegmentRec, Length) == 114 &&
              offsetof(TSegmentRec, Shown) == 120 && offsetof(TSegmentRec, Style) == 121);
static_assert(sizeof(TLineRec) == 4960);
static_assert(offsetof(TLineRec, Base) == 16 && offsetof(TLineRec, Dir) == 52 &&
              offsetof(TLineRec, Trace) == 70 && offsetof(TLineRec, Shown) == 106 &&
              offsetof(TLineRec, Style) == 107 && offsetof(TLineRec, OnPoints) == 108 &&
              offsetof(TLineRec, SegmentSlots) == 1908 &&
              offsetof(TLineRec, OnPointCount) == 4958 &&
              offsetof(TLineRec, SegmentSlotCount) == 4959);
static_assert(sizeof(TCircleRec) == 62);
static_assert(offsetof(TCircleRec, Centre) == 12 && offsetof(TCircleRec, R1) == 48 &&
              offsetof(TCircleRec, R2) == 54 && offsetof(TCircleRec, Shown) == 60 &&
              offsetof(TCircleRec, Style) == 61);
static_assert(sizeof(TPlaneRec) == 259140);
static_assert(offsetof(TPlaneRec, Base) == 12 && offsetof(TPlaneRec, U) == 48 &&
              offsetof(TPlaneRec, V) == 66 && offsetof(TPlaneRec, Trace) == 84 &&
              offsetof(TPlaneRec, Shown) == 5044 && offsetof(TPlaneRec, Style) == 5045 &&
              offsetof(TPlaneRec, OnPoints) == 5046 && offsetof(TPlaneRec, SegmentSlots) == 6846 &&
              offsetof(TPlaneRec, OnLines) == 9896 && offsetof(TPlaneRec, CircleSlots) == 257896 &&
              offsetof(TPlaneRec, OnPointCount) == 259136 &&
              offsetof(TPlaneRec, SegmentSlotCount) == 259137 &&
              offsetof(TPlaneRec, OnLineCount) == 259138 &&
              offsetof(TPlaneRec, CircleSlotCount) == 259139);
static_assert(sizeof(TArcRec) == 122);
static_assert(offsetof(TArcRec, Start) == 36 && offsetof(TArcRec, End) == 72 &&
              offsetof(TArcRec, Radius) == 108 && offsetof(TArcRec, Angle) == 114 &&
              offsetof(TArcRec, Shown) == 120);

}  // namespace tekra
