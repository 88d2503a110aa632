// The chip description file: the chips a CPU plug-in supports, each with its
// settings file, a description and its targets with their initial project.
// Read with TinyXML, never written.
#pragma once

#include <vector>

#include "afx/cstring.h"

class TiXmlElement;
struct ChipDescription;

struct ChipTarget {
  CString name;
  CString initProject;  // relative to the plug-in library's folder
};

struct ChipEntry {
  const ChipDescription* owner = nullptr;
  CString name;
  CString ormelFile;  // relative to the chip description file's folder
  CString description;
  std::vector<ChipTarget> targets;
};

struct ChipDescription {
  ChipDescription() = default;
  // Copies point their entries at themselves, never at the original.
  ChipDescription(const ChipDescription& other);
  ChipDescription& operator=(const ChipDescription& other);

  std::vector<ChipEntry> chips;
  CString vendor;
  CString family;
  CString core;
};

// Reads the file into out, replacing its chip list. On a parse failure out is
// left unchanged, error is
//   XMLException Error at file "<path>", line <r>, column <c>\n   Message: <m>
// and the answer is false.
bool LoadChipDescription(CString& error, const char* path, ChipDescription& out);

// The root's attributes (absent ones keep their text) and its chip list, appended.
void ReadChipDescriptionRoot(const TiXmlElement* root, ChipDescription& out);

// The first entry whose name equals name exactly, or chips.end().
std::vector<ChipEntry>::const_iterator FindChip(const ChipDescription& description, const char* name);
// The first target whose name equals name exactly, or targets.end().
std::vector<ChipTarget>::const_iterator FindTarget(const ChipEntry& chip, const char* name);
