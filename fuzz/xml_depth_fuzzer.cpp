// The depth pre-scan that every reader runs before its parser, held against
// the parsers themselves: whenever a parser reads the input without error,
// the scan must have counted exactly the depth of the tree it built. A scan
// that counted less would let a parser recurse deeper than the limit; one
// that counted more would refuse files the parser reads.
#include <tinyxml.h>

#include <boost/property_tree/xml_parser.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "../tests/support/xml_parser_depth.h"
#include "framework/xml_reader.h"
#include "win/untrusted_input.h"

namespace {

// Inputs are short; a cap far above their depth counts them whole, and the
// limit still guards the parsers here.
constexpr int kCap = 1 << 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);

  if (PelkXmlDepthWithinLimit(content, PelkXmlParser::kPropertyTree, nullptr)) {
    const int counted = PelkXmlNestingDepth(content, PelkXmlParser::kPropertyTree, false, kCap);
    try {
      boost::property_tree::ptree tree;
      std::istringstream stream(content);
      boost::property_tree::read_xml(stream, tree, kXmlReadFlags);
      if (counted != pelktest::TreeDepth(tree)) __builtin_trap();
    } catch (const boost::property_tree::xml_parser_error&) {
    }
  }

  const std::string text = PelkTinyXmlText(content);
  if (PelkXmlDepthWithinLimit(text, PelkXmlParser::kTinyXml, nullptr)) {
    // Zero bytes behind the text stop TinyXML where a cut UTF-8 sequence at
    // the end makes it step over the text's end, as the readers arrange.
    const std::string padded = text + std::string(4, '\0');
    TiXmlDocument doc;
    doc.Parse(padded.c_str());
    if (!doc.Error()) {
      const bool utf8 = pelktest::TinyReadUtf8(doc, text);
      if (PelkXmlNestingDepth(text, PelkXmlParser::kTinyXml, utf8, kCap) != pelktest::TinyDepth(doc))
        __builtin_trap();
    }
  }
  return 0;
}
