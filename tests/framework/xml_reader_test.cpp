/*
 * Checks CKOVXmlReader::Read from outside: what it puts into m_tree, the error text it answers and
 * the message box it raises. Each case writes or names a file in its own temporary folder, reads
 * it and compares the results. A good read leaves the error string and the list of boxes alone,
 * while a failed read keeps what m_tree held before. The list of boxes is reached through free
 * functions and outlives a reader, so it has to be cleared before a test counts on its size.
 */
#include "framework/xml_reader.h"

#include <gtest/gtest.h>

#include "../support/temp_dir.h"
#include "win/message_box.h"

using pelktest::TempDir;

class XmlReader : public ::testing::Test {
 protected:
  void SetUp() override { PelkClearMessageBoxes(); }
  TempDir dir;
};

TEST_F(XmlReader, ReadsElementsAttributesAndTrimmedTextsWithoutComments) {
  const std::string file = dir.Write("s.xml",
                                     "<?xml version=\"1.0\"?>\n<Root a=\"1\">\n  <!-- dropped -->\n"
                                     "  <Item>  text  </Item>\n  <Item>two</Item>\n</Root>\n");
  CKOVXmlReader reader(file.c_str());
  CString error("untouched");
  ASSERT_TRUE(reader.Read(error));
  EXPECT_STREQ(error, "untouched");
  EXPECT_EQ(reader.m_tree.get<std::string>("Root.<xmlattr>.a"), "1");
  // get follows the first child of a repeated name, so this sees "text" and not "two"; the count
  // below covers the second Item.
  EXPECT_EQ(reader.m_tree.get<std::string>("Root.Item"), "text");
  EXPECT_EQ(reader.m_tree.get_child("Root").count("Item"), 2u);
  EXPECT_EQ(reader.m_tree.get_child("Root").count("<xmlcomment>"), 0u);
  EXPECT_TRUE(PelkMessageBoxes().empty());
}

TEST_F(XmlReader, ASyntaxErrorNamesFileAndLineInTheTextAndTheBox) {
  std::string content = "<?xml version=\"1.0\"?>\n<Root>\n";
  for (int line = 3; line < 12; ++line) content += "  <A/>\n";
  content += "  <B x=1/>\n</Root>\n";  // line 12: unquoted attribute
  const std::string file = dir.Write("bad.xml", content);
  CKOVXmlReader reader(file.c_str());
  reader.m_tree.put("kept", "yes");
  CString error;
  ASSERT_FALSE(reader.Read(error));
  const std::string prefix = "XMLException Error at file \"" + file + "\", line 12\n  Message: ";
  EXPECT_EQ(error.str().substr(0, prefix.size()), prefix);
  EXPECT_GT(error.str().size(), prefix.size());
  EXPECT_EQ(reader.m_tree.get<std::string>("kept"), "yes");
  ASSERT_EQ(PelkMessageBoxes().size(), 1u);
  EXPECT_EQ(PelkMessageBoxes()[0].text, error.str());
  EXPECT_EQ(PelkMessageBoxes()[0].caption, "");
  EXPECT_EQ(PelkMessageBoxes()[0].owner, nullptr);
  EXPECT_EQ(PelkMessageBoxes()[0].type, static_cast<UINT>(MB_ICONERROR));
}

// The parser would stop at a NUL byte without an error: a file cut short
// there would read as a smaller, or an empty, document.
TEST_F(XmlReader, ANulByteIsRefusedAtItsLineAsAFileThatIsNotWellFormed) {
  const std::string whole = "<?xml version=\"1.0\"?>\n<Root>\n  <A/>\n</Root>\n";
  const size_t places[] = {whole.find("?>") + 2, whole.find("<A/>") + 4, whole.size()};
  const unsigned long lines[] = {1, 3, 5};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i]);
    // SetUp ran only once for the three rounds, so without this the second round would find two
    // boxes.
    PelkClearMessageBoxes();
    const std::string file = dir.Write("nul.xml", std::string(whole).insert(places[i], 1, '\0'));
    CKOVXmlReader reader(file.c_str());
    reader.m_tree.put("kept", "yes");
    CString error;
    ASSERT_FALSE(reader.Read(error));
    EXPECT_EQ(error.str(), "XMLException Error at file \"" + file + "\", line " + std::to_string(lines[i]) +
                               "\n  Message: a NUL byte, which XML does not allow");
    EXPECT_EQ(reader.m_tree.get<std::string>("kept"), "yes");
    ASSERT_EQ(PelkMessageBoxes().size(), 1u);
    EXPECT_EQ(PelkMessageBoxes()[0].text, error.str());
  }
}

TEST_F(XmlReader, AMissingFileReportsLineZero) {
  const std::string file = dir.File("none.xml");
  CKOVXmlReader reader(file.c_str());
  CString error;
  ASSERT_FALSE(reader.Read(error));
  EXPECT_EQ(error.str(), "XMLException Error at file \"" + file + "\", line 0\n  Message: cannot open file");
}

TEST(EmptyTree, IsOneSharedEmptyTree) {
  EXPECT_TRUE(GetEmptyTree().empty());
  EXPECT_EQ(&GetEmptyTree(), &GetEmptyTree());
}
