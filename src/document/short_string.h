// A length-prefixed 8-bit string of at most N characters in Windows-1250:
// N + 1 bytes, the length first. Bytes behind the length carry no meaning.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/cp1250.h"

namespace tekra {

#pragma pack(push, 1)
template <int N>
struct ShortString {
  static_assert(N > 0 && N < 256);
  static constexpr int kCapacity = N;

  std::uint8_t length = 0;
  std::array<char, N> chars{};

  ShortString() = default;
  // Windows-1250 bytes, cut to N characters as when a name is stored.
  explicit ShortString(std::string_view bytes) { Assign(bytes); }

  void Assign(std::string_view bytes) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), N);
    length = static_cast<std::uint8_t>(n);
    std::copy_n(bytes.data(), n, chars.data());
    std::fill(chars.begin() + n, chars.end(), '\0');
  }
  ShortString& operator=(std::string_view bytes) {
    Assign(bytes);
    return *this;
  }

  // The stored bytes. A length byte above N (possible only in memory that was
  // never written by the program) is read as N.
  std::string_view View() const { return {chars.data(), std::min<std::size_t>(length, N)}; }
  std::string Bytes() const { return std::string(View()); }
  std::string Utf8() const { return Cp1250ToUtf8(View()); }
  // Stores a UTF-8 text; characters outside the code page become '?'.
  void AssignUtf8(std::string_view utf8) {
    auto bytes = Utf8ToCp1250(utf8);
    Assign(bytes ? *bytes : std::string(utf8.size(), '?'));
  }

  bool operator==(std::string_view bytes) const { return View() == bytes; }
  template <int M>
  bool operator==(const ShortString<M>& other) const {
    return View() == other.View();
  }
};
#pragma pack(pop)

}  // namespace tekra
