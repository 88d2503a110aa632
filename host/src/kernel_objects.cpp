#include "host/kernel_objects.h"

#include <algorithm>
#include <boost/property_tree/xml_parser.hpp>
#include <cstring>
#include <sstream>

#include "host/text_limit.h"
#include "host/tree_overlay.h"
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/exc.h"
#include "model/kernel/isr.h"

namespace pelkhost {

namespace {

using boost::property_tree::ptree;
using Kernel::CQRINKernelObjBase;
using Kernel::Vorel::CQRINDev;
using Kernel::Vorel::CQRINEventFlag;
using Kernel::Vorel::CQRINExc;
using Kernel::Vorel::CQRINIsr;

// Null for a kind outside the four cases is what makes LoadFrom skip an element it does not know.
std::shared_ptr<CQRINKernelObjBase> NewRecord(uint32_t kind) {
  switch (kind) {
    case QRINP_KOBJ_EXC:
      return std::make_shared<CQRINExc>();
    case QRINP_KOBJ_ISR:
      return std::make_shared<CQRINIsr>();
    case QRINP_KOBJ_FLG:
      return std::make_shared<CQRINEventFlag>();
    case QRINP_KOBJ_DEV:
      return std::make_shared<CQRINDev>();
    default:
      return nullptr;
  }
}

// A copy through the record's own-class copy.
std::shared_ptr<CQRINKernelObjBase> CopyRecord(uint32_t kind, const void* record) {
  // The kind alone picks the class, since a void pointer carries no type: the sender must pass the
  // address of an object of exactly that class. Building with the concrete class also gives the
  // shared pointer the right deleter, although it is held through the base.
  switch (kind) {
    case QRINP_KOBJ_EXC:
      return std::make_shared<CQRINExc>(*static_cast<const CQRINExc*>(record));
    case QRINP_KOBJ_ISR:
      return std::make_shared<CQRINIsr>(*static_cast<const CQRINIsr*>(record));
    case QRINP_KOBJ_FLG:
      return std::make_shared<CQRINEventFlag>(*static_cast<const CQRINEventFlag*>(record));
    case QRINP_KOBJ_DEV:
      return std::make_shared<CQRINDev>(*static_cast<const CQRINDev*>(record));
    default:
      return nullptr;
  }
}

// Exceptions are known by their number, the others by their identifier.
std::string IdentityOf(uint32_t kind, const CQRINKernelObjBase& record) {
  // The casts are unchecked, so the kind must be the one the record was created with. An exception
  // whose number is 11 gets the identity "11".
  switch (kind) {
    case QRINP_KOBJ_EXC:
      return std::to_string(static_cast<const CQRINExc&>(record).no);
    case QRINP_KOBJ_ISR:
      return static_cast<const CQRINIsr&>(record).id.str();
    case QRINP_KOBJ_FLG:
      return static_cast<const CQRINEventFlag&>(record).id.str();
    case QRINP_KOBJ_DEV:
      return static_cast<const CQRINDev&>(record).id.str();
    default:
      return std::string();
  }
}

// Searches through KindName, so each name is spelled in one place. The 0 for no match relies on no
// kind having that value.
uint32_t KindOfName(const std::string& name) {
  for (uint32_t kind : {QRINP_KOBJ_EXC, QRINP_KOBJ_ISR, QRINP_KOBJ_FLG, QRINP_KOBJ_DEV})
    if (name == KindName(kind)) return kind;
  return 0;
}

}  // namespace

// These names are also the element names in a saved project. LoadFrom finds the kind by them, so
// after a change here objects saved under the former name are skipped.
const char* KindName(uint32_t kind) {
  switch (kind) {
    case QRINP_KOBJ_EXC:
      return "Exception";
    case QRINP_KOBJ_ISR:
      return "Isr";
    case QRINP_KOBJ_FLG:
      return "EventFlag";
    case QRINP_KOBJ_DEV:
      return "Device";
    default:
      return "Unknown";
  }
}

bool KernelObjects::Apply(UINT message, WPARAM wParam, const void* record) {
  const uint32_t kind = static_cast<uint32_t>(wParam & 0xFFFF);
  // The low 16 bits of wParam hold the kind, the high 16 the core: a high half of 2 means core 2.
  // For other kinds the core is forced to 0, so differing high bits cannot split one object into
  // two entries.
  const uint32_t core = kind == QRINP_KOBJ_EXC ? static_cast<uint32_t>((wParam >> 16) & 0xFFFF) : 0;
  if (!record) return false;
  std::shared_ptr<CQRINKernelObjBase> copy = CopyRecord(kind, record);
  if (!copy) return false;
  const std::string identity = IdentityOf(kind, *copy);
  auto same = std::find_if(m_objects.begin(), m_objects.end(), [&](const HeldObject& o) {
    return o.kind == kind && o.core == core && o.identity == identity;
  });
  switch (message) {
    case QRINP_MSG_ADD_OBJECT:
    // Adding and updating act alike: a known object is replaced where it stands, keeping its item
    // number in exception queries, and an unknown one is appended.
    case QRINP_MSG_UPDATE_OBJECT:
      if (same != m_objects.end()) {
        same->record = copy;
      } else {
        m_objects.push_back(HeldObject{kind, core, identity, copy});
      }
      return true;
    case QRINP_MSG_REMOVE_OBJECT:
      // Removing an object that is not held still counts as handled.
      if (same != m_objects.end()) m_objects.erase(same);
      return true;
    default:
      return false;
  }
}

// The pointers lead into m_objects, so use them before the next Apply or LoadFrom changes it.
std::vector<const HeldObject*> KernelObjects::ExceptionsOf(uint32_t core) const {
  std::vector<const HeldObject*> list;
  for (const HeldObject& o : m_objects)
    if (o.kind == QRINP_KOBJ_EXC && o.core == core) list.push_back(&o);
  return list;
}

int KernelObjects::AnswerExceptionQuery(const QRINpParamQuery& query) const {
  if (!query.name || !query.value) return 0;
  // The index packs the core above the item: 0x00010002 asks for item 2, the third exception, of
  // core 1.
  const uint32_t core = (static_cast<uint32_t>(query.index) >> 16) & 0xFFFF;
  const uint32_t item = static_cast<uint32_t>(query.index) & 0xFFFF;
  const std::vector<const HeldObject*> list = ExceptionsOf(core);
  const std::string name = query.name;
  if (name == "CFG_EXC_COUNT") {
    // The count is answered before the item is checked, because a core without exceptions must
    // still report 0 and the check below would refuse it.
    if (query.type != QRINP_PARAM_INT) return 0;
    *static_cast<int32_t*>(query.value) = static_cast<int32_t>(list.size());
    return 1;
  }
  if (item >= list.size()) return 0;
  const auto& exc = static_cast<const CQRINExc&>(*list[item]->record);
  if (name == "CFG_EXCNO" && query.type == QRINP_PARAM_INT) {
    *static_cast<int32_t*>(query.value) = static_cast<int32_t>(exc.no);
    return 1;
  }
  if (name == "CFG_EXCHDR" && query.type == QRINP_PARAM_STR) {
    const std::string& text = exc.hdr.str();
    const size_t n = WholeCharactersWithin(text, static_cast<size_t>(QRINP_PARAM_TEXT_MAX));
    std::memcpy(query.value, text.data(), n);
    // The terminator goes after the n copied bytes, so the caller's buffer needs room for n + 1.
    static_cast<char*>(query.value)[n] = '\0';
    return 1;
  }
  return 0;
}

namespace {

// What the host writes of an object: the record's own save and the core.
ptree SavedObject(const HeldObject& o) {
  ptree node;
  o.record->Save(node, false);
  if (o.kind == QRINP_KOBJ_EXC) node.put("<xmlattr>.core", o.core);
  return node;
}

// The Kernel element: the kept one's children in their places, each object
// from the file over what its element kept, the others after the last of
// those (or after all children when there is none).
ptree ComposeKernel(const ptree& kept, const std::vector<HeldObject>& objects) {
  int last = -1;
  int slot = 0;
  for (const auto& child : kept) {
    if (KindOfName(child.first)) last = slot;
    ++slot;
  }
  ptree kernel;
  auto addUnplaced = [&] {
    for (const HeldObject& o : objects)
      if (o.slot < 0) kernel.add_child(KindName(o.kind), SavedObject(o));
  };
  slot = 0;
  for (const auto& child : kept) {
    if (!KindOfName(child.first)) {
      kernel.push_back(child);
    } else {
      for (const HeldObject& o : objects) {
        if (o.slot != slot) continue;
        ptree node = child.second;
        Overlay(node, SavedObject(o));
        kernel.add_child(KindName(o.kind), node);
      }
    }
    if (slot++ == last) addUnplaced();
  }
  if (last < 0) addUnplaced();
  return kernel;
}

}  // namespace

void KernelObjects::SaveTo(ptree& project) const {
  ptree root = m_kept;
  const auto kept = m_kept.find("Kernel");
  ptree kernel = ComposeKernel(kept == m_kept.not_found() ? ptree() : kept->second, m_objects);
  auto place = root.find("Kernel");
  if (place == root.not_found()) {
    root.push_back(ptree::value_type("Kernel", ptree()));
    root.back().second.swap(kernel);
  } else {
    place->second.swap(kernel);
  }
  if (!root.get_child_optional("<xmlattr>.version")) root.put("<xmlattr>.version", "1");
  project.put_child("PelkProject", ptree()).swap(root);
}

void KernelObjects::LoadFrom(ptree& project) {
  m_objects.clear();
  m_kept = ptree();
  auto root = project.find("PelkProject");
  if (root == project.not_found()) return;
  // The CPU element is the plug-in's part: it writes its own.
  for (auto& child : root->second) {
    if (child.first == "CPU") continue;
    m_kept.push_back(ptree::value_type(child.first, ptree()));
    m_kept.back().second.swap(child.second);
  }
  auto kernel = m_kept.find("Kernel");
  if (kernel == m_kept.not_found()) return;
  int slot = 0;
  for (auto& child : kernel->second) {
    const int place = slot++;
    const uint32_t kind = KindOfName(child.first);
    std::shared_ptr<CQRINKernelObjBase> record = NewRecord(kind);
    if (!record) continue;
    record->Load(child.second, false);
    const uint32_t core = kind == QRINP_KOBJ_EXC ? child.second.get<uint32_t>("<xmlattr>.core", 0) : 0;
    HeldObject object{kind, core, IdentityOf(kind, *record), record, place};
    // The element keeps only what the record does not read.
    Hollow(child.second, SavedObject(object));
    m_objects.push_back(object);
  }
}

std::vector<std::string> KernelObjects::Describe() const {
  std::vector<std::string> lines;
  for (const HeldObject& o : m_objects) {
    ptree node;
    o.record->Save(node, true);
    // The writer emits the children of the tree it is given, so the node needs a parent under
    // which it has a name.
    ptree wrapper;
    wrapper.add_child(KindName(o.kind), node);
    std::ostringstream xml;
    boost::property_tree::write_xml(xml, wrapper);
    std::string text = xml.str();
    // Drop the declaration that the writer puts first.
    const size_t declarationEnd = text.find("?>");
    if (declarationEnd != std::string::npos) text.erase(0, declarationEnd + 2);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.erase(0, 1);
    std::string line = KindName(o.kind);
    if (o.kind == QRINP_KOBJ_EXC) line += " core " + std::to_string(o.core);
    lines.push_back(line + ": " + text);
  }
  return lines;
}

}  // namespace pelkhost
