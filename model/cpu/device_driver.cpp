/*
 * Fills a driver description from a property tree and copies it field by field. Load starts from
 * an empty record and sorts the children by tag into the init text and three lists. Copy
 * construction and assignment share Copy.
 */
#include "model/cpu/device_driver.h"

#include "model/cpu/file_list.h"

namespace CPU {

CQRINDeviceDriver::CQRINDeviceDriver(const CQRINDeviceDriver& other) { CQRINDeviceDriver::Copy(other); }

CQRINDeviceDriver& CQRINDeviceDriver::operator=(const CQRINDeviceDriver& other) {
  if (this != &other) CQRINDeviceDriver::Copy(other);
  return *this;
}

CQRINDeviceDriver::~CQRINDeviceDriver() = default;

void CQRINDeviceDriver::Clear() {
  init.Empty();
  scriptFiles.clear();
  copyFiles.clear();
  operations.clear();
}

void CQRINDeviceDriver::Load(const boost::property_tree::ptree& node) {
  // Needed because the lists below are only appended to: a second Load would otherwise add to the
  // first. Within one Load, two ScriptFiles elements do add up.
  Clear();
  for (const auto& child : node) {
    if (child.first == "init")
      init = child.second.data();
    else if (child.first == "operation")
      operations.push_back(CString(child.second.data()));
    else if (child.first == "ScriptFiles")
      ReadFileList(child.second, scriptFiles);
    else if (child.first == "CopyFiles")
      ReadFileList(child.second, copyFiles);
  }
}

void CQRINDeviceDriver::Copy(const CQRINDeviceDriver& other) {
  init = other.init;
  scriptFiles = other.scriptFiles;
  copyFiles = other.copyFiles;
  operations = other.operations;
}

}  // namespace CPU
