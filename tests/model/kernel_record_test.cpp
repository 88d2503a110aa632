/*
 * Checks how the kernel records CQRINIsr, CQRINEventFlag, CQRINDev and CQRINExc, and the base they
 * share, are built, reset, copied, written to a property tree and read back. Trees come either
 * from Save or from an XML literal parsed by XmlNode, so key names and value texts are pinned from
 * both directions. The flag passed to Save switches attribute words between number and symbolic
 * text, while the flag passed to Load turns loading into a mere test for use. The helpers at the
 * top cover the base fields, leaving the tests to deal with what differs per class.
 */
#include <gtest/gtest.h>

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/exc.h"
#include "model/kernel/isr.h"
#include "xml_fixture.h"

using boost::property_tree::ptree;
using namespace Kernel;
using namespace Kernel::Vorel;
using model_test::XmlNode;

namespace {

// A property tree keeps its children in insertion order and allows repeated names, so comparing
// this list checks order, missing keys and duplicates at once.
std::vector<std::string> Keys(const ptree& node) {
  std::vector<std::string> keys;
  for (const auto& child : node) keys.push_back(child.first);
  return keys;
}

using Strings = std::vector<std::string>;

// Both host flags start at 1 rather than 0, so a record that was merely zero-filled fails here.
void ExpectBaseDefaults(const CQRINKernelObjBase& record) {
  EXPECT_EQ(record.hostFlagA, 1);
  EXPECT_EQ(record.hostFlagB, 1);
  EXPECT_FALSE(record.externaluse);
  EXPECT_EQ(record.name, "");
  EXPECT_EQ(record.objname, "");
}

// Each value differs from the one ExpectBaseDefaults wants, so a base field that Reset, Load or a
// copy forgets shows up afterwards.
void FillBase(CQRINKernelObjBase& record) {
  record.hostFlagA = 0;
  record.hostFlagB = 7;
  record.externaluse = true;
  record.name = "obj";
  record.objname = "objtext";
}

}  // namespace

// The defaults are not all empty: ids and handler names start with placeholder texts such as
// "ID_ISR" and "isr_func", and imask starts at 1. Load falls back to the same values, so changing
// one here changes what an incomplete document means.
TEST(KernelRecords, DefaultsOfEveryClass) {
  CQRINExc exc;
  ExpectBaseDefaults(exc);
  EXPECT_EQ(exc.no, 0u);
  EXPECT_EQ(exc.atr, 0u);
  EXPECT_EQ(exc.hdr, "");
  EXPECT_EQ(exc.type, "");
  CQRINIsr isr;
  ExpectBaseDefaults(isr);
  EXPECT_EQ(isr.id, "ID_ISR");
  EXPECT_EQ(isr.atr, 0u);
  EXPECT_EQ(isr.exinf, "");
  EXPECT_EQ(isr.intno, 0u);
  EXPECT_EQ(isr.isr, "isr_func");
  EXPECT_EQ(isr.imask, 1u);
  CQRINEventFlag flag;
  ExpectBaseDefaults(flag);
  EXPECT_EQ(flag.id, "ID_FLG");
  EXPECT_EQ(flag.atr, 0u);
  EXPECT_EQ(flag.iflgptn, 0u);
  CQRINDev dev;
  ExpectBaseDefaults(dev);
  EXPECT_EQ(dev.id, "ID_DEV");
  EXPECT_EQ(dev.devhdr, "dev_func");
  EXPECT_EQ(dev.ctrblk, "");
  // The arguments run number, type, handler, while the saved attributes run no, atr, type, hdr.
  // Since atr is not an argument, it stays 0.
  CQRINExc made(3, "Prefetch abort", "pabt_handler");
  ExpectBaseDefaults(made);
  EXPECT_EQ(made.no, 3u);
  EXPECT_EQ(made.type, "Prefetch abort");
  EXPECT_EQ(made.hdr, "pabt_handler");
  EXPECT_EQ(made.atr, 0u);
}

// The records are filled with other values first, because a Reset that did nothing would pass on a
// fresh object. Base fields and the class's own fields are both checked, so an override has to
// restore the base part too.
TEST(KernelRecords, ResetRestoresTheDefaults) {
  CQRINIsr isr;
  FillBase(isr);
  isr.id = "ID_ISR_TIM0";
  isr.atr = 3;
  isr.exinf = "x";
  isr.intno = 9;
  isr.isr = "f";
  isr.imask = 5;
  isr.Reset();
  ExpectBaseDefaults(isr);
  EXPECT_EQ(isr.id, "ID_ISR");
  EXPECT_EQ(isr.isr, "isr_func");
  EXPECT_EQ(isr.imask, 1u);
  EXPECT_EQ(isr.intno, 0u);
  CQRINEventFlag flag;
  FillBase(flag);
  flag.id = "F";
  flag.iflgptn = 5;
  flag.Reset();
  ExpectBaseDefaults(flag);
  EXPECT_EQ(flag.id, "ID_FLG");
  EXPECT_EQ(flag.iflgptn, 0u);
  CQRINDev dev;
  FillBase(dev);
  dev.id = "D";
  dev.devhdr = "h";
  dev.ctrblk = "c";
  dev.Reset();
  ExpectBaseDefaults(dev);
  EXPECT_EQ(dev.id, "ID_DEV");
  EXPECT_EQ(dev.devhdr, "dev_func");
  EXPECT_EQ(dev.ctrblk, "");
  CQRINExc exc(2, "SVC", "svc");
  // Reset returns to the state of the default constructor, not to the arguments given here: no
  // goes from 2 to 0 and type from "SVC" to empty.
  FillBase(exc);
  exc.Reset();
  ExpectBaseDefaults(exc);
  EXPECT_EQ(exc.no, 0u);
  EXPECT_EQ(exc.type, "");
}

// Pins the layout of the written XML. The id joins the base fields under "<xmlattr>", the key
// Boost uses for attributes, and the remaining fields become child elements with the attribute
// word last. Empty texts are still written as keys.
TEST(KernelRecords, DefaultIsrSavesItsKeysInOrder) {
  ptree node;
  CQRINIsr().Save(node, false);
  EXPECT_EQ(Keys(node),
            (Strings{"<xmlattr>", "CFG_ISRINTNO", "CFG_ISR", "CFG_ISREXINF", "CFG_ISRIMASK", "CFG_ISRATR"}));
  EXPECT_EQ(Keys(node.get_child("<xmlattr>")), (Strings{"name", "externaluse", "objname", "CFG_ISRID"}));
  EXPECT_EQ(node.get<std::string>("<xmlattr>.name"), "");
  EXPECT_EQ(node.get<std::string>("<xmlattr>.externaluse"), "false");
  EXPECT_EQ(node.get<std::string>("<xmlattr>.objname"), "");
  EXPECT_EQ(node.get<std::string>("<xmlattr>.CFG_ISRID"), "ID_ISR");
  EXPECT_EQ(node.get<std::string>("CFG_ISRINTNO"), "0");
  EXPECT_EQ(node.get<std::string>("CFG_ISR"), "isr_func");
  EXPECT_EQ(node.get<std::string>("CFG_ISREXINF"), "");
  EXPECT_EQ(node.get<std::string>("CFG_ISRIMASK"), "1");
  EXPECT_EQ(node.get<std::string>("CFG_ISRATR"), "0");
}

// The layouts differ by class. CQRINExc puts all its fields into attributes and has no child
// elements, whereas the event flag and the device keep just their id there. The event flag also
// writes its attribute word before the pattern, unlike the Isr, which writes it last.
TEST(KernelRecords, SavedKeysOfTheOtherClasses) {
  ptree exc;
  CQRINExc(4, "Data abort", "dabt").Save(exc, false);
  EXPECT_EQ(Keys(exc), (Strings{"<xmlattr>"}));
  EXPECT_EQ(Keys(exc.get_child("<xmlattr>")),
            (Strings{"name", "externaluse", "objname", "no", "atr", "type", "hdr"}));
  EXPECT_EQ(exc.get<std::string>("<xmlattr>.no"), "4");
  EXPECT_EQ(exc.get<std::string>("<xmlattr>.type"), "Data abort");
  EXPECT_EQ(exc.get<std::string>("<xmlattr>.hdr"), "dabt");
  ptree flag;
  CQRINEventFlag().Save(flag, false);
  EXPECT_EQ(Keys(flag), (Strings{"<xmlattr>", "CFG_FLGATR", "CFG_IFLGPTN"}));
  EXPECT_EQ(Keys(flag.get_child("<xmlattr>")), (Strings{"name", "externaluse", "objname", "CFG_FLGID"}));
  EXPECT_EQ(flag.get<std::string>("<xmlattr>.CFG_FLGID"), "ID_FLG");
  EXPECT_EQ(flag.get<std::string>("CFG_IFLGPTN"), "0x0");
  ptree dev;
  // A device writes no attribute word, so asking for symbolic output leaves the id and the handler
  // name as they are.
  CQRINDev().Save(dev, true);
  EXPECT_EQ(Keys(dev), (Strings{"<xmlattr>", "CFG_CTRBLK", "CFG_DEVHDR"}));
  EXPECT_EQ(dev.get<std::string>("<xmlattr>.CFG_DEVID"), "ID_DEV");
  EXPECT_EQ(dev.get<std::string>("CFG_DEVHDR"), "dev_func");
}

// Save has to replace the value under an existing key; appending would leave two CFG_ISRINTNO
// entries. The second call also changes the number from 0 to 40 and the attribute from "0" to
// "TA_HLNG", which proves that the later values win.
TEST(KernelRecords, SavingTwiceKeepsOneEntryPerKey) {
  CQRINIsr isr;
  ptree node;
  isr.Save(node, false);
  isr.intno = 40;
  isr.Save(node, true);
  EXPECT_EQ(node.count("CFG_ISRINTNO"), 1u);
  EXPECT_EQ(node.get_child("<xmlattr>").count("CFG_ISRID"), 1u);
  EXPECT_EQ(node.get<std::string>("CFG_ISRINTNO"), "40");
  EXPECT_EQ(node.get<std::string>("CFG_ISRATR"), "TA_HLNG");
}

TEST(KernelRecords, SymbolicAttributeTexts) {
  // For the Isr, bit 0 selects TA_ASM instead of TA_HLNG, 0x40 adds TA_FPU and 0x80 adds TA_VPU.
  // For the event flag, bit 0 selects TA_TPRI over TA_TFIFO, bit 1 TA_WMUL over TA_WSGL, and bit 2
  // adds TA_CLR. So 7 gives "TA_TPRI | TA_WMUL | TA_CLR" for the flag but plain "TA_ASM" for the
  // Isr. Unlisted bits such as 0x100 vanish from the text, and a flag text without TA_CLR keeps
  // its trailing space.
  struct Case {
    uint32_t atr;
    const char* isr;
    const char* flag;
  } cases[] = {
      {0, "TA_HLNG", "TA_TFIFO | TA_WSGL "},
      {1, "TA_ASM", "TA_TPRI | TA_WSGL "},
      {0x41, "TA_ASM | TA_FPU", "TA_TPRI | TA_WSGL "},
      {0xC0, "TA_HLNG | TA_FPU | TA_VPU", "TA_TFIFO | TA_WSGL "},
      {4, "TA_HLNG", "TA_TFIFO | TA_WSGL | TA_CLR"},
      {7, "TA_ASM", "TA_TPRI | TA_WMUL | TA_CLR"},
      {0x100, "TA_HLNG", "TA_TFIFO | TA_WSGL "},
  };
  for (const Case& c : cases) {
    CQRINIsr isr;
    isr.atr = c.atr;
    ptree isrNode;
    isr.Save(isrNode, true);
    EXPECT_EQ(isrNode.get<std::string>("CFG_ISRATR"), c.isr) << c.atr;
    CQRINEventFlag flag;
    flag.atr = c.atr;
    ptree flagNode;
    flag.Save(flagNode, true);
    EXPECT_EQ(flagNode.get<std::string>("CFG_FLGATR"), c.flag) << c.atr;
    // Without symbolic the number is written, and a symbolic text loads 0.
    ptree numeric;
    flag.Save(numeric, false);
    EXPECT_EQ(numeric.get<std::string>("CFG_FLGATR"), std::to_string(c.atr));
    CQRINEventFlag reloaded;
    // Starting from 9 shows that the 0 is stored by Load and is not left over from construction.
    // Symbolic output is therefore one-way: reading it back loses the attribute bits.
    reloaded.atr = 9;
    reloaded.Load(flagNode, false);
    EXPECT_EQ(reloaded.atr, 0u);
    CQRINIsr isrReloaded;
    isrReloaded.Load(isrNode, false);
    EXPECT_EQ(isrReloaded.atr, 0u);
  }
}

// The interrupt number has no hex form here: "0x20" ends as 0, not 32, although the event flag's
// pattern does accept such text. CFG_ISRIMASK is absent, so imask takes its default of 1, and 65
// is read as a plain decimal number.
TEST(KernelRecords, IsrLoadsDecimalNumbersOnly) {
  XmlNode doc(R"(<Isr CFG_ISRID="ID_ISR_TIM0" name="n" externaluse="1" objname="o">
      <CFG_ISRINTNO>0x20</CFG_ISRINTNO><CFG_ISR>tim_isr</CFG_ISR><CFG_ISREXINF>3</CFG_ISREXINF>
      <CFG_ISRATR>65</CFG_ISRATR></Isr>)");
  CQRINIsr isr;
  EXPECT_TRUE(isr.Load(doc.element(), false));
  EXPECT_EQ(isr.id, "ID_ISR_TIM0");
  EXPECT_EQ(isr.name, "n");
  EXPECT_TRUE(isr.externaluse);
  EXPECT_EQ(isr.objname, "o");
  EXPECT_EQ(isr.intno, 0u);
  EXPECT_EQ(isr.isr, "tim_isr");
  EXPECT_EQ(isr.exinf, "3");
  EXPECT_EQ(isr.imask, 1u);
  EXPECT_EQ(isr.atr, 65u);
  // Blanks around a number are accepted, so " 32 " gives 32. Unreadable text gives the field's
  // default, which for imask is 1 and not 0.
  XmlNode decimal("<Isr><CFG_ISRINTNO> 32 </CFG_ISRINTNO><CFG_ISRIMASK>x</CFG_ISRIMASK></Isr>");
  isr.Load(decimal.element(), false);
  EXPECT_EQ(isr.intno, 32u);
  EXPECT_EQ(isr.imask, 1u);
}

// Load does not merge into what the record held: a key missing from the node puts its field back
// to the default. The tree here lacks even "<xmlattr>", so the attribute lookups must cope with a
// missing parent node as well.
TEST(KernelRecords, LoadingAnEmptyNodeRestoresTheDefaults) {
  const ptree empty;
  CQRINIsr isr;
  FillBase(isr);
  isr.id = "X";
  isr.isr = "f";
  isr.imask = 9;
  isr.Load(empty, false);
  EXPECT_FALSE(isr.externaluse);
  EXPECT_EQ(isr.name, "");
  EXPECT_EQ(isr.id, "ID_ISR");
  EXPECT_EQ(isr.isr, "isr_func");
  EXPECT_EQ(isr.imask, 1u);
  CQRINEventFlag flag;
  flag.id = "X";
  flag.iflgptn = 3;
  flag.atr = 2;
  flag.Load(empty, false);
  EXPECT_EQ(flag.id, "ID_FLG");
  EXPECT_EQ(flag.iflgptn, 0u);
  EXPECT_EQ(flag.atr, 0u);
  CQRINDev dev;
  dev.id = "X";
  dev.devhdr = "h";
  dev.ctrblk = "c";
  dev.Load(empty, false);
  EXPECT_EQ(dev.id, "ID_DEV");
  EXPECT_EQ(dev.devhdr, "dev_func");
  EXPECT_EQ(dev.ctrblk, "");
  CQRINExc exc(1, "Undefined instruction", "h");
  exc.Load(empty, false);
  EXPECT_EQ(exc.no, 0u);
  EXPECT_EQ(exc.type, "");
  EXPECT_EQ(exc.hdr, "");
}

TEST(KernelRecords, EventFlagPatternTexts) {
  // Hex is read after a lower-case "0x" only. "0X10" is taken as decimal and stops at the X,
  // leaving 0, and "12abc" keeps its leading 12.
  struct Case {
    const char* text;
    uint32_t pattern;
  } cases[] = {{"0x10", 16}, {"16", 16}, {"0X10", 0}, {"0x", 0}, {"12abc", 12}, {"abc", 0}, {"0xFF", 255}};
  for (const Case& c : cases) {
    XmlNode doc(std::string("<EventFlag><CFG_IFLGPTN>") + c.text + "</CFG_IFLGPTN></EventFlag>");
    CQRINEventFlag flag;
    // No case expects 77, so a Load that left the field alone would fail.
    flag.iflgptn = 77;
    flag.Load(doc.element(), false);
    EXPECT_EQ(flag.iflgptn, c.pattern) << c.text;
  }
  CQRINEventFlag flag;
  flag.iflgptn = 16;
  ptree node;
  // The pattern is written in hex even when symbolic is false, with lower-case digits and the "0x"
  // prefix that Load recognises.
  flag.Save(node, false);
  EXPECT_EQ(node.get<std::string>("CFG_IFLGPTN"), "0x10");
  // This value has its top bit set and exceeds INT32_MAX, so it survives the round trip only if
  // both directions work on unsigned numbers.
  flag.iflgptn = 0xABCDEF01;
  flag.Save(node, false);
  EXPECT_EQ(node.get<std::string>("CFG_IFLGPTN"), "0xabcdef01");
  CQRINEventFlag back;
  back.Load(node, false);
  EXPECT_EQ(back.iflgptn, 0xABCDEF01u);
}

// The match is exact and case-sensitive: "true" and "1" give true, while other texts, "TRUE" and
// "2" among them, give false instead of raising an error.
TEST(KernelRecords, BooleansLoadFromTheFourWords) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"true", true}, {"1", true},     {"false", false}, {"0", false},
               {"yes", false}, {"TRUE", false}, {"2", false}};
  for (const Case& c : cases) {
    XmlNode doc(std::string("<Dev externaluse=\"") + c.text + "\"/>");
    CQRINDev dev;
    // Starting from the opposite value makes Load write the field in each case; unknown words must
    // clear a true flag, not keep it.
    dev.externaluse = !c.value;
    dev.Load(doc.element(), false);
    EXPECT_EQ(dev.externaluse, c.value) << c.text;
  }
}

// With true as second argument, Load answers whether net_use, devuse and system_use are all zero.
// The test is for non-zero, not for positive, so -1 counts as used. A missing or unreadable count
// such as "many" is taken as 0.
TEST(KernelRecords, CheckOnlyLoadChangesNothingAndAnswersIsUnused) {
  struct Case {
    const char* children;
    bool unused;
  } cases[] = {{"", true},
               {"<net_use>0</net_use><devuse>0</devuse><system_use>0</system_use>", true},
               {"<devuse>2</devuse>", false},
               {"<net_use>-1</net_use>", false},
               {"<system_use>1</system_use>", false},
               {"<devuse>many</devuse>", true}};
  for (const Case& c : cases) {
    XmlNode doc(std::string("<Isr CFG_ISRID=\"ID_X\" name=\"n\">") + c.children + "</Isr>");
    CQRINIsr isr;
    // The value 5 reveals a Reset hidden in the check, while ID_X and "n" in the document reveal a
    // real load. Neither may reach the record.
    isr.intno = 5;
    EXPECT_EQ(isr.Load(doc.element(), true), c.unused) << c.children;
    EXPECT_EQ(isr.IsUnused(doc.element()), c.unused) << c.children;
    EXPECT_EQ(isr.id, "ID_ISR");
    EXPECT_EQ(isr.name, "");
    EXPECT_EQ(isr.intno, 5u);
    CQRINDev dev;
    EXPECT_EQ(dev.Load(doc.element(), true), c.unused) << c.children;
    CQRINEventFlag flag;
    EXPECT_EQ(flag.Load(doc.element(), true), c.unused) << c.children;
    CQRINExc exc;
    EXPECT_EQ(exc.Load(doc.element(), true), c.unused) << c.children;
  }
  // The base alone answers true.
  XmlNode used("<X><devuse>2</devuse></X>");
  // IsUnused on the same base object does look at the counts and answers false for devuse 2, so
  // the two calls agree for the four record classes but not for the base.
  CQRINKernelObjBase base;
  EXPECT_TRUE(base.Load(used.element(), true));
  EXPECT_FALSE(base.IsUnused(used.element()));
}

// Comparing whole trees covers keys, order and values together. The attribute stays a number in
// both modes, which is why 5 can be read back even from a tree saved as symbolic.
TEST(KernelRecords, ExceptionIgnoresSymbolic) {
  CQRINExc exc(2, "SVC", "svc_handler");
  exc.atr = 5;
  ptree plain, symbolic;
  exc.Save(plain, false);
  exc.Save(symbolic, true);
  EXPECT_EQ(plain, symbolic);
  CQRINExc back;
  back.Load(plain, false);
  EXPECT_EQ(back.no, 2u);
  EXPECT_EQ(back.atr, 5u);
  EXPECT_EQ(back.type, "SVC");
  EXPECT_EQ(back.hdr, "svc_handler");
}

// A field added to a record has to be carried by copy construction and assignment as well,
// including the base fields and host flags that Save does not write.
TEST(KernelRecords, CopiesTakeEveryFieldOrOnlyTheBase) {
  CQRINIsr source;
  FillBase(source);
  source.id = "ID_ISR_UART0";
  source.atr = 1;
  source.exinf = "e";
  source.intno = 59;
  source.isr = "uart_isr";
  source.imask = 4;
  CQRINIsr copied(source);
  EXPECT_EQ(copied.hostFlagA, 0);
  EXPECT_EQ(copied.hostFlagB, 7);
  EXPECT_TRUE(copied.externaluse);
  EXPECT_EQ(copied.objname, "objtext");
  EXPECT_EQ(copied.id, "ID_ISR_UART0");
  EXPECT_EQ(copied.intno, 59u);
  EXPECT_EQ(copied.imask, 4u);
  CQRINIsr assigned;
  assigned = source;
  EXPECT_EQ(assigned.isr, "uart_isr");
  EXPECT_EQ(assigned.exinf, "e");
  CQRINIsr baseOnly;
  // Seen as a base reference, the source hands over its base fields alone: name becomes "obj",
  // while id and intno keep the target's own defaults.
  baseOnly.Copy(static_cast<const CQRINKernelObjBase&>(source));
  EXPECT_EQ(baseOnly.name, "obj");
  EXPECT_EQ(baseOnly.hostFlagB, 7);
  EXPECT_EQ(baseOnly.id, "ID_ISR");
  EXPECT_EQ(baseOnly.intno, 0u);

  CQRINEventFlag flag;
  FillBase(flag);
  flag.iflgptn = 3;
  flag.atr = 2;
  CQRINEventFlag flagCopy(flag);
  EXPECT_EQ(flagCopy.iflgptn, 3u);
  EXPECT_EQ(flagCopy.atr, 2u);
  EXPECT_EQ(flagCopy.name, "obj");
  CQRINDev dev;
  FillBase(dev);
  dev.ctrblk = "blk";
  CQRINDev devCopy(dev);
  EXPECT_EQ(devCopy.ctrblk, "blk");
  EXPECT_TRUE(devCopy.externaluse);
  CQRINExc exc(1, "Undefined instruction", "und");
  FillBase(exc);
  CQRINExc excCopy(exc);
  EXPECT_EQ(excCopy.hdr, "und");
  EXPECT_EQ(excCopy.objname, "objtext");
}

// Calls through the base reference must reach the overrides. If Reset were not virtual, id would
// still be "X"; if Save were not, CFG_DEVID would be missing and get would throw.
TEST(KernelRecords, VirtualOperationsReachTheDerivedRecord) {
  CQRINDev dev;
  CQRINKernelObjBase& record = dev;
  dev.id = "X";
  record.Reset();
  EXPECT_EQ(dev.id, "ID_DEV");
  ptree node;
  record.Save(node, false);
  EXPECT_EQ(node.get<std::string>("<xmlattr>.CFG_DEVID"), "ID_DEV");
}
