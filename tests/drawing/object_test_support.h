// What the object drawing tests share: a drawing window of 800 x 480 pixels
// with the origin at (400, 240) and unit 30, and look-ups in what a recording
// canvas was given.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "drawing/view.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace tekra::test {

// What the drawing layer draws from: a document and the two views.
struct Scene {
  std::unique_ptr<Document> document = NewDocument();
  ViewState view;
  View3DState view3d;
  Document& doc() { return *document; }
};

inline void SetPlanView(ViewState& v, int width = 800, int height = 480) {
  v.ViewWidth = width;
  v.ViewHeight = height;
  v.CentreX = width / 2;
  v.CentreY = height / 2;
  v.Unit = 30;
}

// The texts written with exactly this content, in order.
inline std::vector<RecordingCanvas::Text> TextsOf(const RecordingCanvas& canvas,
                                                  const std::string& text) {
  std::vector<RecordingCanvas::Text> found;
  for (const auto& t : canvas.texts)
    if (t.text == text) found.push_back(t);
  return found;
}

// A text as the tests expect it: content, top left and font.
struct Placed {
  std::string text;
  int x, y;
  FontRole font;
};

inline const char* FontName(FontRole f) {
  switch (f) {
    case FontRole::Main:
      return "main";
    case FontRole::Small:
      return "small";
    case FontRole::Symbol:
      return "symbol";
    case FontRole::PrintSize3:
      return "print 3";
    case FontRole::PrintSize2:
      return "print 2";
    case FontRole::PrintSize4:
      return "print 4";
    case FontRole::PrintSymbol:
      return "print symbol";
  }
  return "?";
}

// Expects the canvas's texts, from index `from` on, to be exactly these.
inline void ExpectTexts(const RecordingCanvas& canvas, const std::vector<Placed>& expected,
                        std::size_t from = 0) {
  ASSERT_EQ(canvas.texts.size() - from, expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& t = canvas.texts[from + i];
    const Placed& e = expected[i];
    EXPECT_EQ(t.text, e.text) << "text " << i;
    EXPECT_EQ(t.x, e.x) << "text " << i << " " << e.text;
    EXPECT_EQ(t.y, e.y) << "text " << i << " " << e.text;
    EXPECT_EQ(FontName(t.font), std::string(FontName(e.font))) << "text " << i << " " << e.text;
  }
}

// Every pixel of this colour.
inline std::vector<std::pair<int, int>> PixelsOf(const RecordingCanvas& canvas, Rgb colour) {
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) == colour) found.emplace_back(x, y);
  return found;
}

// An arc of the given radius about (cx, cy) from angle a to angle b
// (degrees, y downwards like the screen), its end points in hundredths as the
// constructions store them.
inline TArcRec MakeArc(long double cx, long double cy, long double radius, long double a,
                       long double b) {
  const long double k = 3.14159265358979323846264L / 180;
  const auto hundredths = [](long double v) { return std::nearbyint(v * 100) / 100; };
  TArcRec arc{};
  arc.Centre = MakePoint("S", cx, cy, 0);
  arc.Start = MakePoint("X", hundredths(cx + radius * std::cos(a * k)),
                        hundredths(cy + radius * std::sin(a * k)), 0);
  arc.End = MakePoint("Y", hundredths(cx + radius * std::cos(b * k)),
                      hundredths(cy + radius * std::sin(b * k)), 0);
  arc.Radius = Real48(radius);
  arc.Shown = 1;
  return arc;
}

// A drawing with every kind of object in several styles and positions, some
// in space and some in the projection plane.
inline void AddEveryKind(Document& doc) {
  const auto line = [&](const std::string& name, long double bx, long double by, long double bz,
                        long double dx, long double dy, long double dz, std::uint8_t style) {
    TLineRec& l = doc.Lines.Append();
    l = MakeLine(name, MakePoint("A", bx, by, bz), dx, dy, dz, "+");
    l.Style = style;
  };
  line("a", 0, 0, 0, 1, 1, 0, kStyleNormal);
  line("b", 1, -2, 3, 1, 0.5L, 1, kStyleBold);
  line("c", -3, 0, 0, 0, 1, 2, kStyleConstruction);
  line("(d)", 2, 2, 0, 1, -2, 0, kStyleNormal);
  line("eo", -1, 4, 0, 3, -1, 0, kStyleNormal);
  line("h(3)&r", 0, 3, 3, 1, 0, 0, kStyleNormal);
  TLineRec& trace = doc.TraceLines.Append();
  trace = MakeLine("p&r", MakePoint("B", 4, 0, 0), 1, -1, 0, "+");

  TCircleRec& k = doc.Circles.Append();
  k.Name = "k";
  k.Centre = MakePoint("S", -5, -3, 0);
  k.R1 = Real48(2.0L);
  k.R2 = Real48(1.0L);
  k.Shown = 1;
  TCircleRec& m = doc.Circles.Append();
  m.Name = "mo";
  m.Centre = MakePoint("T", 5, 3, 1);
  m.R1 = m.R2 = Real48(1.5L);
  m.Shown = 1;
  m.Style = kStyleConstruction;

  doc.Arcs.Append() = MakeArc(3, -3, 2, 350, 10);
  doc.Arcs.Append() = MakeArc(-2, 3, 1.5L, 200, 120);

  const auto segment = [&](const TPointRec& a, const TPointRec& b, std::uint8_t style) {
    TSegmentRec& s = doc.Segments.Append();
    s.A = a;
    s.B = b;
    s.Shown = 1;
    s.Style = style;
  };
  segment(MakePoint("U", -6, 2, 0), MakePoint("V", -2, 6, 0), kStyleNormal);
  segment(MakePoint("W", 6, -4, 2), MakePoint("Z", 8, -1, -1), kStyleBold);
  segment(MakePoint("(Q)", 1, 5, 0), MakePoint("R", 3, 6, 2), kStyleConstruction);

  doc.Points.Append() = MakePoint("A", 2, 3, 0);
  doc.Points.Append() = MakePoint("B", 2, 3, 4);
  doc.Points.Append() = MakePoint("C", -4, -2, 2.5L, kStyleBold);
  doc.Points.Append() = MakePoint("Do", 5, -2, 0);
  doc.Points.Append() = MakePoint("(E)", -7, 1, 0);
  doc.Points.Append() = MakePoint("F", 7, 5, -1, kStyleConstruction);
  doc.TracePoints.Append() = MakePoint("Pp", 1, 1, 0);
  doc.TracePoints.Append() = MakePoint("Pq", -3, 5, 0, kStyleConstruction);
}

}  // namespace tekra::test
