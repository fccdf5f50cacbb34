// Checking UTF-8 text that reaches a terminal or a printed page: well-formed sequences only
// (no overlong forms, no surrogates, nothing above U+10FFFF), and the characters that must
// not be shown as they are — controls (C0, DEL, C1) and the bidirectional formatting
// characters, which reorder what follows them on screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zb {

// The character at `at`, advancing `at` past it; nothing (and `at` unchanged) when the bytes
// there are no well-formed UTF-8.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& at);

bool isControlCharacter(char32_t c);
bool isBidiFormatting(char32_t c);
// The line and paragraph separators U+2028 and U+2029 (Unicode's Zl and Zp): a name holding
// one breaks into two lines.
bool isLineOrParagraphSeparator(char32_t c);
// The invisible format characters (Unicode's Cf: soft hyphen, zero-width spaces and joiners,
// the byte order mark, tags ...); the bidirectional formatting characters are among them.
bool isFormatCharacter(char32_t c);
// The combining marks (Unicode's Mn and Me), drawn on the character before them.
bool isCombiningMark(char32_t c);

} // namespace zb
