// Item texts of the settings file come in UTF-8; on this platform the code
// page is UTF-8 too, so the conversion only has to keep the text valid.
#pragma once

#include <string>

namespace PelkModelText {

// A copy of the text in which every ill-formed UTF-8 sequence (stray or
// missing continuation bytes, overlong forms, surrogates, values past
// U+10FFFF) stands as one "?".
std::string ValidUtf8Copy(const std::string& text);

}  // namespace PelkModelText
