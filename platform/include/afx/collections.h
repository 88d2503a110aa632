// Pointer arrays.
#pragma once

#include <vector>

#include "afx/cobject.h"
#include "win/windef.h"

// Keeps a growable array of untyped pointers, and a template that presents it as an array of one
// pointer type. The array does not own what its elements point to, so removing or clearing deletes
// no object.
typedef intptr_t INT_PTR_ARRAY_INDEX;

class CPtrArray : public CObject {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_items.empty() ? TRUE : FALSE; }
  // An empty array gives -1, so a loop up to and including this bound runs zero times.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // An index outside the array throws std::out_of_range; a negative one turns into a huge size_t
  // and throws too.
  void* GetAt(INT_PTR index) const { return m_items.at(static_cast<size_t>(index)); }
  void SetAt(INT_PTR index, void* item) { m_items.at(static_cast<size_t>(index)) = item; }
  void*& ElementAt(INT_PTR index) { return m_items.at(static_cast<size_t>(index)); }
  void* operator[](INT_PTR index) const { return GetAt(index); }
  void*& operator[](INT_PTR index) { return ElementAt(index); }
  INT_PTR Add(void* item) {
    m_items.push_back(item);
    return GetSize() - 1;
  }
  void InsertAt(INT_PTR index, void* item) { m_items.insert(m_items.begin() + index, item); }
  // Unlike GetAt, the range is not checked and must lie inside the array. Index 1 with count 2
  // turns a, b, c, d into a, d.
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
  }
  void RemoveAll() { m_items.clear(); }
  void SetSize(INT_PTR size) { m_items.resize(static_cast<size_t>(size), nullptr); }

 private:
  std::vector<void*> m_items;
};

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(INT_PTR index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
  TYPE operator[](INT_PTR index) const { return GetAt(index); }
  // Refers to the stored slot itself, so assigning through it changes the array; growth can leave
  // the reference dangling.
  TYPE& ElementAt(INT_PTR index) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(index)); }
  TYPE& operator[](INT_PTR index) { return ElementAt(index); }
  void SetAt(INT_PTR index, TYPE item) { BASE_CLASS::SetAt(index, item); }
  INT_PTR Add(TYPE item) { return BASE_CLASS::Add(item); }
  void InsertAt(INT_PTR index, TYPE item) { BASE_CLASS::InsertAt(index, item); }
};
