#include "cpubase/project_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/property_tree/xml_parser.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "framework/xml_reader.h"

namespace {

// The file that a rename must replace: a link's target, so the link stays.
std::string ResolvedTarget(const char* path) {
  char* resolved = ::realpath(path, nullptr);
  if (!resolved) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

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

  const std::string target = ResolvedTarget(name);
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = FormatXmlError(name, 0, (std::string("Cannot open file: ") + std::strerror(errno)).c_str());
    return false;
  }
  struct stat info;
  if (::stat(target.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);

  const bool written = WriteAll(fd, text.str()) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    error = FormatXmlError(name, 0, (std::string("write error: ") + std::strerror(writeErrno)).c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temp.c_str());
    error = FormatXmlError(name, 0, (std::string("write error: ") + std::strerror(renameErrno)).c_str());
    return false;
  }
  return true;
}
