/*
 * Turns the argument list into one run of a plug-in library and an exit status. RunCommandLine
 * parses options, then verbs, with each mistake there ending as status 2 before the library is
 * loaded; it next fills the start record from options, defaults file and tree folder, loads and
 * starts the plug-in, and hands the verbs to a Session. VerbTable ties the stages together:
 * parsing takes from it the words a verb accepts, help its text, and the Session the member
 * function to call. The Session carries the last start result from verb to verb, because opening
 * another project restarts the plug-in.
 */
#include "host/cli.h"

#include <boost/property_tree/xml_parser.hpp>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <sstream>

#include "host/plugin_host.h"
#include "testing/user_driver.h"
#include "win/file_replace.h"
#include "win/module.h"
#include "win/untrusted_input.h"

namespace pelkhost {

namespace {

// Ends where the verb list begins: HelpText puts VerbsHelp between this part and kHelpTail, so a
// verb added to the table shows up in the help without a change here.
const char* const kHelpHead =
    R"HELP(usage: pelk-host --plugin PATH [options] VERB...

Loads a CPU plug-in library the way the host configurator does, starts it and
runs the verbs in the order given, then finishes it.

Options:
  --plugin PATH         the plug-in library (.so) to load (required)
  --description PATH    its plug-in description file; may begin with a path
                        macro such as $(PELK_CFG_VRL)
                        (default: CONFIG/Vorel/NAME.xml, NAME being the
                        library's file name without ".so")
  --root DIR            the host's root folder, "$(PELK_ROOT)"
                        (default: the ready tree this pelk-host belongs to,
                        the folder above its bin/)
  --config DIR          the host's configuration folder, "$(PELK_CFG)"
                        (default: ROOT/cfg)
  --vendor V, --chip C, --target T
                        the chip names given at start ("-" as target means
                        no target). Defaults come from CONFIG/Vorel/NAME.host,
                        lines "vendor=...", "chip=...", "target=..."; without
                        that file they are empty.
  --language N          the host's language id (default 1041; another
                        language loads NAME.N.so beside the plug-in when
                        there is one)
  --param KEY=VALUE     a key the host answers to QRINP_MSG_GET_PARAM; a
                        decimal or 0x-hexadecimal VALUE is an integer, any
                        other a text (at most 254 characters are handed
                        out). May be repeated.
  --periph NAME:PERIPHERAL=VALUE
                        an answer to QRINP_MSG_GET_PERIPH: a count query
                        gets VALUE written, a presence query answers VALUE.
                        May be repeated.
  --help                this text

Verbs (each runs once, in the order given):
)HELP";

const char* const kHelpTail =
    R"HELP(
Projects: new, open and open-with-chip each open a project. Before each of
them after the first, the plug-in is finished and started again with the same
options, as the host configurator does for another project: only the pages of
the project last opened exist, and none of an earlier one is applied. When one
of them fails, the run ends there: the verbs after it do not run, pelk-host
names the verb that ended the run on standard error, and the exit status is 1.

Output: message boxes go to standard error; log lines reach standard output
through the plug-in's own console copy. All texts are UTF-8.

Exit status: 0 success; 1 a verb failed (as said above, or the start
answered -1 before a verb that needs a plug-in object); 2 a usage error or a
plug-in that cannot be loaded.
)HELP";

// The options as typed. The optional members tell "not given" from "given as empty": --chip ""
// stays empty, while a missing --chip is looked up in the defaults file. The verbs are still plain
// words here; ParseVerbs gives them their meaning.
struct Options {
  std::string plugin;
  std::optional<std::string> description;
  std::optional<std::string> root;
  std::optional<std::string> config;
  std::optional<std::string> vendor;
  std::optional<std::string> chip;
  std::optional<std::string> target;
  uint16_t language = 1041;
  std::vector<std::string> params;
  std::vector<std::string> periphs;
  std::vector<std::string> verbs;
  bool help = false;
};

// Thrown by the two parsers and caught in RunCommandLine, which prints the message and answers 2.
// It does not derive from std::exception, so a handler for that type would let it through.
struct UsageError {
  std::string message;
};

// The base of the default description and defaults file names: "lib/TZ2100.so" gives "TZ2100", and
// a name without ".so" is kept whole.
std::string PluginName(const std::string& path) {
  std::string name =
      path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  // The size must exceed 3, so a file called just ".so" keeps its name instead of becoming empty.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) name.resize(name.size() - 3);
  return name;
}

// "key=value" lines; blank lines and lines starting with "#" are skipped.
std::map<std::string, std::string> ReadDefaultsFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::string content;
  // A folder or fifo reads as no defaults, and so does a file holding a NUL
  // byte, which would cut a name short where it is handed on.
  if (!PelkReadRegularFile(path.c_str(), content) || content.find('\0') != std::string::npos) return values;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CRLF file on the line, where it would become part of
    // the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The first "=" splits the line, so "chip=a=b" gives "chip" the value "a=b". Blanks around key
    // and value are kept, and a later line with the same key replaces the earlier one.
    values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// Writes language only on success, so the caller's default survives a refused text.
bool ParseLanguage(const std::string& text, uint16_t& language) {
  // strtol sets errno on overflow but does not reset it on success; a value left by an earlier
  // call would refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // An empty text needs its own test: strtol then leaves end at the terminator, which looks like a
  // number read to its end. "1041x" stops at the "x" and is refused, and 65536 falls to the range
  // check.
  if (text.empty() || *end != '\0' || errno != 0 || v < 0 || v > 0xFFFF) return false;
  language = static_cast<uint16_t>(v);
  return true;
}

// Sorts the words into options and verbs in one pass; the two may be mixed freely. For an option
// given twice the last one counts, except --param and --periph, which collect. Throws UsageError
// at the first mistake.
Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  size_t i = 0;
  // Moves i onto the value, and the loop's own step then passes it. The value is taken whatever it
  // looks like: "--chip --help" sets the chip to "--help" and shows no help.
  auto value = [&](const std::string& name) -> std::string {
    if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--plugin") {
      options.plugin = value(a);
    } else if (a == "--description") {
      options.description = value(a);
    } else if (a == "--root") {
      options.root = value(a);
    } else if (a == "--config") {
      options.config = value(a);
    } else if (a == "--vendor") {
      options.vendor = value(a);
    } else if (a == "--chip") {
      options.chip = value(a);
    } else if (a == "--target") {
      options.target = value(a);
    } else if (a == "--language") {
      if (!ParseLanguage(value(a), options.language)) throw UsageError{"--language needs a number 0..65535"};
    } else if (a == "--param") {
      options.params.push_back(value(a));
    } else if (a == "--periph") {
      // A word with a single dash, or "--" alone, is not refused here but goes on as a verb word.
      // The lone "-" for --target never gets this far, since value() has already taken it.
      options.periphs.push_back(value(a));
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      throw UsageError{"unknown option " + a};
    } else {
      options.verbs.push_back(a);
    }
  }
  return options;
}

// ".pkx" of "dir/p.pkx"; empty when the file name has no extension.
std::string ExtensionSuffix(const std::string& path) {
  // The dot is searched in the file name only, so "a.b/project" has no extension. A leading dot
  // (".pkx") or a final one ("p.") does not count either, and "a.b.pkx" gives ".pkx".
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::string();
  return name.substr(dot);
}

// The size test must come first: for a text shorter than end the subtraction would wrap round and
// compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The end of a generation result line that reports a failure.
const char* const kFailureWord = " :失敗";

// As ParseLanguage, for page numbers and indexes. strtoul accepts a minus sign and answers the
// negated value as a large number instead of failing, hence the look at the first character. The
// upper bound matters where unsigned long is wider than unsigned.
bool ParseUnsigned(const std::string& text, unsigned& value) {
  errno = 0;
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0 || v > 0xFFFFFFFFul) return false;
  value = static_cast<unsigned>(v);
  return true;
}

// One verb with its arguments, checked before anything is loaded.
struct VerbSpec;

// spec points into the static table of VerbTable, which lives until the process ends, so verbs can
// be copied freely. ParseVerbs sets it for every verb it answers, and Session follows it without a
// null check.
struct Verb {
  const VerbSpec* spec = nullptr;
  std::string name;
  std::optional<std::string> first;  // PROJECT, DIR or KEY
  unsigned number = 0;               // N or INDEX
  bool text = false;                 // query type
};

class Session;

// The words a verb takes after its name.
enum class VerbArguments { kNone, kOptionalProject, kProject, kFolder, kPage, kQuery };

// One verb: its name, what --help shows, the words it takes, whether it needs
// a plug-in object, whether it opens a project (new, open, open-with-chip),
// and the session operation that runs it.
struct VerbSpec {
  const char* name;
  const char* usage;
  const char* help;  // lines joined by "\n"
  VerbArguments arguments;
  bool needsPlugin;
  bool opensProject;
  // Points to a private member of Session, which is why VerbTable is a friend there.
  int (Session::*run)(const Verb&);
};

// Runs parsed verbs against one started host. Each operation prints its answer to out and returns
// 0 or 1, which Run folds into the exit status.
class Session {
 public:
  // Keeps references only: the host and both streams must outlive the session.
  Session(PluginHost& host, std::ostream& out, std::ostream& err) : m_host(host), m_out(out), m_err(err) {}

  // Runs the verbs in order; answers the exit status. A project verb that
  // fails ends the run: what follows would act on a project that is not
  // there, and a save would replace the user's file with it.
  int Run(const std::vector<Verb>& verbs, int startResult) {
    m_startResult = startResult;
    // The highest result wins, so a failed "check" followed by a good "save" still ends with 1.
    int status = 0;
    bool projectOpened = false;
    for (size_t k = 0; k < verbs.size(); ++k) {
      const Verb& verb = verbs[k];
      // Each project adds a whole set of pages to the plug-in object, and a
      // page of the earlier set would write its values into the later
      // project: another project gets a plug-in started afresh.
      if (verb.spec->opensProject && projectOpened) m_startResult = m_host.Restart();
      int result = 0;
      // Without a plug-in object the verb fails but the loop goes on, unless the verb opens a
      // project; "info", which needs no object, can still run after it.
      if (verb.spec->needsPlugin && !HasPlugin()) {
        m_err << "pelk-host: " << verb.name << ": the plug-in answered -1 to its start\n";
        result = 1;
      } else {
        result = (this->*verb.spec->run)(verb);
      }
      status = std::max(status, result);
      // Other verbs may fail without ending the run; only their result is kept.
      if (!verb.spec->opensProject) continue;
      projectOpened = true;
      if (result != 0) {
        if (k + 1 < verbs.size())
          m_err << "pelk-host: the run ends at the failed " << Named(verb)
                << "; the verbs after it do not run\n";
        break;
      }
    }
    return status;
  }

 private:
  friend const std::vector<VerbSpec>& VerbTable();

  // Tests for -1 alone; any other start result counts as a plug-in object being there.
  bool HasPlugin() const { return m_startResult != -1; }

  // The verb as given: its name and its project, if any.
  static std::string Named(const Verb& verb) {
    return verb.first ? verb.name + " \"" + *verb.first + "\"" : verb.name;
  }

  int New(const Verb&) {
    // A new project starts without the kernel objects of an earlier one.
    m_host.Objects().Clear();
    return Expect("new", m_host.Api().NewProject(0), 0);
  }

  // Without PROJECT the plug-in gets a null pointer and the host's objects are dropped. With one,
  // the host's part is read first, and either side failing makes the verb fail.
  int Open(const Verb& verb) {
    bool read = true;
    if (verb.first) {
      read = ReadHostPart("open", *verb.first);
    } else {
      m_host.Objects().Clear();
    }
    const int result =
        Expect("open", m_host.Api().OpenProject(verb.first ? verb.first->c_str() : nullptr), 0);
    // The plug-in's answer is printed in either case, but a good one cannot hide that the host
    // failed to read the file.
    return read ? result : 1;
  }

  // Dereferences the project without a test, relying on kProject in the table: ParseVerbs refuses
  // the verb when the word is missing.
  int OpenWithChip(const Verb& verb) {
    const bool read = ReadHostPart("open-with-chip", *verb.first);
    const int result = Expect("open-with-chip", m_host.Api().OpenProjectWithChip(verb.first->c_str()), 0);
    return read ? result : 1;
  }

  int Check(const Verb&) {
    const bool ok = m_host.Api().Check();
    m_out << "check: " << (ok ? "passed" : "failed") << "\n";
    return ok ? 0 : 1;
  }

  int Objects(const Verb&) {
    for (const std::string& line : m_host.Objects().Describe()) m_out << line << "\n";
    return 0;
  }

  // The plug-in's answer is output, not a verdict: the verb succeeds whatever it is. The same goes
  // for Apply.
  int Show(const Verb& verb) {
    m_out << "show " << verb.number << ": " << m_host.Command(QRINP_CMD_SHOW_FORM, verb.number, nullptr)
          << "\n";
    return 0;
  }

  int Apply(const Verb&) {
    m_out << "apply: " << m_host.Command(QRINP_CMD_APPLY_FORM, 0, nullptr) << "\n";
    return 0;
  }

  // Turns an entry function's answer into a verb result. The wanted value is a parameter because
  // the functions differ: opening a project succeeds with 0, saving with 1.
  int Expect(const char* verb, int answer, int wanted) {
    m_out << verb << ": " << answer << "\n";
    return answer == wanted ? 0 : 1;
  }

  int Info(const Verb&) {
    // The table lets this verb run without a plug-in object, so it makes the test itself before
    // calling into the plug-in.
    if (!HasPlugin()) {
      m_out << "the plug-in answered -1 to its start: it has no plug-in object\n";
      return 0;
    }
    // Zeroed first, so a field the plug-in does not fill is a null pointer, which the lambda below
    // prints as an empty text.
    QRINpPluginInfo info{};
    m_host.Api().GetPluginInfo(&info);
    auto text = [](const char* t) { return t ? t : ""; };
    m_out << "displayName: " << text(info.displayName) << "\n"
          << "productName: " << text(info.productName) << "\n"
          << "fileVersion: " << text(info.fileVersion) << "\n"
          << "fileDescription: " << text(info.fileDescription) << "\n"
          << "legalCopyright: " << text(info.legalCopyright) << "\n"
          << "identifier: " << text(info.identifier) << "\n";
    return 0;
  }

  // The host's own part comes back before the plug-in reads the file, so that
  // the exception handlers it holds can be asked for while the pages load.
  // False, said on standard error, when the project cannot be read; the
  // plug-in is still asked to open it and reports it in its own way.
  bool ReadHostPart(const char* verb, const std::string& project) {
    boost::property_tree::ptree tree;
    bool read = false;
    try {
      // Only a regular file that the readers accept is parsed.
      std::string content;
      if (PelkReadRegularFile(project.c_str(), content) &&
          PelkXmlContentAccepted(content, PelkXmlParser::kPropertyTree, nullptr)) {
        std::istringstream stream(content);
        // Blanks around texts are trimmed because SaveProject indents the tree anew. Kept as text,
        // the old indentation would come back with every open and save and add to the new one.
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        // Set only after the parse returned: an exception leaves it false, and the tree is then
        // not used.
        read = true;
      }
    } catch (const std::exception&) {
    }
    if (!read) {
      // The reason follows in the plug-in's own report of the same file.
      m_host.Objects().Clear();
      m_err << "pelk-host: " << verb << ": cannot read the project \"" << project << "\"\n";
      return false;
    }
    // LoadFrom takes the host's part out of this tree, which is a local copy; the plug-in reads
    // the file itself afterwards.
    m_host.Objects().LoadFrom(tree);
    return true;
  }

  // Running out of memory, or a writer's own failure, fails the save: the
  // temporary file goes with the replacement and the project stays as it was.
  int Save(const Verb& verb) {
    const std::string& project = *verb.first;
    try {
      // A refusal that SaveProject handles itself has already been reported and comes back as 1;
      // the handlers below see only exceptions.
      return SaveProject(project);
    } catch (const std::bad_alloc&) {
      // This handler has to stand before the one for std::exception, from which bad_alloc derives
      // and which would otherwise take it.
      m_err << "pelk-host: cannot write \"" << project << "\": out of memory; \"" << project
            << "\" is unchanged\n";
    } catch (const std::exception& e) {
      m_err << "pelk-host: cannot write \"" << project << "\": " << e.what() << "; \"" << project
            << "\" is unchanged\n";
    }
    return 1;
  }

  // Builds the host's part in memory, writes it to the temporary file, lets the plug-in add its
  // part and only then commits. Each early return leaves before Commit, so the project keeps its
  // old content.
  int SaveProject(const std::string& project) {
    // The page on display writes its controls back first, as a host does.
    m_host.Command(QRINP_CMD_APPLY_FORM, 0, nullptr);
    boost::property_tree::ptree tree;
    m_host.Objects().SaveTo(tree);
    // The whole text is made before the temporary file is begun, so an error in the writer comes
    // up before any file is touched.
    std::ostringstream xml;
    boost::property_tree::write_xml(xml, tree,
                                    boost::property_tree::xml_writer_make_settings<std::string>(' ', 2));
    const std::string bytes = xml.str();
    // The project changes once, when both parts are complete: the host's part
    // goes to a temporary file beside it with the project's extension (the
    // plug-in chooses its flavour by it), the plug-in adds its part there, and
    // only a file the plug-in saved replaces the project.
    PelkFileReplacement replacement(project, ExtensionSuffix(project));
    std::string error;
    // Write is tried only when Begin succeeded, and either failure leaves its reason in error.
    if (!replacement.Begin(error) || !replacement.Write(bytes.data(), bytes.size(), error)) {
      m_err << "pelk-host: cannot write \"" << project << "\": " << error << "\n";
      return 1;
    }
    // The host's part must already be in the file at this point, since the plug-in adds to what it
    // finds there. Here 1 means success, unlike the verbs that open a project.
    if (Expect("save", m_host.Api().SaveProject(replacement.TemporaryPath().c_str()), 1) != 0) {
      m_err << "pelk-host: the plug-in did not save; \"" << project << "\" is unchanged\n";
      return 1;
    }
    if (!replacement.Commit(error)) {
      m_err << "pelk-host: cannot write \"" << project << "\": " << error << "\n";
      return 1;
    }
    return 0;
  }

  int Generate(const Verb& verb) {
    const std::string& dir = *verb.first;
    // Values typed into the page on display must reach the plug-in before it generates from them.
    m_host.Command(QRINP_CMD_APPLY_FORM, 0, nullptr);
    // Marks where this generation's messages begin. Taken after the apply command, it keeps errors
    // logged by that command or by earlier verbs from counting as a failed generation.
    const size_t first = m_host.Messages().size();
    const int answer = m_host.Api().Generate(dir.c_str());
    // Every failure the plug-in reports comes with an error record; a
    // generation it refuses outright sends nothing else. A result line is a
    // path, " :" and the result word: only the word counts, since the path
    // may hold any text.
    bool failed = false;
    const auto& messages = m_host.Messages();
    for (size_t k = first; k < messages.size(); ++k) {
      if (messages[k].code != QRINP_MSG_LOG) continue;
      if (messages[k].logKind == QRINP_LOG_ERROR) failed = true;
      // "out/a.c :失敗" fails, while a folder named " :失敗" in the middle of the path does not,
      // because only the end is compared.
      if (messages[k].logKind == QRINP_LOG_RESULT && EndsWith(messages[k].logText, kFailureWord))
        failed = true;
    }
    // The answer is printed for information; the status comes from the log records alone.
    m_out << "generate: " << answer << (failed ? " (with failures)" : "") << "\n";
    return failed ? 1 : 0;
  }

  // Prints what the plug-in answers for one key. The verb succeeds even for a key the plug-in does
  // not know: if it answers 0 and writes nothing, an integer query prints "0 0".
  int Query(const Verb& verb) {
    const std::string& key = *verb.first;
    const unsigned n = verb.number;
    const bool text = verb.text;
    int32_t integer = 0;
    char buffer[256] = {0};
    // The type and the untyped pointer must be chosen together: the plug-in writes through the
    // pointer according to the type, and a text written to the integer would overrun it.
    QRINpParamQuery query{key.c_str(),
                          text ? QRINP_PARAM_STR : QRINP_PARAM_INT,
                          static_cast<int32_t>(n),
                          0,
                          text ? static_cast<void*>(buffer) : static_cast<void*>(&integer),
                          nullptr};
    const int answer = m_host.Command(QRINP_CMD_GET_PARAM, 2, &query);
    // Ends the text even if the plug-in filled the buffer to its last byte, since it is printed up
    // to the first zero.
    buffer[sizeof buffer - 1] = '\0';
    m_out << answer << " ";
    if (text) {
      m_out << buffer;
    } else {
      m_out << integer;
    }
    m_out << "\n";
    return 0;
  }

  int Pages(const Verb&) {
    // Starts at 0, so a plug-in that does not write the count gives "pages: 0" and no lines.
    int32_t count = 0;
    m_host.Command(QRINP_CMD_GET_FORM_COUNT, 0, &count);
    m_out << "pages: " << count << "\n";
    for (int32_t k = 0; k < count; ++k) {
      // A new buffer for each page, so a page that sets no caption does not show the one before
      // it.
      char caption[256] = {0};
      QRINpFormInfo info{nullptr, caption, 0, 0, 0};
      if (!m_host.Command(QRINP_CMD_GET_FORM_INFO, static_cast<unsigned>(k), &info)) continue;
      caption[sizeof caption - 1] = '\0';
      m_out << k << ": " << caption << " (image " << info.image << ", selected " << info.selectedImage
            << (info.window ? "" : ", no window") << ")\n";
    }
    return 0;
  }

  // The page's window tree as text, as a person would see it.
  int Dump(const Verb& verb) {
    const unsigned page = verb.number;
    char caption[256] = {0};
    QRINpFormInfo info{nullptr, caption, 0, 0, 0};
    // Unlike Pages, which skips such a page, this fails, since the user asked for that page by
    // number.
    if (!m_host.Command(QRINP_CMD_GET_FORM_INFO, page, &info)) {
      m_err << "pelk-host: dump: there is no page " << page << "\n";
      return 1;
    }
    if (!info.window) {
      m_err << "pelk-host: dump: page " << page << " has no window\n";
      return 1;
    }
    m_out << PelkDumpWindowTree(info.window);
    return 0;
  }

  PluginHost& m_host;
  std::ostream& m_out;
  std::ostream& m_err;
  // The result of the latest start. Run sets it on entry and again after each restart, and
  // HasPlugin reads it.
  int m_startResult = 0;
};

// Every verb, in the order --help lists them.
const std::vector<VerbSpec>& VerbTable() {
  // Built at the first call and never changed, so the pointers that FindVerb hands out stay valid.
  // The two flags are needsPlugin and opensProject, in that order. A verb marked as opening a
  // project gets the restart before it and ends the run when it fails.
  static const std::vector<VerbSpec> table{
      {"info", "info",
       "print the plug-in information record, or say that\n"
       "the plug-in answered -1 to its start",
       VerbArguments::kNone, false, false, &Session::Info},
      {"new", "new",
       "QRINpNewProject; fails unless it answers 0; the\n"
       "host first drops the kernel objects it holds",
       VerbArguments::kNone, true, true, &Session::New},
      {"open", "open [PROJECT]",
       "QRINpOpenProject with PROJECT (or none); the host\n"
       "first reads its own part (the kernel objects) back\n"
       "in place of those it holds (without PROJECT it\n"
       "drops them); fails when the host cannot read\n"
       "PROJECT or the plug-in does not answer 0",
       VerbArguments::kOptionalProject, true, true, &Session::Open},
      {"open-with-chip", "open-with-chip PROJECT",
       "QRINpOpenProjectWithChip (chip names from PROJECT);\n"
       "fails as open does",
       VerbArguments::kProject, true, true, &Session::OpenWithChip},
      {"save", "save PROJECT",
       "apply the page on display, write the host's own part\n"
       "(root PelkProject, the kernel objects it holds, and\n"
       "what it read of that part but does not model, in its\n"
       "place) to a temporary file beside PROJECT, then\n"
       "QRINpSaveProject on it; \".pkx\" and \".xml\" are the\n"
       "flavours; it replaces PROJECT only when the plug-in\n"
       "answers 1, else (or when memory runs out) the save\n"
       "fails and PROJECT stays as it was",
       VerbArguments::kProject, true, false, &Session::Save},
      {"check", "check",
       "QRINpCheck; prints \"check: passed\" or \"check: failed\"\n"
       "and fails when the plug-in answers false",
       VerbArguments::kNone, true, false, &Session::Check},
      {"generate", "generate DIR",
       "apply the page on display, then QRINpGenerate into\n"
       "DIR; fails when a result line ends in \" :失敗\" (its\n"
       "result word; the path before it does not count) or\n"
       "the plug-in logs an error record",
       VerbArguments::kFolder, true, false, &Session::Generate},
      {"objects", "objects",
       "the kernel objects the host holds, one a line, each\n"
       "as the record's own symbolic save",
       VerbArguments::kNone, true, false, &Session::Objects},
      {"query", "query KEY [INDEX] [int|text]",
       "QRINP_CMD_GET_PARAM (argument 2) for KEY at INDEX\n"
       "(default 0) as an integer (default) or a text;\n"
       "prints one line: the answer, a blank, the value",
       VerbArguments::kQuery, true, false, &Session::Query},
      {"pages", "pages",
       "the pages: count, then \"N: caption (image I,\n"
       "selected S)\" for each",
       VerbArguments::kNone, true, false, &Session::Pages},
      {"show", "show N", "QRINP_CMD_SHOW_FORM for page N; prints the answer", VerbArguments::kPage, true,
       false, &Session::Show},
      {"apply", "apply", "QRINP_CMD_APPLY_FORM; prints the answer", VerbArguments::kNone, true, false,
       &Session::Apply},
      {"dump", "dump N",
       "the window tree of page N, one window a line\n"
       "(class, id, text, state); fails when there is no\n"
       "such page or it has no window",
       VerbArguments::kPage, true, false, &Session::Dump},
  };
  return table;
}

// Compares the whole name with case, and answers null for an unknown word.
const VerbSpec* FindVerb(const std::string& name) {
  for (const VerbSpec& spec : VerbTable())
    if (name == spec.name) return &spec;
  return nullptr;
}

// Lets ParseVerbs see where a verb's optional words end.
bool IsVerb(const std::string& word) { return FindVerb(word) != nullptr; }

// Turns the words into verbs with their arguments, or throws UsageError. An empty list is allowed:
// the plug-in is then just loaded, started and finished.
std::vector<Verb> ParseVerbs(const std::vector<std::string>& words) {
  std::vector<Verb> verbs;
  for (size_t i = 0; i < words.size(); ++i) {
    Verb verb;
    verb.name = words[i];
    verb.spec = FindVerb(verb.name);
    if (!verb.spec) throw UsageError{"unknown verb " + verb.name};
    // Takes the next word unless it names a verb. So "open save p.pkx" is an open without a
    // project followed by a save. A project whose file is called "save" has to be given as
    // "./save".
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 < words.size() && !IsVerb(words[i + 1])) return words[++i];
      return std::nullopt;
    };
    auto required = [&](const char* what) {
      std::optional<std::string> value = next();
      if (!value) throw UsageError{verb.name + " needs " + what};
      return *value;
    };
    const std::string& name = verb.name;
    switch (verb.spec->arguments) {
      case VerbArguments::kNone:
        break;
      case VerbArguments::kOptionalProject:
        verb.first = next();
        break;
      case VerbArguments::kProject:
        verb.first = required("PROJECT");
        break;
      case VerbArguments::kFolder:
        verb.first = required("DIR");
        break;
      case VerbArguments::kPage: {
        const std::string n = required("N");
        if (!ParseUnsigned(n, verb.number)) throw UsageError{name + " needs a page number, got " + n};
        break;
      }
      // INDEX and type may each be left out, but INDEX comes first. "query K 3 text" reads 3 as
      // the index and then the type; "query K text" skips the index, which stays 0. In "query K
      // int 3" the type ends the verb, and "3" is then refused as an unknown verb.
      case VerbArguments::kQuery: {
        verb.first = required("KEY");
        std::optional<std::string> word = next();
        if (word && *word != "int" && *word != "text") {
          if (!ParseUnsigned(*word, verb.number))
            throw UsageError{"query needs a numeric INDEX, got " + *word};
          // The index is used up, so the word after it, if any, is looked at as the type.
          word = next();
        }
        if (word) {
          if (*word != "int" && *word != "text")
            throw UsageError{"query type must be int or text, got " + *word};
          verb.text = *word == "text";
        }
        break;
      }
    }
    verbs.push_back(verb);
  }
  return verbs;
}

// The verbs' part of --help: the usage in a column of 22 (on a line of its
// own when longer), the help lines beside and below it.
std::string VerbsHelp() {
  std::string text;
  // Two blanks before the usage and its column of 22.
  const std::string indent(24, ' ');
  for (const VerbSpec& spec : VerbTable()) {
    const std::string usage = std::string("  ") + spec.usage;
    // "  info" has 6 characters and gets 18 blanks. "  open-with-chip PROJECT" has exactly 24,
    // which would leave no gap before the help, so the text moves to the next line.
    text += usage.size() < indent.size() ? usage + std::string(indent.size() - usage.size(), ' ')
                                         : usage + "\n" + indent;
    for (const char* c = spec.help; *c; ++c) text += *c == '\n' ? "\n" + indent : std::string(1, *c);
    text += "\n";
  }
  return text;
}

}  // namespace

std::string HelpText() { return kHelpHead + VerbsHelp() + kHelpTail; }

// Cuts the last two parts off the executable's path: "/opt/pelk/bin/pelk-host" becomes
// "/opt/pelk/bin", then "/opt/pelk". From "/bin/pelk-host" nothing is left, which means the root
// folder. A path with too few slashes gives the current folder.
std::string DefaultTreeDir() {
  std::string exe = PelkModulePath(nullptr);
  for (int up = 0; up < 2; ++up) {
    const size_t slash = exe.find_last_of('/');
    if (slash == std::string::npos) return ".";
    exe.resize(slash);
  }
  return exe.empty() ? std::string("/") : exe;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = ParseOptions(args);
  } catch (const UsageError& e) {
    err << "pelk-host: " << e.message << "\n(see pelk-host --help)\n";
    return 2;
  }
  // Tested before the check for --plugin, so --help works alone. A malformed option anywhere on
  // the line has already ended in status 2.
  if (options.help) {
    out << HelpText();
    return 0;
  }
  if (options.plugin.empty()) {
    err << "pelk-host: --plugin PATH is required\n(see pelk-host --help)\n";
    return 2;
  }
  std::vector<Verb> verbs;
  try {
    // All verbs are parsed before the library is loaded, so a mistake in the last one stops the
    // run before the first has changed anything.
    verbs = ParseVerbs(options.verbs);
  } catch (const UsageError& e) {
    err << "pelk-host: " << e.message << "\n(see pelk-host --help)\n";
    return 2;
  }

  const std::string name = PluginName(options.plugin);
  StartOptions start;
  // Each default builds on the one before, so the order matters: --root /t with plug-in TZ2100.so
  // gives /t/cfg and then /t/cfg/Vorel/TZ2100.xml. Giving --config moves both the description and
  // the defaults file.
  start.rootDir = options.root.value_or(DefaultTreeDir());
  start.configDir = options.config.value_or(start.rootDir + "/cfg");
  start.descriptionFile = options.description.value_or(start.configDir + "/Vorel/" + name + ".xml");
  const auto defaults = ReadDefaultsFile(start.configDir + "/Vorel/" + name + ".host");
  // An option on the command line wins, even an empty one; then the defaults file; then an empty
  // text.
  auto pick = [&](const std::optional<std::string>& given, const char* key) {
    if (given) return *given;
    auto it = defaults.find(key);
    return it == defaults.end() ? std::string() : it->second;
  };
  start.vendor = pick(options.vendor, "vendor");
  start.chip = pick(options.chip, "chip");
  start.target = pick(options.target, "target");
  start.language = options.language;

  PluginHost host;
  // The tables are filled before Load and Start, so that a query the plug-in sends while starting
  // already finds its answer.
  for (const std::string& p : options.params) {
    if (!host.Params().SetFromAssignment(p)) {
      err << "pelk-host: --param needs KEY=VALUE, got " << p << "\n";
      return 2;
    }
  }
  for (const std::string& p : options.periphs) {
    if (!host.Periphs().SetFromAssignment(p)) {
      err << "pelk-host: --periph needs NAME:PERIPHERAL=VALUE, got " << p << "\n";
      return 2;
    }
  }
  std::string error;
  if (!host.Load(options.plugin, error)) {
    err << "pelk-host: " << error << "\n";
    return 2;
  }
  // A result of -1 is not an error yet: Session reports it at the first verb that needs a plug-in
  // object, and "info" alone still succeeds.
  const int startResult = host.Start(start);
  Session session(host, out, err);
  const int status = session.Run(verbs, startResult);
  // Unload finishes the plug-in, which may still log to the console through its own copy; flushing
  // first keeps the verbs' output ahead of that.
  out.flush();
  host.Unload();
  return status;
}

}  // namespace pelkhost
