// Run-time classes: class names, base chains and dynamic creation.
#pragma once

#include "win/windef.h"

// Gives classes a run-time identity without the compiler's own type information. A class declares
// its hooks with a DECLARE macro and defines them in one source file with the matching IMPLEMENT
// macro, which builds a record linked to the base's. DYNAMIC_DOWNCAST asks the object through
// IsKindOf before it casts.
class CObject;

struct PELK_PLATFORM_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  // A function rather than a record pointer, so a base's record is built when asked for and
  // start-up order between source files does not matter.
  CRuntimeClass* (*m_pfnGetBaseClass)();

  // A new object of the class; null when the class is not dynamically
  // creatable or the object cannot be made.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class PELK_PLATFORM_API CObject {
 public:
  virtual ~CObject() = default;
  static CRuntimeClass* GetThisClass();
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

 protected:
  CObject() = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)     \
 public:                                \
  static CRuntimeClass* GetThisClass(); \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

// The function-local static is built on the first call and has one address per class, so records
// can be compared by pointer.
#define PELK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                 \
  CRuntimeClass* class_name::GetThisClass() {                                                            \
    static CRuntimeClass runtimeClass{#class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, create, \
                                      &base_class_name::GetThisClass};                                   \
    return &runtimeClass;                                                                                \
  }                                                                                                      \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  PELK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The class needs a default constructor, and the caller owns the new object.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  PELK_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

// The object as the class, or null when it is not of that class.
#define DYNAMIC_DOWNCAST(class_name, object) \
  ((object) && (object)->IsKindOf(RUNTIME_CLASS(class_name)) ? static_cast<class_name*>(object) : nullptr)
// Nothing is checked: an object of another class gives undefined behaviour.
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
