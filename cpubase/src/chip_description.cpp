/*
 * Reads a chip description XML document into a ChipDescription and finds chips and targets in it
 * by name. LoadChipDescription parses the file with TinyXML and hands the root element to
 * ReadChipDescriptionRoot, which appends one ChipEntry for each listed element. Every entry
 * carries a pointer back to the description that holds it, so copying a description has to set
 * those pointers again. The lookups return iterators into the description's own vectors and give
 * end() when no name matches.
 */
#include "cpubase/chip_description.h"

#include <tinyxml.h>

#include <cstring>

#include "framework/tinyxml_error.h"
#include "framework/tinyxml_file.h"

namespace {

CString AttributeText(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return CString(value ? value : "");
}

// An absent attribute leaves the field as it was, whereas AttributeText turns it into an empty
// string.
void TakeAttribute(const TiXmlElement* element, const char* name, CString& field) {
  if (const char* value = element->Attribute(name)) field = value;
}

// Only the first node inside the child counts, and only when it is text: "A<b/>B" gives "A", while
// content that starts with an element gives an empty string.
CString FirstChildText(const TiXmlElement* element, const char* tag) {
  const TiXmlElement* child = element->FirstChildElement(tag);
  if (!child) return CString();
  const TiXmlNode* first = child->FirstChild();
  if (first && first->ToText() && first->Value()) return CString(first->Value());
  return CString();
}

// The first child element with the tag, then every following sibling element
// whatever its tag: the file's list rule for chips and targets.
template <typename Visit>
void ForEachListed(const TiXmlElement* parent, const char* firstTag, Visit visit) {
  // With the children note, chip and board and the tag "chip", the visit gets chip and board but
  // not note.
  for (const TiXmlElement* element = parent->FirstChildElement(firstTag); element;
       element = element->NextSiblingElement()) {
    visit(element);
  }
}

// A copied vector brings the source's owner pointers along; left so, they would dangle once the
// source is gone.
void RewireOwners(ChipDescription& description) {
  for (ChipEntry& chip : description.chips) chip.owner = &description;
}

}  // namespace

ChipDescription::ChipDescription(const ChipDescription& other)
    : chips(other.chips), vendor(other.vendor), family(other.family), core(other.core) {
  RewireOwners(*this);
}

ChipDescription& ChipDescription::operator=(const ChipDescription& other) {
  if (this != &other) {
    chips = other.chips;
    vendor = other.vendor;
    family = other.family;
    core = other.core;
    RewireOwners(*this);
  }
  return *this;
}

void ReadChipDescriptionRoot(const TiXmlElement* root, ChipDescription& out) {
  TakeAttribute(root, "vendor", out.vendor);
  TakeAttribute(root, "family", out.family);
  TakeAttribute(root, "core", out.core);
  ForEachListed(root, "chip", [&out](const TiXmlElement* element) {
    ChipEntry chip;
    chip.owner = &out;
    chip.name = AttributeText(element, "name");
    chip.ormelFile = AttributeText(element, "ormel_file");
    chip.description = FirstChildText(element, "description");
    if (const TiXmlElement* targets = element->FirstChildElement("targets")) {
      ForEachListed(targets, "target", [&chip](const TiXmlElement* target) {
        chip.targets.push_back(
            ChipTarget{AttributeText(target, "name"), AttributeText(target, "init-project")});
      });
    }
    out.chips.push_back(std::move(chip));
  });
}

bool LoadChipDescription(CString& error, const char* path, ChipDescription& out) {
  TiXmlDocument doc(path ? path : "");
  if (!LoadTinyXmlFile(doc, path, error)) return false;
  // Cleared only after the file has parsed, so a failed read keeps the earlier list.
  out.chips.clear();
  try {
    // A document without any element lists no chips.
    if (const TiXmlElement* root = doc.RootElement()) ReadChipDescriptionRoot(root, out);
  } catch (...) {
    error = TinyXmlErrorText(doc, path);
    return false;
  }
  return true;
}

std::vector<ChipEntry>::const_iterator FindChip(const ChipDescription& description, const char* name) {
  // Comparison is by text, and the first of several equal names wins. The iterator holds only
  // while the chips vector is not changed.
  const CString wanted(name);
  for (auto it = description.chips.begin(); it != description.chips.end(); ++it) {
    if (it->name == wanted) return it;
  }
  return description.chips.end();
}

std::vector<ChipTarget>::const_iterator FindTarget(const ChipEntry& chip, const char* name) {
  const CString wanted(name);
  for (auto it = chip.targets.begin(); it != chip.targets.end(); ++it) {
    if (it->name == wanted) return it;
  }
  return chip.targets.end();
}
