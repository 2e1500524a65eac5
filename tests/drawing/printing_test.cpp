#include "drawing/printing.h"

#include <gtest/gtest.h>

#include "object_test_support.h"
#include "support/fixtures.h"
#include "support/recording_canvas.h"

namespace tekra {
namespace {

class Printing : public ::testing::Test {
 protected:
  test::Scene scene;
  test::RecordingCanvas canvas{799, 481};

  void SetUp() override {
    scene.view.ViewWidth = 799;
    scene.view.ViewHeight = 481;
    scene.view.CentreX = 399;
    scene.view.CentreY = 240;
  }
  void Print() { EXPECT_TRUE(DrawPage(canvas, scene.doc(), scene.view).empty()); }
  // The texts written, as "text@x,y/font".
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& t : canvas.texts)
      out.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y) + "/" +
                    std::to_string(static_cast<int>(t.font)));
    return out;
  }
};

TEST_F(Printing, PointLabelsUseThePageFonts) {
  Document& doc = scene.doc();
  doc.Points.Append() = test::MakePoint("A", 2, 3, 4);
  doc.Points.Append() = test::MakePoint("Bo", -2, 1, 0);
  doc.Points.Append() = test::MakePoint(" ", 1, 1, 0);
  const int p3 = static_cast<int>(FontRole::PrintSize3),
            p2 = static_cast<int>(FontRole::PrintSize2);
  Print();
  // A at pixel (459, 330): name, subscript 1 nine pixels lower, elevation;
  // Bo with subscript 0; the point named by a blank has no label. The
  // recording canvas measures 4 pixels a character in the page's fonts.
  const std::vector<std::string> expected = {
      "A@456,335/" + std::to_string(p3), "1@460,344/" + std::to_string(p2),
      "(4)@464,335/" + std::to_string(p3), "0@340,284/" + std::to_string(p2),
      "B@336,275/" + std::to_string(p3)};
  EXPECT_EQ(Texts(), expected);
}

TEST_F(Printing, AConstructionTracePointKeepsItsStoredName) {
  Document& doc = scene.doc();
  doc.TracePoints.Append() = test::MakePoint("Pp", 1, 1, 0, kStyleConstruction);
  doc.Points.Append() = test::MakePoint("Q", 1, 1, 0, kStyleConstruction);
  Print();
  // No row of coincident labels on paper: each name alone at the cross.
  const int p3 = static_cast<int>(FontRole::PrintSize3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Q@426,275/" + std::to_string(p3),
                                               "Pp@426,275/" + std::to_string(p3)}));
}

TEST_F(Printing, PlaneNamesArePrintedInGreekInThePageFonts) {
  Document& doc = scene.doc();
  doc.Points.Append() = test::MakePoint("R&a&b", 2, 3, 4);
  test::AddPlane(doc, "a", true);
  Print();
  const std::string p3 = std::to_string(static_cast<int>(FontRole::PrintSize3));
  const std::string p2 = std::to_string(static_cast<int>(FontRole::PrintSize2));
  const std::string greek = std::to_string(static_cast<int>(FontRole::PrintSymbol));
  const std::vector<std::string> texts = Texts();
  // The trace line p&a: p, then alpha in the page's Greek font, one pixel up.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].substr(0, 2), "p@");
  EXPECT_EQ(texts[1].substr(0, texts[1].find('@')), "α");
  EXPECT_EQ(texts[1].substr(texts[1].find('/') + 1), greek);
  // The point R&a&b at pixel (459, 330).
  const std::vector<std::string> point(texts.end() - 4, texts.end());
  EXPECT_EQ(point, (std::vector<std::string>{"R@456,335/" + p3, "αβ@460,335/" + greek,
                                             "1@468,344/" + p2, "(4)@472,335/" + p3}));
}

}  // namespace
}  // namespace tekra
