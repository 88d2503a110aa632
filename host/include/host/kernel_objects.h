// The kernel objects the host holds, as the plug-in declares, withdraws and
// updates them. Each is a copy made through the record's own operations
// while the plug-in's record was valid.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/host_records.h"

namespace Kernel {
class CQRINKernelObjBase;
}

namespace pelkhost {

struct HeldObject {
  uint32_t kind = 0;  // QRINP_KOBJ_*
  uint32_t core = 0;  // for exceptions
  std::string identity;
  std::shared_ptr<Kernel::CQRINKernelObjBase> record;
  // The place of the element it was read from among the children of the
  // kept Kernel element; -1 for an object the plug-in added.
  int slot = -1;
};

class KernelObjects {
 public:
  // Applies one object message (add, remove or update); false for an unknown
  // kind or message. Add and update replace an object of the same identity.
  bool Apply(UINT message, WPARAM wParam, const void* record);

  const std::vector<HeldObject>& Objects() const { return m_objects; }
  // No objects and nothing kept: the host's part of a new project.
  void Clear() {
    m_objects.clear();
    m_kept = boost::property_tree::ptree();
  }

  // The exception handlers of one core, in the order held.
  std::vector<const HeldObject*> ExceptionsOf(uint32_t core) const;

  // Answers "CFG_EXC_COUNT", "CFG_EXCNO" and "CFG_EXCHDR" from the exception
  // objects held: index = core << 16, plus the item for the last two. 0 for
  // any other key or an item beyond the list.
  int AnswerExceptionQuery(const QRINpParamQuery& query) const;

  // The host's own part of a project file: the root PelkProject (with a
  // version when it had none) holding Kernel with one element per object,
  // each written by the record's own save. What the last LoadFrom kept comes
  // back as it was read, in its place: every attribute and child of the root
  // but the plug-in's CPU, of Kernel, and of each object's element that the
  // record does not read. An object from the file goes back to its element's
  // place, one the plug-in added after the last of them.
  void SaveTo(boost::property_tree::ptree& project) const;
  // Replaces the objects by those of a project tree and keeps the rest of
  // the host's part, taking it out of the tree; absent part: none.
  void LoadFrom(boost::property_tree::ptree& project);

  // One line per object: kind, core, and the record's symbolic save as XML.
  std::vector<std::string> Describe() const;

 private:
  std::vector<HeldObject> m_objects;
  // The root's children as read, without CPU; in its first Kernel, each
  // object's element holds only what its record does not read.
  boost::property_tree::ptree m_kept;
};

// The name of a kind as the host's project part and its listings use it.
const char* KindName(uint32_t kind);

}  // namespace pelkhost
