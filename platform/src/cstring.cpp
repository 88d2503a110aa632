/*
 * Works on the std::string in m_text, counting positions and lengths in bytes. The slicing methods
 * clamp their arguments into range, while the searches and Delete answer a position out of range
 * with -1 or no change. Formatting goes through FormatV, which measures first and then writes.
 * Case changes touch ASCII letters only, so other bytes stay as they are. GetBuffer lends out the
 * storage itself, and ReleaseBuffer then sets the real length.
 */
#include "afx/cstring.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "afx/afxdll.h"
#include "win/resources.h"

namespace {

char FoldAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

int CString::Compare(const char* text) const { return std::strcmp(m_text.c_str(), text ? text : ""); }

// Bytes compare as unsigned, so those from 0x80 up sort after ASCII. The terminator takes part:
// "ab" against "ABC" reaches 0 against 'c' and gives -1.
int CString::CompareNoCase(const char* text) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
  for (;; ++a, ++b) {
    const unsigned char ca = static_cast<unsigned char>(FoldAscii(static_cast<char>(*a)));
    const unsigned char cb = static_cast<unsigned char>(FoldAscii(static_cast<char>(*b)));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

void CString::FormatV(const char* format, va_list args) {
  va_list probe;
  // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
  // second pass.
  va_copy(probe, args);
  const int needed = std::vsnprintf(nullptr, 0, format, probe);
  va_end(probe);
  if (needed < 0) {
    m_text.clear();
    return;
  }
  // One more byte for the terminator, which assign leaves out. Writing beside m_text lets an
  // argument point into this string's own text.
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  m_text.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  // Formatted apart, so a formatting error yields an empty tail and leaves the present text alone.
  CString tail;
  va_list args;
  va_start(args, format);
  tail.FormatV(format, args);
  va_end(args);
  m_text += tail.m_text;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_text.size() && IsWhiteSpace(m_text[i])) ++i;
  m_text.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_text.size();
  while (n > 0 && IsWhiteSpace(m_text[n - 1])) --n;
  m_text.resize(n);
  return *this;
}

CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }

CString& CString::TrimLeft(char ch) {
  size_t i = 0;
  while (i < m_text.size() && m_text[i] == ch) ++i;
  m_text.erase(0, i);
  return *this;
}

CString& CString::TrimRight(char ch) {
  size_t n = m_text.size();
  while (n > 0 && m_text[n - 1] == ch) --n;
  m_text.resize(n);
  return *this;
}

CString CString::Left(int count) const {
  return CString(m_text.substr(0, static_cast<size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  const int n = Clamp(count, 0, GetLength());
  return CString(m_text.substr(static_cast<size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  const int start = Clamp(first, 0, GetLength());
  // With length 5, Mid(3, 10) gives start 3 and n = min(10, 2) = 2. A start at the end gives an
  // empty string.
  const int n = Clamp(count, 0, GetLength() - start);
  return CString(m_text.substr(static_cast<size_t>(start), static_cast<size_t>(n)));
}

int CString::Find(char ch, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const size_t pos = m_text.find(ch, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* text, int start) const {
  // A start equal to the length is allowed: an empty text is found there.
  if (!text || start < 0 || start > GetLength()) return -1;
  const size_t pos = m_text.find(text, static_cast<size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
  const size_t pos = m_text.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(const char* oldText, const char* newText) {
  // An empty pattern would match at every position, and the loop below might not end.
  if (!oldText || !*oldText) return 0;
  const std::string from(oldText);
  const std::string to(newText ? newText : "");
  int count = 0;
  size_t pos = 0;
  while ((pos = m_text.find(from, pos)) != std::string::npos) {
    m_text.replace(pos, from.size(), to);
    // Steps over the inserted text so that it is not searched again: "a" to "aa" in "aaa" moves
    // pos through 2, 4 and 6 and counts 3.
    pos += to.size();
    ++count;
  }
  return count;
}

int CString::Replace(char oldCh, char newCh) {
  int count = 0;
  for (char& c : m_text) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Remove(char ch) {
  const size_t before = m_text.size();
  std::string kept;
  kept.reserve(before);
  for (char c : m_text)
    if (c != ch) kept += c;
  m_text.swap(kept);
  return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const char* text) {
  m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index >= 0 && index < GetLength() && count > 0)
    m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString& CString::MakeUpper() {
  for (char& c : m_text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_text) c = FoldAscii(c);
  return *this;
}

char* CString::GetBuffer(int minLength) {
  // Grows with zero bytes and never shrinks; the padding counts as length until ReleaseBuffer cuts
  // it.
  if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // A negative length means up to the first NUL.
    m_text.resize(std::strlen(m_text.c_str()));
  } else {
    m_text.resize(static_cast<size_t>(Clamp(newLength, 0, GetLength())));
  }
}

BOOL CString::LoadString(UINT id) {
  HINSTANCE module = AfxFindStringResourceHandle(id);
  const char* text = module ? PelkFindString(module, id) : nullptr;
  // A failed lookup empties the string; the result is what tells it from a resource whose text is
  // empty.
  m_text = text ? text : "";
  return text ? TRUE : FALSE;
}
