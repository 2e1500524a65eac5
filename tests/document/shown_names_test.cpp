#include "document/shown_names.h"

#include <gtest/gtest.h>

#include "document/cp1250.h"

namespace tekra {
namespace {

TEST(ShownNames, StoredNamesAsTheUserReadsThem) {
  struct Row {
    const char* stored;  // Windows-1250 bytes
    const char* shown;   // UTF-8
  } rows[] = {
      {"A", "A"},
      {"", ""},
      {"&a", "α"},
      {"&ro", "ρο"},  // a plane's name is Greek as a whole
      {"&a1", "α1"},
      {"&1a", "1α"},  // a plane's name may begin with a digit
      {"p&a", "pα"},
      {"s&a", "sα"},
      {"Rs&a", "Rsα"},
      {"Ps&a", "Psα"},
      {"R&a&b", "Rαβ"},
      {"h(3)&a", "h(3)α"},
      {"h(2.5)&ro", "h(2.5)ρο"},
      {"(s&a)", "(sα)"},
      {"(Rs&b)", "(Rsβ)"},
      {"&j&v&J&V", "ϕϖϑς"},  // the letters where the symbol font differs
      {"&ABC", "ΑΒΧ"},
      {"a&", "a&"},      // "&" at the end
      {"&", "&"},        // "&" alone
      {"&&", "&&"},      // "&" after "&"
      {"&&a", "&α"},     // the second "&" begins the plane's name
      {"a&-b", "a&-b"},  // "&" before a character no plane name holds
      {"a& b", "a& b"},
      {"&(a)", "&(a)"},
      {"\xe8&a\x9a", "čαš"},  // Windows-1250 letters around the plane's name
      {"&\xe8", "&č"},        // a letter with a diacritic begins no plane name
      {"\x8e&b\xfd", "Žβý"},
      {"s&a\xe9", "sαé"},
  };
  for (const Row& r : rows) EXPECT_EQ(ShownName(r.stored), r.shown) << r.stored;
}

TEST(ShownNames, TypedTextsReadTheSame) {
  // A name typed into an edit (UTF-8) reads as the stored one does.
  EXPECT_EQ(ShownText("čs&aš"), "čsαš");
  EXPECT_EQ(ShownText("R&a&b"), "Rαβ");
  EXPECT_EQ(ShownText("2,5"), "2,5");
  for (const char* stored : {"R&a&b", "\xe8&a\x9a", "&&a", "a&"})
    EXPECT_EQ(ShownText(Cp1250ToUtf8(stored)), ShownName(stored)) << stored;
}

TEST(ShownNames, PiecesMarkThePlaneNamesForTheGreekFont) {
  struct Row {
    const char* utf8;
    std::vector<NamePiece> pieces;
  } rows[] = {
      {"p", {{"p", false}}},
      {"&a", {{"α", true}}},
      {"(s&a)", {{"(s", false}, {"α", true}, {")", false}}},
      {"R&a&b", {{"R", false}, {"αβ", true}}},
      {"h(3)&a", {{"h(3)", false}, {"α", true}}},
      {"a&&b", {{"a&", false}, {"β", true}}},
      {"a&", {{"a&", false}}},
      {"", {}},
  };
  for (const Row& r : rows) {
    const auto pieces = ShownPieces(r.utf8);
    ASSERT_EQ(pieces.size(), r.pieces.size()) << r.utf8;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].text, r.pieces[i].text) << r.utf8 << " " << i;
      EXPECT_EQ(pieces[i].greek, r.pieces[i].greek) << r.utf8 << " " << i;
    }
  }
}

TEST(ShownNames, APlaneNameAsTypedIsWhollyGreek) {
  EXPECT_EQ(ShownPlaneName("a"), "α");
  EXPECT_EQ(ShownPlaneName("&a"), "α");
  EXPECT_EQ(ShownPlaneName("ro"), "ρο");
  EXPECT_EQ(ShownPlaneName("a1"), "α1");
  EXPECT_EQ(ShownPlaneName("1a"), "1α");
  EXPECT_EQ(ShownPlaneName("é"), "é");
  EXPECT_EQ(ShownPlaneName(""), "");
}

TEST(ShownNames, TheSymbolFontAlphabet) {
  EXPECT_EQ(SymbolToGreek("abcdefghijklmnopqrstuvwxyz"), "αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
  EXPECT_EQ(SymbolToGreek("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), "ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
  EXPECT_EQ(SymbolToGreek("09 &(č)"), "09 &(č)");
}

}  // namespace
}  // namespace tekra
