// Every query asks for the chip's model, which is almost always of exactly
// the chip's class: that case needs no walk through the class hierarchy.
#pragma once

#include <typeinfo>

template <typename Derived, typename Base>
Derived* ChipCast(Base* object) {
  if (object && typeid(*object) == typeid(Derived)) return static_cast<Derived*>(object);
  return dynamic_cast<Derived*>(object);
}
