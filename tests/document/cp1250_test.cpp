/*
 * Checks conversion between UTF-8 and the one-byte Windows-1250 code page in both directions, the
 * refusal of text the page cannot hold, and agreement with the system's iconv for the upper half
 * of the page. It also checks ShortString, which keeps a name as a length byte followed by at most
 * N bytes.
 */
#include "document/cp1250.h"

#include <gtest/gtest.h>
#include <cstdio>

#include "document/short_string.h"

namespace tekra {
namespace {

TEST(Cp1250, CzechLettersBothWays) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy";
  const auto bytes = Utf8ToCp1250(utf8);
  ASSERT_TRUE(bytes);
  // The UTF-8 input is longer because each accented letter takes two bytes there, while the code
  // page needs exactly one byte per character, spaces included.
  EXPECT_EQ(bytes->size(), 38u);                             // one byte a character
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[1]), 0xF8);  // ř
  EXPECT_EQ(Cp1250ToUtf8(*bytes), utf8);
}

TEST(Cp1250, CharactersOutsideTheCodePageAreRefused) {
  EXPECT_FALSE(Utf8ToCp1250("α"));
  EXPECT_FALSE(Utf8ToCp1250("\xC3"));  // cut UTF-8
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Byte 0 is left out. Every other byte must reach UTF-8 and come back unchanged, including those
  // the code page leaves undefined.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const auto back = Utf8ToCp1250(Cp1250ToUtf8(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

// The table agrees with the system's iconv for every byte the code page defines.
TEST(Cp1250, AgreesWithIconv) {
  // Bytes 128 to 255 go through iconv as one stream. The -c flag drops the bytes iconv cannot map,
  // so the loop below skips the same undefined bytes.
  std::FILE* pipe = ::popen(
      "printf '%b' \"$(printf '\\\\%03o' $(seq 128 255))\" | iconv -c -f CP1250 -t UTF-8 "
      "2>/dev/null",
      "r");
  if (!pipe) GTEST_SKIP() << "iconv is not available";
  std::string iconvOut;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) iconvOut.append(buf, n);
  if (::pclose(pipe) != 0 || iconvOut.empty()) GTEST_SKIP() << "iconv failed";

  std::string ours;
  for (int b = 128; b < 256; ++b) {
    if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;  // undefined
    ours += Cp1250ToUtf8(std::string(1, static_cast<char>(b)));
  }
  EXPECT_EQ(ours, iconvOut);
}

TEST(ShortString, CutsToCapacityAndComparesOverLength) {
  ShortString<10> s("&abcdefghijkl");
  EXPECT_EQ(s.length, 10);
  EXPECT_EQ(s.View(), "&abcdefghi");
  ShortString<15> t;
  t.AssignUtf8("Bod");
  EXPECT_TRUE(t == std::string_view("Bod"));
  EXPECT_FALSE(t == std::string_view("bod"));
  t.AssignUtf8("Šíp");
  EXPECT_EQ(t.length, 3);
  EXPECT_EQ(t.Utf8(), "Šíp");
  // A ShortString<N> is exactly one length byte plus N bytes, with no padding.
  static_assert(sizeof(ShortString<15>) == 16 && sizeof(ShortString<20>) == 21);
}

}  // namespace
}  // namespace tekra
