// Regular-file reading and the checks that every reader runs before its XML
// parser: no NUL byte, no element nested beyond the limit.
#include "win/untrusted_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const char kNotRegular[] = "not a regular file";

std::string TypeProblem(mode_t mode) { return S_ISDIR(mode) ? std::strerror(EISDIR) : kNotRegular; }

}  // namespace

int PelkOpenRegularFile(const char* path, std::string& reason) {
  reason.clear();
  if (!path || !*path) {
    reason = std::strerror(ENOENT);
    return -1;
  }
  struct stat before;
  if (::stat(path, &before) != 0) {
    reason = std::strerror(errno);
    return -1;
  }
  if (!S_ISREG(before.st_mode)) {
    reason = TypeProblem(before.st_mode);
    return -1;
  }
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  struct stat opened;
  const bool known = ::fstat(fd, &opened) == 0;
  if (!known || !S_ISREG(opened.st_mode)) {
    reason = known ? TypeProblem(opened.st_mode) : std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool PelkReadToEnd(int fd, std::string& content, std::string& reason) {
  struct stat opened;
  if (::fstat(fd, &opened) == 0 && opened.st_size > 0) content.reserve(static_cast<size_t>(opened.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      content.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      return true;
    } else if (errno != EINTR) {
      reason = std::strerror(errno);
      return false;
    }
  }
}

bool PelkIsRegularFile(const char* path) {
  struct stat st;
  return path && *path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool PelkReadRegularFile(const char* path, std::string& content) {
  content.clear();
  std::string reason;
  const int fd = PelkOpenRegularFile(path, reason);
  if (fd < 0) return false;
  std::string data;
  const bool ok = PelkReadToEnd(fd, data, reason);
  ::close(fd);
  if (ok) content.swap(data);
  return ok;
}

std::string PelkXmlDepthMessage() {
  return "elements nested deeper than " + std::to_string(kPelkMaxXmlDepth) + " levels";
}

std::string PelkTinyXmlText(const std::string& content) {
  std::string text;
  text.reserve(content.size());
  for (size_t i = 0; i < content.size() && content[i] != '\0'; ++i) {
    if (content[i] == '\r') {
      text += '\n';
      if (i + 1 < content.size() && content[i + 1] == '\n') ++i;
    } else {
      text += content[i];
    }
  }
  return text;
}

namespace {

bool StartsWith(const std::string& text, size_t at, const char* prefix, bool ignoreCase = false) {
  for (size_t k = 0; prefix[k]; ++k) {
    if (at + k >= text.size()) return false;
    char c = text[at + k];
    if (ignoreCase && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[k]) return false;
  }
  return true;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The property-tree parser's character classes.
bool IsTreeSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsTreeElementNameChar(unsigned char c) {
  return c != 0 && !IsTreeSpace(c) && c != '/' && c != '>' && c != '?';
}
bool IsTreeAttributeNameChar(unsigned char c) {
  return c != 0 && !IsTreeSpace(c) && !std::strchr("/<>=?!", c);
}

// TinyXML's character classes: every byte from 127 up counts as a letter.
bool IsTinySpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsTinyNameStart(unsigned char c) { return c >= 127 || IsAsciiLetter(c) || c == '_'; }
bool IsTinyNameChar(unsigned char c) {
  return c >= 127 || IsAsciiLetter(c) || IsAsciiDigit(c) || (c != 0 && std::strchr("_-.:", c));
}
// How many bytes TinyXML takes as one character once it reads UTF-8.
size_t TinyUtf8Length(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 1;
}

// One pass over the text. Where the parser would stop with an error, the scan
// stops too (nothing after that point is ever parsed); where the parser
// recurses into an element's content, the scan counts one level.
class DepthScan {
 public:
  // utf8: read multibyte characters as TinyXML does in UTF-8 (from the start
  // when the text begins with a byte-order mark, else after the first
  // declaration at document level, as TinyXML decides).
  DepthScan(const std::string& text, PelkXmlParser parser, bool utf8, int cap)
      : m_text(text),
        m_end(std::min(text.size(), std::strlen(text.c_str()))),
        m_tiny(parser == PelkXmlParser::kTinyXml),
        m_utf8Pass(utf8),
        m_units(utf8 && StartsWith(text, 0, "\xEF\xBB\xBF")),
        m_cap(cap) {}

  // The deepest level reached, up to m_cap + 1 (where the scan stops); *at
  // is then the '<' of the first element beyond m_cap.
  int Run(size_t* at) {
    size_t i = 0;
    if (!m_tiny && StartsWith(m_text, 0, "\xEF\xBB\xBF")) i = 3;
    while (i < m_end && !m_tooDeep) {
      if (m_depth == 0) {
        i = SkipDocumentSpace(i);
        if (i >= m_end) break;
        if (Char(i) != '<') break;  // text outside the root: the parser stops here
      } else if (Char(i) != '<') {
        i = SkipText(i);
        continue;
      }
      i = m_tiny ? TinyMarkup(i) : TreeMarkup(i);
    }
    if (m_tooDeep && at) *at = m_failedAt;
    return m_deepest;
  }

 private:
  unsigned char Char(size_t i) const { return i < m_end ? static_cast<unsigned char>(m_text[i]) : 0; }

  // Past the next occurrence of pattern at or after from; the end when none.
  size_t After(size_t from, const char* pattern) const {
    if (from >= m_end) return m_end;
    const size_t found = m_text.find(pattern, from);
    return found == std::string::npos || found >= m_end ? m_end : found + std::strlen(pattern);
  }

  // One character of text or of a quoted value: a byte, or a whole UTF-8
  // sequence once TinyXML reads UTF-8 (a lead byte takes the bytes after it,
  // even a '<' or a quote), or for TinyXML a numeric character reference.
  size_t NextChar(size_t i) const {
    if (m_tiny && Char(i) == '&') return TinyReference(i);
    return i + (m_units ? TinyUtf8Length(Char(i)) : 1);
  }

  // TinyXML takes "&#" up to the next ';' when the characters just before the
  // ';', back to an 'x' (hexadecimal) or a '#', are digits: whatever lies
  // between, a '<' or a quote, is part of the reference. When they are not
  // digits TinyXML stops reading (the end). Other references are plain text.
  size_t TinyReference(size_t i) const {
    if (Char(i + 1) != '#' || Char(i + 2) == 0) return i + 1;
    const bool hex = Char(i + 2) == 'x';
    if (hex && Char(i + 3) == 0) return m_end;
    const size_t semicolon = m_text.find(';', i + (hex ? 3 : 2));
    if (semicolon == std::string::npos || semicolon >= m_end) return m_end;
    for (size_t k = semicolon - 1; Char(k) != (hex ? 'x' : '#'); --k) {
      const unsigned char c = Char(k);
      const bool digit = IsAsciiDigit(c) || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
      if (!digit) return m_end;
    }
    return semicolon + 1;
  }

  // An element at the next level; content follows unless it is empty.
  void Element(size_t at, bool empty) {
    const int level = m_depth + 1;
    m_deepest = std::max(m_deepest, level);
    if (level > m_cap) {
      m_tooDeep = true;
      m_failedAt = at;
    } else if (!empty) {
      m_depth = level;
    }
  }
  void Close() {
    if (m_depth > 0) --m_depth;
  }

  size_t SkipDocumentSpace(size_t i) const {
    for (;;) {
      if (m_tiny ? IsTinySpace(Char(i)) : IsTreeSpace(Char(i))) {
        ++i;
      } else if (m_tiny && m_units &&
                 (StartsWith(m_text, i, "\xEF\xBB\xBF") || StartsWith(m_text, i, "\xEF\xBF\xBE") ||
                  StartsWith(m_text, i, "\xEF\xBF\xBF"))) {
        i += 3;
      } else {
        return i;
      }
    }
  }

  size_t SkipText(size_t i) const {
    if (!m_tiny) {
      const size_t found = m_text.find('<', i);
      return found == std::string::npos || found >= m_end ? m_end : found;
    }
    while (i < m_end && Char(i) != '<') i = NextChar(i);
    return std::min(i, m_end);
  }

  // Past the closing quote of a value that starts after the quote at i; the
  // end when the value is not closed (the parser stops there).
  size_t SkipQuoted(size_t i) const {
    const unsigned char quote = Char(i);
    for (size_t k = i + 1; k < m_end; k = NextChar(k)) {
      if (Char(k) == quote) return k + 1;
    }
    return m_end;
  }

  // --- The property-tree parser ---

  size_t TreeMarkup(size_t i) {
    if (StartsWith(m_text, i, "<?")) return After(i + 2, "?>");
    if (StartsWith(m_text, i, "<!--")) return After(i + 4, "-->");
    if (StartsWith(m_text, i, "<![CDATA[")) return After(i + 9, "]]>");
    if (StartsWith(m_text, i, "<!DOCTYPE") && IsTreeSpace(Char(i + 9))) return TreeDoctype(i + 10);
    if (StartsWith(m_text, i, "<!")) return After(i + 2, ">");
    if (StartsWith(m_text, i, "</")) {
      if (m_depth == 0) return m_end;  // a closing tag outside any element is an error
      Close();
      size_t j = i + 2;
      while (IsTreeElementNameChar(Char(j))) ++j;
      while (IsTreeSpace(Char(j))) ++j;
      return Char(j) == '>' ? j + 1 : m_end;
    }
    return TreeStartTag(i);
  }

  // The parser skips the internal subset by counting brackets, quotes or not.
  size_t TreeDoctype(size_t j) const {
    while (j < m_end && Char(j) != '>') {
      if (Char(j) == '[') {
        int brackets = 1;
        for (++j; brackets > 0; ++j) {
          if (j >= m_end) return m_end;
          if (Char(j) == '[') ++brackets;
          if (Char(j) == ']') --brackets;
        }
      } else {
        ++j;
      }
    }
    return j < m_end ? j + 1 : m_end;
  }

  // An element name may hold quotes here, and an attribute name too; only a
  // quote after "=" opens a value.
  size_t TreeStartTag(size_t i) {
    size_t j = i + 1;
    while (IsTreeElementNameChar(Char(j))) ++j;
    if (j == i + 1) return m_end;
    while (IsTreeSpace(Char(j))) ++j;
    while (IsTreeAttributeNameChar(Char(j))) {
      while (IsTreeAttributeNameChar(Char(j))) ++j;
      while (IsTreeSpace(Char(j))) ++j;
      if (Char(j) != '=') return m_end;
      ++j;
      while (IsTreeSpace(Char(j))) ++j;
      if (Char(j) != '"' && Char(j) != '\'') return m_end;
      j = SkipQuoted(j);
      while (IsTreeSpace(Char(j))) ++j;
    }
    if (Char(j) == '/') {
      if (Char(j + 1) != '>') return m_end;
      Element(i, true);
      return j + 2;
    }
    if (Char(j) != '>') return m_end;
    Element(i, false);
    return j + 1;
  }

  // --- TinyXML ---

  size_t TinyMarkup(size_t i) {
    if (StartsWith(m_text, i, "<?xml", true)) return TinyDeclaration(i + 5);
    if (StartsWith(m_text, i, "<!--")) return After(i + 4, "-->");
    if (StartsWith(m_text, i, "<![CDATA[")) return After(i + 9, "]]>");
    if (StartsWith(m_text, i, "</")) {
      Close();
      return After(i + 2, ">");
    }
    if (IsTinyNameStart(Char(i + 1))) return TinyStartTag(i);
    return After(i + 1, ">");  // "<!...", "<?...", anything else: up to the first '>'
  }

  size_t TinySkipSpace(size_t j) const {
    while (j < m_end) {
      if (IsTinySpace(Char(j))) {
        ++j;
      } else if (m_units && (StartsWith(m_text, j, "\xEF\xBB\xBF") || StartsWith(m_text, j, "\xEF\xBF\xBE") ||
                             StartsWith(m_text, j, "\xEF\xBF\xBF"))) {
        j += 3;
      } else {
        break;
      }
    }
    return j;
  }

  size_t TinyName(size_t j) const {
    while (j < m_end && IsTinyNameChar(Char(j))) ++j;
    return j;
  }

  // name = value, with the value quoted or bare; the end when TinyXML would
  // stop with an error.
  size_t TinyAttribute(size_t j) const {
    if (!IsTinyNameStart(Char(j))) return m_end;
    j = TinySkipSpace(TinyName(j));
    if (Char(j) != '=') return m_end;
    j = TinySkipSpace(j + 1);
    if (j >= m_end) return m_end;
    if (Char(j) == '"' || Char(j) == '\'') return SkipQuoted(j);
    while (j < m_end && !IsTinySpace(Char(j)) && Char(j) != '/' && Char(j) != '>') {
      if (Char(j) == '"' || Char(j) == '\'') return m_end;
      ++j;
    }
    return j;
  }

  size_t TinyStartTag(size_t i) {
    size_t j = TinyName(i + 1);
    for (;;) {
      j = TinySkipSpace(j);
      if (j >= m_end) return m_end;
      if (Char(j) == '/') {
        if (Char(j + 1) != '>') return m_end;
        Element(i, true);
        return j + 2;
      }
      if (Char(j) == '>') {
        Element(i, false);
        return j + 1;
      }
      j = TinyAttribute(j);
    }
  }

  // "<?xml": ends at a '>' that is not inside the value of a version,
  // encoding or standalone attribute; other words are skipped up to a blank
  // or a '>', quotes or not.
  size_t TinyDeclaration(size_t j) {
    while (j < m_end) {
      if (Char(j) == '>') {
        if (m_depth == 0 && m_utf8Pass) m_units = true;
        return j + 1;
      }
      j = TinySkipSpace(j);
      if (j >= m_end) break;
      if (StartsWith(m_text, j, "version", true) || StartsWith(m_text, j, "encoding", true) ||
          StartsWith(m_text, j, "standalone", true)) {
        j = TinyAttribute(j);
      } else {
        while (j < m_end && Char(j) != '>' && !IsTinySpace(Char(j))) ++j;
      }
    }
    return m_end;
  }

  const std::string& m_text;
  const size_t m_end;
  const bool m_tiny;
  const bool m_utf8Pass;
  bool m_units;
  const int m_cap;
  int m_depth = 0;
  int m_deepest = 0;
  bool m_tooDeep = false;
  size_t m_failedAt = 0;
};

}  // namespace

int PelkXmlNestingDepth(const std::string& text, PelkXmlParser parser, bool utf8, int cap) {
  return DepthScan(text, parser, utf8, cap).Run(nullptr);
}

bool PelkXmlDepthWithinLimit(const std::string& content, PelkXmlParser parser, PelkXmlDepthProblem* problem) {
  const bool tiny = parser == PelkXmlParser::kTinyXml;
  const bool raw = tiny && content.find_first_of(std::string("\r\0", 2)) != std::string::npos;
  const std::string normalized = raw ? PelkTinyXmlText(content) : std::string();
  const std::string& text = raw ? normalized : content;
  size_t at = 0;
  bool within = DepthScan(text, parser, false, kPelkMaxXmlDepth).Run(&at) <= kPelkMaxXmlDepth;
  // TinyXML reads bytes, or UTF-8 sequences once it has seen a byte-order mark
  // or a declaration; the file passes only when it passes read both ways.
  if (within && tiny) within = DepthScan(text, parser, true, kPelkMaxXmlDepth).Run(&at) <= kPelkMaxXmlDepth;
  if (!within && problem) {
    const size_t lineStart = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    problem->line = 1 + static_cast<unsigned long>(std::count(text.begin(), text.begin() + at, '\n'));
    problem->column = static_cast<unsigned long>(lineStart == std::string::npos ? at + 1 : at - lineStart);
  }
  return within;
}

std::string PelkXmlNulMessage() { return "a NUL byte, which XML does not allow"; }

bool PelkXmlContentAccepted(const std::string& content, PelkXmlParser parser, PelkXmlRefusal* refusal) {
  const size_t nul = content.find('\0');
  if (nul != std::string::npos) {
    if (refusal) {
      // TinyXML's text ends at the NUL, in its own lines; the property-tree
      // parser counts lines by '\n' alone.
      const std::string before =
          parser == PelkXmlParser::kTinyXml ? PelkTinyXmlText(content) : content.substr(0, nul);
      const size_t lineStart = before.rfind('\n');
      refusal->line = 1 + static_cast<unsigned long>(std::count(before.begin(), before.end(), '\n'));
      refusal->column = static_cast<unsigned long>(
          lineStart == std::string::npos ? before.size() + 1 : before.size() - lineStart);
      refusal->message = PelkXmlNulMessage();
    }
    return false;
  }
  PelkXmlDepthProblem problem;
  if (PelkXmlDepthWithinLimit(content, parser, &problem)) return true;
  if (refusal) {
    refusal->line = problem.line;
    refusal->column = problem.column;
    refusal->message = PelkXmlDepthMessage();
  }
  return false;
}
