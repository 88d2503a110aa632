// Base of the kernel-object records handed to the host by address. The host
// works with a record through its virtual operations, so the order of the
// fields and of the operations is part of the interface with the host.
#pragma once

#include <boost/property_tree/ptree.hpp>
#include <cstdint>

#include "afx/cstring.h"
#include "model/kernel/kernel_api.h"

namespace Kernel {

class PELK_KERNEL_API CQRINKernelObjBase {
 public:
  CQRINKernelObjBase() = default;
  CQRINKernelObjBase(const CQRINKernelObjBase& other);
  CQRINKernelObjBase& operator=(const CQRINKernelObjBase& other);
  virtual ~CQRINKernelObjBase();

  virtual void Reset();
  // Writes the keys with the tree's put, so saving twice keeps one entry per
  // key. symbolic only changes how attribute bits are written.
  virtual void Save(boost::property_tree::ptree& node, bool symbolic) const;
  // checkOnly false reads every key (a missing or unconvertible one gives the
  // default) and answers true; checkOnly true reads nothing.
  virtual bool Load(const boost::property_tree::ptree& node, bool checkOnly);
  // True when "net_use", "devuse" and "system_use" are all 0 or absent.
  virtual bool IsUnused(const boost::property_tree::ptree& node) const;
  // Copies the five base fields.
  virtual void Copy(const CQRINKernelObjBase& other);

  uint8_t hostFlagA = 1;
  uint8_t hostFlagB = 1;
  bool externaluse = false;
  CString name;
  CString objname;

 protected:
  void SaveBase(boost::property_tree::ptree& node) const;
  void LoadBase(const boost::property_tree::ptree& node);
};

}  // namespace Kernel
