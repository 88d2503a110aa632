// Texts handed out in a bounded buffer: cut on a character boundary, so the
// host never receives half of a multibyte character.
#pragma once

#include <cstddef>

// The bytes of text that fit in limit without ending inside a multibyte
// (UTF-8) character: its whole length when it is not longer than limit.
size_t CutLength(const char* text, size_t limit);

// Copies CutLength(text, limit) bytes of text and a terminator into buffer,
// which holds at least limit + 1 bytes. A null text copies the empty text.
void CopyCutText(char* buffer, const char* text, size_t limit);
