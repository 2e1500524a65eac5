/*
 * Checks the byte layout of the point, line, plane and segment records as they lie in memory and
 * in the file, by copying each record's bytes and reading fields at fixed offsets. Names start
 * with their length byte. Also tests the helpers that shorten segment and plane names.
 */
#include <gtest/gtest.h>
#include <cstring>

#include "document/document.h"
#include "support/fixtures.h"

namespace tekra {
namespace {

// The bytes of a record as they lie in memory (and in the file).
template <typename Rec>
std::string RecordBytes(const Rec& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

TEST(Records, PointFieldsLieAtTheirOffsets) {
  const TPointRec p = test::MakePoint("AB", 1.0L, -100.0L, 0.5L, kStyleConstruction);
  const std::string b = RecordBytes(p);
  EXPECT_EQ(b.substr(0, 3), std::string("\x02"
                                        "AB"));
  // The coordinates hold the same bytes as 1, -100 and 0.5 in the Real48 tests.
  EXPECT_EQ(b.substr(16, 6), std::string("\x81\0\0\0\0\0", 6));
  EXPECT_EQ(b.substr(22, 6), std::string("\x87\0\0\0\0\xC8", 6));
  EXPECT_EQ(b.substr(28, 6), std::string("\x80\0\0\0\0\0", 6));
  EXPECT_EQ(b[34], 1);  // Shown
  EXPECT_EQ(b[35], 2);  // Style
}

TEST(Records, LineListElementsLieAtTheirOffsets) {
  TLineRec l{};
  l.OnPoint(1).Name = "X";
  l.OnPoint(50).Name = "Y";
  l.OnPointCount = 2;
  const std::string b = RecordBytes(l);
  // List elements count from 1, so both the first and the fiftieth element are checked.
  EXPECT_EQ(b.substr(72 + 36 * 1, 2), "\x01X");
  EXPECT_EQ(b.substr(72 + 36 * 50, 2), "\x01Y");
  EXPECT_EQ(b[4958], 2);
}

TEST(Records, PlaneListElementsLieAtTheirOffsets) {
  // The plane record spans more than 259138 bytes, so it is made on the heap.
  auto plane = std::make_unique<TPlaneRec>();
  plane->OnPoint(3).Name = "Q";
  plane->OnLine(2).Name = "q";
  plane->OnLineCount = 7;
  const std::string b = RecordBytes(*plane);
  EXPECT_EQ(b.substr(5010 + 36 * 3, 2), "\x01Q");
  EXPECT_EQ(b.substr(4936 + 4960 * 2, 2), "\x01q");
  EXPECT_EQ(b[259138], 7);
}

TEST(Records, SegmentNamesAreCutToTwentyCharacters) {
  TSegmentRec s{};
  SetSegmentNames(s, "A", "B");
  EXPECT_EQ(s.Name.View(), "A B");
  EXPECT_EQ(s.RevName.View(), "B A");
  SetSegmentNames(s, "abcdefghijklmno", "ABCDEFGHIJKLMNO");
  // Each stored name is cut to twenty characters, which shortens the second point's name.
  EXPECT_EQ(s.Name.View(), "abcdefghijklmno ABCD");
  EXPECT_EQ(s.RevName.View(), "ABCDEFGHIJKLMNO abcd");
}

TEST(Records, PlaneNamesKeepTheAmpersand) {
  EXPECT_EQ(StoredPlaneName("a"), "&a");
  // The ampersand counts toward the cut, which leaves nine letters.
  EXPECT_EQ(StoredPlaneName("abcdefghijkl"), "&abcdefghi");
}

}  // namespace
}  // namespace tekra
