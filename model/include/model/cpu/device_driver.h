// A peripheral's device-driver description, read from its Driver element:
// the text answered for its initialisation key and the generation lists.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <vector>

#include "afx/cstring.h"

namespace CPU {

class CQRINDeviceDriver {
 public:
  CQRINDeviceDriver() = default;
  CQRINDeviceDriver(const CQRINDeviceDriver& other);
  CQRINDeviceDriver& operator=(const CQRINDeviceDriver& other);
  virtual ~CQRINDeviceDriver();

  virtual void Clear();
  // Reads a Driver element after clearing: init (the last one wins), the
  // operation texts and both file lists; other children are ignored.
  virtual void Load(const boost::property_tree::ptree& node);
  virtual void Copy(const CQRINDeviceDriver& other);

  CString init;
  std::vector<CString> scriptFiles;
  std::vector<CString> copyFiles;
  std::vector<CString> operations;
};

}  // namespace CPU
