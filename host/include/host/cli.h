// The pelk-host command line: options, verbs and their output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pelkhost {

// Exit statuses: 0 success, 1 a verb failed (see --help), 2 a usage error or
// a plug-in that cannot be loaded.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help.
std::string HelpText();

// The ready tree that this executable belongs to (the folder above bin/).
std::string DefaultTreeDir();

}  // namespace pelkhost
