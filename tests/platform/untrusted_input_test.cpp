#include "win/untrusted_input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "../support/temp_dir.h"

namespace {

std::string Nested(int levels, const std::string& open = "<a>", const std::string& close = "</a>") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

bool Within(const std::string& text, PelkXmlParser parser) {
  return PelkXmlDepthWithinLimit(text, parser, nullptr);
}

const PelkXmlParser kParsers[] = {PelkXmlParser::kPropertyTree, PelkXmlParser::kTinyXml};

}  // namespace

TEST(RegularFile, OnlyARegularFileIsRead) {
  pelktest::TempDir dir;
  const std::string content("<a>\0b</a>", 9);
  const std::string file = dir.Write("f.xml", content);
  const std::string empty = dir.Write("empty.xml", "");
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(file.c_str(), dir.File("link").c_str()), 0);
  ASSERT_EQ(symlink(dir.path().c_str(), dir.File("folder-link").c_str()), 0);

  std::string read = "old";
  EXPECT_TRUE(PelkReadRegularFile(file.c_str(), read));
  EXPECT_EQ(read, content);  // every byte, a zero byte too
  EXPECT_TRUE(PelkReadRegularFile(dir.File("link").c_str(), read));
  EXPECT_EQ(read, content);
  EXPECT_TRUE(PelkReadRegularFile(empty.c_str(), read));
  EXPECT_EQ(read, "");

  const std::string refused[] = {dir.path(),  dir.File("folder-link"), dir.File("fifo"),
                                 "/dev/null", dir.File("missing"),     ""};
  for (const std::string& path : refused) {
    read = "old";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PelkReadRegularFile(path.c_str(), read)) << path;
    EXPECT_EQ(read, "") << path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path;
  }
  EXPECT_FALSE(PelkReadRegularFile(nullptr, read));
}

TEST(RegularFile, AFileThatIsNotRegularIsRefusedWithItsReasonBeforeItIsOpened) {
  pelktest::TempDir dir;
  const std::string file = dir.Write("f.lua", "return 1");
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", dir.File("zero-link").c_str()), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {{dir.path(), "Is a directory"},
                        {dir.File("fifo"), "not a regular file"},
                        {"/dev/zero", "not a regular file"},
                        {dir.File("zero-link"), "not a regular file"},
                        {dir.File("missing"), "No such file or directory"},
                        {"", "No such file or directory"}};
  for (const Case& c : cases) {
    std::string reason;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PelkOpenRegularFile(c.path.c_str(), reason), -1) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.path;
    EXPECT_FALSE(PelkIsRegularFile(c.path.c_str())) << c.path;
  }
  EXPECT_FALSE(PelkIsRegularFile(nullptr));

  std::string reason;
  const int fd = PelkOpenRegularFile(file.c_str(), reason);
  ASSERT_GE(fd, 0) << reason;
  EXPECT_TRUE(PelkIsRegularFile(file.c_str()));
  std::string content = "kept ";
  EXPECT_TRUE(PelkReadToEnd(fd, content, reason)) << reason;
  EXPECT_EQ(content, "kept return 1");
  ::close(fd);
}

TEST(XmlDepth, TheLimitIsTheDeepestLevelAccepted) {
  for (PelkXmlParser parser : kParsers) {
    EXPECT_TRUE(Within(Nested(kPelkMaxXmlDepth), parser));
    EXPECT_FALSE(Within(Nested(kPelkMaxXmlDepth + 1), parser));
    // Siblings do not add up: depth, not count.
    std::string wide = "<r>";
    for (int i = 0; i < 3 * kPelkMaxXmlDepth; ++i) wide += "<a x='1'/><b>t</b>";
    EXPECT_TRUE(Within(wide + "</r>", parser));
    EXPECT_TRUE(Within("", parser));
  }
}

TEST(XmlDepth, ClosingTagsOutsideAnyElementHideNoLevelsFromTinyXml) {
  // TinyXML reads on past a closing tag at document level (the property-tree
  // parser stops there with an error, and so does its scan).
  std::string stray;
  for (int i = 0; i < 50; ++i) stray += "</x>";
  EXPECT_FALSE(Within(stray + Nested(kPelkMaxXmlDepth + 1), PelkXmlParser::kTinyXml));
  EXPECT_FALSE(Within("<r/>" + stray + Nested(kPelkMaxXmlDepth + 1), PelkXmlParser::kTinyXml));
}

TEST(XmlDepth, TinyXmlStopsAtABrokenReferenceAndSoDoesItsScan) {
  // Past "&#1a;" TinyXML reads nothing more and reports its own error, so the
  // levels after it are not the scan's to refuse; the property-tree parser
  // reads on and they count.
  const std::string text = "<r>&#1a;" + Nested(kPelkMaxXmlDepth + 1) + "</r>";
  EXPECT_TRUE(Within(text, PelkXmlParser::kTinyXml));
  EXPECT_FALSE(Within(text, PelkXmlParser::kPropertyTree));
  EXPECT_FALSE(Within("<r>&#12;" + Nested(kPelkMaxXmlDepth + 1) + "</r>", PelkXmlParser::kTinyXml));
}

TEST(XmlDepth, TheProblemNamesTheLineAndColumnOfTheFirstElementTooDeep) {
  for (PelkXmlParser parser : kParsers) {
    std::string text = "<?xml version=\"1.0\"?>\n<!-- a -->\n";
    for (int i = 0; i < kPelkMaxXmlDepth; ++i) text += "<a>\n";
    text += "  <b>";
    PelkXmlDepthProblem problem;
    ASSERT_FALSE(PelkXmlDepthWithinLimit(text, parser, &problem));
    EXPECT_EQ(problem.line, static_cast<unsigned long>(kPelkMaxXmlDepth + 3));
    EXPECT_EQ(problem.column, 3u);
  }
  PelkXmlDepthProblem problem;
  ASSERT_FALSE(
      PelkXmlDepthWithinLimit("\r\n\r" + Nested(kPelkMaxXmlDepth + 1), PelkXmlParser::kTinyXml, &problem));
  EXPECT_EQ(problem.line, 3u);  // TinyXML's lines: "\r\n" and "\r" end one line each
}

// Markup that holds '<' and '>' where no element starts: a legal file around
// it is read as shallow as it is, a file made deep with it is still refused.
TEST(XmlDepth, CommentsCdataInstructionsDoctypeAndValuesHideNoLevels) {
  const std::string hidden[] = {
      "<!-- <a> <b> -->",
      "<![CDATA[ <a> <b> ]]>",
      "<?pi <a> ?>",
      "<!DOCTYPE r [ <!ELEMENT r ANY> <!-- <a> --> ]>",
      "<x v=\"<a>\" w='>'/>",
      "<x v=\"&lt;a&gt;\">t &lt;a&gt; &#60;a&#62;</x>",
      "<x v='日本'>日本語</x>",
  };
  for (PelkXmlParser parser : kParsers) {
    for (const std::string& markup : hidden) {
      SCOPED_TRACE(markup);
      std::string inside;
      for (int i = 0; i < 2 * kPelkMaxXmlDepth; ++i) inside += markup;
      EXPECT_TRUE(Within("<r>" + inside + "</r>", parser));
      EXPECT_FALSE(Within(Nested(kPelkMaxXmlDepth + 1, "<a>" + markup, "</a>"), parser));
    }
  }
}

// Where a parser reads markup unlike XML, the scan reads it as that parser
// does: text that XML would skip but the parser takes as elements counts.
TEST(XmlDepth, EachParsersOwnReadingIsFollowed) {
  struct Case {
    const char* name;
    PelkXmlParser parser;
    std::string open;
  } cases[] = {
      // TinyXML ends a processing instruction and a DOCTYPE at the first '>'.
      {"pi", PelkXmlParser::kTinyXml, "<?pi x><a>"},
      {"doctype", PelkXmlParser::kTinyXml, "<!DOCTYPE r [<!ENTITY e \"><a>\">]>"},
      // In a declaration TinyXML honours quotes only after version,
      // encoding or standalone.
      {"declaration", PelkXmlParser::kTinyXml, "<?xml other=\"><a>\"?>"},
      // Once a declaration has made TinyXML read UTF-8, a lead byte takes the
      // characters after it, so "\xE3</a>" is text and closes nothing.
      {"utf-8 text", PelkXmlParser::kTinyXml, "<a>\xE3"},
      // TinyXML takes "&#" up to a ';' that digits precede, a closing tag
      // between included.
      {"reference", PelkXmlParser::kTinyXml, "<a>&#</a>#1;"},
      // The property-tree parser takes quotes as part of element and
      // attribute names.
      {"quoted name", PelkXmlParser::kPropertyTree, "<a\">"},
      {"quoted attribute name", PelkXmlParser::kPropertyTree, "<a x\"y='1'>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = std::string(c.name) == "utf-8 text" ? "<?xml version=\"1.0\"?>" : "";
    for (int i = 0; i < kPelkMaxXmlDepth + 1; ++i) {
      text += c.open;
      if (std::string(c.name) == "utf-8 text") text += "</a>";
    }
    EXPECT_FALSE(Within(text, c.parser));
  }
}

TEST(XmlDepth, AHundredThousandLevelsAreRefusedQuickly) {
  for (PelkXmlParser parser : kParsers) {
    const std::string text = Nested(100000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Within(text, parser));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

TEST(TinyXmlText, CutsAtTheFirstZeroByteAndEndsLinesWithLineFeeds) {
  EXPECT_EQ(PelkTinyXmlText(std::string("a\r\nb\rc\n\r\0d", 10)), "a\nb\nc\n\n");
  EXPECT_EQ(PelkTinyXmlText(""), "");
}

TEST(XmlContent, ANulByteIsRefusedAtItsPlaceInEachParsersLines) {
  using namespace std::string_literals;
  struct Place {
    unsigned long line, column;
  };
  struct Case {
    const char* what;
    std::string content;
    Place tree, tiny;
  };
  const Case cases[] = {
      {"first byte", "\0<a/>"s, {1, 1}, {1, 1}},
      {"after the declaration", "<?xml version=\"1.0\"?>\0\n<a/>"s, {1, 22}, {1, 22}},
      {"in a later line's text", "<r>\n  <a>x\0y</a>\n</r>"s, {2, 7}, {2, 7}},
      {"in a value", "<r>\n<a v='\0'/></r>"s, {2, 7}, {2, 7}},
      {"after the root", "<r/>\n\0"s, {2, 1}, {2, 1}},
      // TinyXML ends a line at "\r\n" and at a lone "\r"; the property-tree
      // parser only at "\n".
      {"after carriage returns", "<r>\r\n\r<a>\0</a></r>"s, {2, 5}, {3, 4}},
      {"the first of two", "<r>\n\0\n\0</r>"s, {2, 1}, {2, 1}},
  };
  for (const Case& c : cases) {
    for (PelkXmlParser parser : kParsers) {
      const bool tiny = parser == PelkXmlParser::kTinyXml;
      SCOPED_TRACE(std::string(c.what) + (tiny ? " (TinyXML)" : " (property tree)"));
      const Place& place = tiny ? c.tiny : c.tree;
      PelkXmlRefusal refusal;
      ASSERT_FALSE(PelkXmlContentAccepted(c.content, parser, &refusal));
      EXPECT_EQ(refusal.line, place.line);
      EXPECT_EQ(refusal.column, place.column);
      EXPECT_EQ(refusal.message, PelkXmlNulMessage());
      EXPECT_FALSE(PelkXmlContentAccepted(c.content, parser, nullptr));
    }
  }
}

TEST(XmlContent, WithoutANulByteTheDepthDecides) {
  for (PelkXmlParser parser : kParsers) {
    PelkXmlRefusal refusal;
    EXPECT_TRUE(
        PelkXmlContentAccepted("<?xml version=\"1.0\"?>\n<r a='1'>\r\n<b>t</b></r>", parser, &refusal));
    EXPECT_TRUE(PelkXmlContentAccepted("", parser, &refusal));
    EXPECT_TRUE(PelkXmlContentAccepted(Nested(kPelkMaxXmlDepth), parser, &refusal));
    EXPECT_EQ(refusal.message, "") << "an accepted content leaves the refusal alone";

    ASSERT_FALSE(PelkXmlContentAccepted("<r>\n " + Nested(kPelkMaxXmlDepth), parser, &refusal));
    EXPECT_EQ(refusal.line, 2u);
    EXPECT_EQ(refusal.column, static_cast<unsigned long>(2 + 3 * (kPelkMaxXmlDepth - 1)));
    EXPECT_EQ(refusal.message, PelkXmlDepthMessage());
  }
}
