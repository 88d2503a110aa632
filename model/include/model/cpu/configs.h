// The interface through which a document loads, saves and clears the CPU
// part of a project; the family configuration implements it.
#pragma once

#include <cstdint>

// The versions written into the project file's CPU element.
struct CQRINConfigsVersion {
  uint32_t fileversion;
  uint32_t pluginversion;
};

class CQRINConfigs {
 public:
  virtual ~CQRINConfigs() = default;

  // reserved is always null.
  virtual bool Load(const char* projectPath, void* reserved) = 0;
  // Native flavour ("pkx"); without a version record the defaults are written.
  virtual bool Save(const char* projectPath, const CQRINConfigsVersion* version) = 0;
  // The same with the flavour "xml".
  virtual bool SaveXml(const char* projectPath, const CQRINConfigsVersion* version) = 0;
  // Drops every loaded value.
  virtual void Clear() = 0;
};
