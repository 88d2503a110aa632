/*
 * Reads a plug-in description from XML into path fields and expands the macros in those paths.
 * Load hands the tag and text of each child of the root to TakeEntry, which stores known entries
 * through a table of member pointers; CQRINpPluginFileCpu checks for one entry of its own before
 * falling back to the base. ExpandPathMacros takes its folders from the plug-in object, so that
 * must exist before macros can resolve.
 */
#include "framework/plugin_file.h"

#include <tinyxml.h>

#include "framework/path_utils.h"
#include "framework/plugin_entry.h"
#include "framework/tinyxml_error.h"
#include "framework/tinyxml_file.h"

namespace {

// The element's text: its first child node when that is text.
CString ElementText(const TiXmlElement* element) {
  const TiXmlNode* first = element->FirstChild();
  if (first && first->ToText() && first->Value()) return CString(first->Value());
  return CString();
}

}  // namespace

bool CQRINpPluginFile::TakeEntry(const char* tag, const CString& text) {
  struct Entry {
    const char* tag;
    CString CQRINpPluginFile::*field;
  };
  static const Entry entries[] = {
      {"DllFile", &CQRINpPluginFile::m_dllFile},         {"OrmelFile", &CQRINpPluginFile::m_ormelFile},
      {"CompilerDir", &CQRINpPluginFile::m_compilerDir}, {"KernelPlugin", &CQRINpPluginFile::m_kernelPlugin},
      {"StyleSheet", &CQRINpPluginFile::m_styleSheet},
  };
  for (const Entry& entry : entries) {
    // Tags match case-sensitively; a repeated tag overwrites the earlier value, and an empty
    // element clears the field.
    if (CString(tag) == entry.tag) {
      this->*entry.field = ExpandPathMacros(text);
      return true;
    }
  }
  return false;
}

bool CQRINpPluginFile::Load(const char* path, CString& error) {
  // Set before reading, so m_path holds the expanded path even when the load fails.
  m_path = ExpandPathMacros(path);
  TiXmlDocument doc(m_path.GetString());
  if (!LoadTinyXmlFile(doc, m_path, error)) return false;
  try {
    const TiXmlElement* root = doc.RootElement();
    // A document without any element reads as a file with no entries.
    if (!root) return true;
    if (const char* cls = root->Attribute("class")) m_class = cls;
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
      // The answer is ignored, so unknown elements do not fail the load.
      TakeEntry(child->Value(), ElementText(child));
    }
  } catch (...) {
    error = TinyXmlErrorText(doc, m_path);
    return false;
  }
  return true;
}

bool CQRINpPluginFileCpu::Load(const char* path, CString& error) {
  return CQRINpPluginFile::Load(path, error);
}

bool CQRINpPluginFileCpu::TakeEntry(const char* tag, const CString& text) {
  if (CString(tag) == "ChipFile") {
    m_chipFile = ExpandPathMacros(text);
    return true;
  }
  return CQRINpPluginFile::TakeEntry(tag, text);
}

// With m_rootDir "/opt/pelk", "$(PELK_ROOT)/bin/x" becomes "/opt/pelk/bin/x". A macro must be the
// whole first component; an unknown one, or one whose folder is empty, stays as written.
CString ExpandPathMacros(const char* path) {
  // The first component, then the rest of the path behind it.
  const char* begin = path ? path : "";
  while (IsPathSeparator(*begin)) ++begin;
  const char* end = begin;
  while (*end && !IsPathSeparator(*end)) ++end;
  if (begin == end) return CString();

  const CString first(begin, static_cast<int>(end - begin));
  CString replacement;
  if (const CQRINpApp* app = GetPluginApp()) {
    if (first == "$(PELK_ROOT)") {
      replacement = app->m_rootDir;
    } else if (first == "$(PELK_CFG)") {
      replacement = app->m_configDir;
    } else if (first == "$(PELK_CFG_NMB)") {
      // Without this check AppendPath would give the relative path "Nimbe" for an empty folder.
      if (!app->m_configDir.IsEmpty()) replacement = AppendPath(app->m_configDir, "Nimbe");
    } else if (first == "$(PELK_CFG_VRL)") {
      if (!app->m_configDir.IsEmpty()) replacement = AppendPath(app->m_configDir, "Vorel");
    }
  }
  CString expanded;
  if (!replacement.IsEmpty()) {
    expanded = replacement;
  } else {
    // Skipped leading separators mean an absolute path; however many there were, one is put back.
    if (begin != path) expanded = "/";
    expanded += first;
  }
  return AppendDataPath(expanded, end);
}

CString GetPluginDirectory() { return GetModuleDirectory(GetPluginModuleHandle()); }

CString GetPluginPath() { return GetModulePath(GetPluginModuleHandle()); }
