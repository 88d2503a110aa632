/*
 * Serialises a property tree to two-space indented XML in memory, then swaps the finished bytes in
 * for the target file, so a tree that cannot be serialised never reaches the disk. Each failure
 * fills error and returns false; success leaves error unchanged.
 */
#include "cpubase/project_file_writer.h"

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <string>

#include "framework/xml_reader.h"
#include "win/file_replace.h"

bool WriteProjectTree(const char* path, const boost::property_tree::ptree& tree, CString& error) {
  const char* name = path ? path : "";
  std::ostringstream text;
  try {
    boost::property_tree::write_xml(
        text, tree, boost::property_tree::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
  } catch (const boost::property_tree::xml_parser_error& e) {
    error = FormatXmlError(name, e.line(), e.message().c_str());
    return false;
  }

  // Replaced whole: an interrupted or failed write leaves the file as it was.
  PelkFileReplacement replacement(name);
  std::string reason;
  if (!replacement.Begin(reason)) {
    error = FormatXmlError(name, 0, ("Cannot open file: " + reason).c_str());
    return false;
  }
  const std::string bytes = text.str();
  // The short-circuit keeps Commit from running after a failed Write, so incomplete data never
  // replaces the file.
  if (!replacement.Write(bytes.data(), bytes.size(), reason) || !replacement.Commit(reason)) {
    error = FormatXmlError(name, 0, ("write error: " + reason).c_str());
    return false;
  }
  return true;
}
