// CString: the one multibyte string class shared by the host and every
// plug-in. Texts are UTF-8 byte strings; lengths and indexes count bytes.
#pragma once

#include <cstdarg>
#include <string>

#include "win/windef.h"

// White space as the C library's isspace knows it in the "C" locale: blank,
// tab, line feed, vertical tab, form feed and carriage return. Trim removes
// it, and every reader of number texts skips it.
constexpr bool IsWhiteSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

class PELK_PLATFORM_API CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}
  CString(const char* text, int length)
      : m_text(text ? std::string(text, length > 0 ? length : 0) : std::string()) {}
  CString(char ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
  CString(const std::string& text) : m_text(text) {}
  CString(std::string&& text) : m_text(std::move(text)) {}

  CString& operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
  }
  CString& operator=(const std::string& text) {
    m_text = text;
    return *this;
  }
  CString& operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
  }

  operator const char*() const { return m_text.c_str(); }
  const char* GetString() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  char GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
  void SetAt(int index, char ch) { m_text.at(static_cast<size_t>(index)) = ch; }
  char operator[](int index) const { return GetAt(index); }

  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
  }
  CString& operator+=(char ch) {
    m_text += ch;
    return *this;
  }
  void Append(const char* text) { *this += text; }
  void AppendChar(char ch) { m_text += ch; }

  // strcmp-style ordering of the bytes; CompareNoCase folds ASCII letters only.
  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;

  // printf-style formatting (the C library's conversions).
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);

  // Trimming without a character removes white space (IsWhiteSpace).
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(char ch);
  CString& TrimLeft(char ch);
  CString& TrimRight(char ch);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  int Find(char ch, int start = 0) const;
  int Find(const char* text, int start = 0) const;
  int ReverseFind(char ch) const;
  int Replace(const char* oldText, const char* newText);
  int Replace(char oldCh, char newCh);
  int Remove(char ch);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);
  CString& MakeUpper();
  CString& MakeLower();

  // The string resource: searched in the current resource handle, then in the
  // registered extension libraries; FALSE (and empty) when none has it.
  BOOL LoadString(UINT id);

  // Room for at least minLength bytes; ReleaseBuffer ends the text at the
  // first NUL (or at newLength when given).
  char* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::string m_text;
};

inline CString operator+(const CString& a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const CString& a, const char* b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const char* a, const CString& b) {
  CString r(a);
  r += b;
  return r;
}
inline CString operator+(const CString& a, char b) {
  CString r(a);
  r += b;
  return r;
}
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(b == a); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator>(const CString& a, const CString& b) { return b.str() < a.str(); }
