// Guards for reading files that nobody vouches for: data files, projects a
// user hands over. Every reader of the system goes through them, so that a
// folder, a fifo or a device where a file is expected, and a document nested
// deep enough to exhaust a parser's stack, fail as an unreadable file does.
#pragma once

#include <cstddef>
#include <string>

#include "win/windef.h"

// The deepest element nesting any reader accepts (the root element is level
// 1). Real files nest fewer than ten levels. The XML parsers and the code that
// walks their trees recurse once per level, and TinyXML takes time growing
// with the square of the depth; 1000 levels stay far below both limits, also
// under the sanitizers' larger stack frames.
constexpr int kPelkMaxXmlDepth = 1000;

// Reads the whole of a regular file into content. A folder, a fifo, a device
// or a socket, like a missing or unreadable file, answers false with content
// empty; nothing is opened that could block or act on being opened.
PELK_PLATFORM_API bool PelkReadRegularFile(const char* path, std::string& content);

// Opens a regular file for reading (links followed), for readers that need
// the reason of a failure. The type is looked at before opening, so that a
// fifo or a device is never opened, and again on the descriptor, opened
// without blocking, since the path may have been replaced in between.
// Answers the descriptor (close-on-exec), or -1 with the reason: "Is a
// directory" for a folder, "not a regular file" for a fifo, a device or a
// socket, the system's text for any other failure.
PELK_PLATFORM_API int PelkOpenRegularFile(const char* path, std::string& reason);

// Reads what is left of an open file into content; false with the system's
// text in reason when a read fails (content then holds what was read).
PELK_PLATFORM_API bool PelkReadToEnd(int fd, std::string& content, std::string& reason);

// Whether path names a regular file (links followed), for a file that others
// open: only its type is looked at.
PELK_PLATFORM_API bool PelkIsRegularFile(const char* path);

// The parser whose reading of the markup the depth scan follows: where the
// parsers differ from XML (TinyXML ends "<?pi ...>" at its first '>', the
// property-tree parser counts DOCTYPE brackets without looking at quotes),
// the scan reads the text as that parser will, so no input can lead the
// parser deeper than the scan counted.
enum class PelkXmlParser { kPropertyTree, kTinyXml };

// Where a depth scan found the first element beyond kPelkMaxXmlDepth (1-based
// line and column of its "<"). TinyXML lines follow its own line-end rule
// ("\r\n" and "\r" are one line end each).
struct PelkXmlDepthProblem {
  unsigned long line = 0;
  unsigned long column = 0;
};

// A linear pre-scan of the markup's element depth, run before the parser:
// true when no element nests deeper than kPelkMaxXmlDepth; else false, with
// the place of the first element beyond the limit in *problem (may be null).
// Comments, CDATA sections, processing instructions, the DOCTYPE and quoted
// attribute values are skipped as the parser skips them, so a well-formed
// file within the limit is never refused.
PELK_PLATFORM_API bool PelkXmlDepthWithinLimit(const std::string& text, PelkXmlParser parser,
                                               PelkXmlDepthProblem* problem);

// The deepest element level the parser reaches in text (an empty element
// counts as a level of its own), counted up to cap + 1, where the count
// stops. For TinyXML the text is PelkTinyXmlText's, and utf8 tells whether
// TinyXML reads it as UTF-8: from the start after a byte-order mark, else
// from the first declaration at document level on, when that names UTF-8 or
// no encoding. PelkXmlDepthWithinLimit counts both ways for TinyXML.
PELK_PLATFORM_API int PelkXmlNestingDepth(const std::string& text, PelkXmlParser parser, bool utf8, int cap);

// The message a reader puts into its usual error text for a refused depth.
PELK_PLATFORM_API std::string PelkXmlDepthMessage();

// Why and where a reader refuses a file's content before its parser runs:
// the 1-based line and column (the parser's own lines, as for the depth
// scan) and the message the reader puts into its usual error text.
struct PelkXmlRefusal {
  unsigned long line = 0;
  unsigned long column = 0;
  std::string message;
};

// What every XML reader asks of a file's whole content (as read, before any
// other change) before its parser runs. XML allows no U+0000, and the parsers
// take a NUL byte for the end of the text, so that whatever follows one
// would vanish without an error: a NUL byte is refused, at the first one.
// Then the depth scan (PelkXmlDepthWithinLimit). True when the parser may
// read the content; else false with *refusal (may be null) filled.
PELK_PLATFORM_API bool PelkXmlContentAccepted(const std::string& content, PelkXmlParser parser,
                                              PelkXmlRefusal* refusal);

// The message a reader puts into its usual error text for a NUL byte.
PELK_PLATFORM_API std::string PelkXmlNulMessage();

// The text TinyXML parses for a file's content: cut at the first zero byte,
// "\r\n" and a lone "\r" turned into "\n" (as TinyXML does when it loads a
// file). The depth scan for TinyXML reads this text, and handing TinyXML this
// text keeps both on the same bytes.
PELK_PLATFORM_API std::string PelkTinyXmlText(const std::string& content);
