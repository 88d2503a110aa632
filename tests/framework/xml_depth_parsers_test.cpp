// The depth pre-scan against the two parsers it guards: on every text a
// parser reads without error, the scan counts the depth of the tree that
// parser built, markup quirks of each parser included.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <string>

#include "../support/xml_parser_depth.h"
#include "framework/xml_reader.h"
#include "win/untrusted_input.h"

namespace {

constexpr int kUncapped = 1 << 30;

struct Case {
  const char* name;
  std::string text;
  bool treeReads;  // the property-tree parser reads the text without error
  bool tinyReads;  // TinyXML reads it without error
};

const Case kCases[] = {
    {"plain", "<r><a/><b><c>t</c></b></r>", true, true},
    {"markup in comment, CDATA and PI", "<r><!-- <a><b> --><![CDATA[<a>]]><?pi <a> ?></r>", true, true},
    {"markup in values", "<r a='<b>' c=\"/>\" d='&lt;e&gt;'><d/></r>", true, true},
    // TinyXML ends a processing instruction at its first '>': the element
    // after it is real to TinyXML only.
    {"pi with '>'", "<r><?pi x><a></a>?></r>", true, true},
    // ... and a DOCTYPE too, where the property-tree parser counts brackets.
    {"doctype with '>'", "<!DOCTYPE r [<!ENTITY e \"<a>\">]><r/>", true, true},
    // In a declaration TinyXML honours quotes only after version, encoding
    // or standalone.
    {"declaration quirk", "<r><?xml a=\"><b/>\"?></r>", true, true},
    // Read as UTF-8 (a declaration without an encoding), a lead byte takes the
    // "</" after it, so the element goes on.
    {"utf-8 lead byte", "<?xml version=\"1.0\"?><r>\xE3</r><x/></r>", false, true},
    {"utf-8 after a byte-order mark", "\xEF\xBB\xBF<r>\xE3</r><x/></r>", false, true},
    {"legacy encoding", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><a>\x82\xa0</a><b/></r>", true,
     true},
    // TinyXML takes "&#" up to a ';' that digits precede, with whatever lies
    // between: here a closing tag, a quote and a start tag.
    {"reference in text", "<r>&#</r>#1;<a/></r>", false, true},
    {"reference in a value", "<?xml version=\"&#\"><h>#1;\"?><r/>", true, true},
    {"broken reference in a declaration", "<?xmlversion=\"&#\"><h>", false, true},
    // The property-tree parser takes quotes into element and attribute names.
    {"quoted names", "<a\"><b' x\"y='1'/></a\">", true, false},
    {"well-formed UTF-8", "<r a='\xE6\x97\xA5'>\xE6\x97\xA5\xE6\x9C\xAC<b/></r>", true, true},
    {"line ends", "<r>\r\n<a\r\nb='1'>\r<c/></a>\r\n</r>", true, true},
    {"two roots", "<r><a></a></r><b><c><d/></c></b>", true, true},
    {"closing tag outside any element", "</x><a><b/></a>", false, true},
};

}  // namespace

TEST(XmlDepthAgainstParsers, TheScanCountsTheDepthOfEachParsersTree) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      boost::property_tree::ptree tree;
      std::istringstream stream(c.text);
      boost::property_tree::read_xml(stream, tree, kXmlReadFlags);
      EXPECT_TRUE(c.treeReads);
      EXPECT_EQ(PelkXmlNestingDepth(c.text, PelkXmlParser::kPropertyTree, false, kUncapped),
                pelktest::TreeDepth(tree));
    } catch (const boost::property_tree::xml_parser_error&) {
      EXPECT_FALSE(c.treeReads);
    }

    const std::string text = PelkTinyXmlText(c.text);
    const std::string padded = text + std::string(4, '\0');  // as the readers hand it over
    TiXmlDocument doc;
    doc.Parse(padded.c_str());
    EXPECT_EQ(!doc.Error(), c.tinyReads) << doc.ErrorDesc();
    if (!doc.Error()) {
      EXPECT_EQ(
          PelkXmlNestingDepth(text, PelkXmlParser::kTinyXml, pelktest::TinyReadUtf8(doc, text), kUncapped),
          pelktest::TinyDepth(doc));
    }
  }
}

TEST(XmlDepthAgainstParsers, TheCountStopsOneLevelBeyondTheCap) {
  const std::string deep = "<a><a><a><a/></a></a></a>";
  for (PelkXmlParser parser : {PelkXmlParser::kPropertyTree, PelkXmlParser::kTinyXml}) {
    EXPECT_EQ(PelkXmlNestingDepth(deep, parser, false, 10), 4);
    EXPECT_EQ(PelkXmlNestingDepth(deep, parser, false, 2), 3);
  }
}
