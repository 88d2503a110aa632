#include "host/cli.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "host/plugin_host.h"
#include "win/module.h"

namespace pelkhost {

namespace {

const char* const kHelp =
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

Verbs:
  info                  print the plug-in information record, or say that
                        the plug-in answered -1 to its start

Output: message boxes go to standard error; log lines reach standard output
through the plug-in's own console copy. All texts are UTF-8.

Exit status: 0 success; 1 a verb failed (the start answered -1 before a verb
that needs a plug-in object); 2 a usage error or a plug-in that cannot be
loaded.
)HELP";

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

struct UsageError {
  std::string message;
};

std::string PluginName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) name.resize(name.size() - 3);
  return name;
}

// "key=value" lines; blank lines and lines starting with "#" are skipped.
std::map<std::string, std::string> ReadDefaultsFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

bool ParseLanguage(const std::string& text, uint16_t& language) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || v < 0 || v > 0xFFFF) return false;
  language = static_cast<uint16_t>(v);
  return true;
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  size_t i = 0;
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
      options.periphs.push_back(value(a));
    } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      throw UsageError{"unknown option " + a};
    } else {
      options.verbs.push_back(a);
    }
  }
  return options;
}

class Session {
 public:
  Session(PluginHost& host, std::ostream& out, std::ostream& err) : m_host(host), m_out(out), m_err(err) {}

  // Runs every verb; answers the exit status.
  int Run(const std::vector<std::string>& verbs, int startResult) {
    m_startResult = startResult;
    int status = 0;
    for (size_t i = 0; i < verbs.size(); ++i) {
      const std::string& verb = verbs[i];
      if (verb == "info") {
        status = std::max(status, Info());
      } else {
        throw UsageError{"unknown verb " + verb};
      }
    }
    return status;
  }

 private:
  int Info() {
    if (m_startResult == -1) {
      m_out << "the plug-in answered -1 to its start: it has no plug-in object\n";
      return 0;
    }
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

  PluginHost& m_host;
  std::ostream& m_out;
  std::ostream& m_err;
  int m_startResult = 0;
};

const std::set<std::string>& KnownVerbs() {
  static const std::set<std::string> verbs{"info"};
  return verbs;
}

}  // namespace

std::string HelpText() { return kHelp; }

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
  if (options.help) {
    out << kHelp;
    return 0;
  }
  if (options.plugin.empty()) {
    err << "pelk-host: --plugin PATH is required\n(see pelk-host --help)\n";
    return 2;
  }
  for (const std::string& verb : options.verbs) {
    if (!KnownVerbs().count(verb)) {
      err << "pelk-host: unknown verb " << verb << "\n(see pelk-host --help)\n";
      return 2;
    }
  }

  const std::string name = PluginName(options.plugin);
  StartOptions start;
  start.rootDir = options.root.value_or(DefaultTreeDir());
  start.configDir = options.config.value_or(start.rootDir + "/cfg");
  start.descriptionFile = options.description.value_or(start.configDir + "/Vorel/" + name + ".xml");
  const auto defaults = ReadDefaultsFile(start.configDir + "/Vorel/" + name + ".host");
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
  const int startResult = host.Start(start);
  Session session(host, out, err);
  int status = 0;
  try {
    status = session.Run(options.verbs, startResult);
  } catch (const UsageError& e) {
    err << "pelk-host: " << e.message << "\n(see pelk-host --help)\n";
    status = 2;
  }
  out.flush();
  host.Unload();
  return status;
}

}  // namespace pelkhost
