// Windows-1250 is the code page of every name stored in a record or a file.
// The rest of the program speaks UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tekra {

// Bytes in Windows-1250 to UTF-8. The five bytes the code page leaves
// undefined become the C1 control characters of the same number, so every
// byte string survives a round trip.
std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1250; nothing when a character has no place in the code
// page or the text is not valid UTF-8.
std::optional<std::string> Utf8ToCp1250(std::string_view utf8);

// Appends one character (below U+10000) to a UTF-8 text.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tekra
