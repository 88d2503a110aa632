// A plug-in object whose every operation does nothing and answers 0, false
// or null; tests override the operations they need.
#pragma once

#include "framework/plugin_interfaces.h"

namespace pelktest {

// A test class derives from this and replaces just what it needs. The override marks make a
// changed signature in the interface fail to compile here instead of silently adding a new
// function.
class NullPlugin : public CQRINpCpuPlugin {
 public:
  int Start(const QRINpStartInfo*, const QRINpChipNames*, const char*) override { return 0; }
  void Finish() override {}
  int GetApiVersion() override { return 0; }
  // Leaves the structure untouched, so a caller reads back whatever it put there.
  void GetPluginInfo(QRINpPluginInfo*) override {}
  int GetIconResourceId() override { return 0; }
  int GetBitmapResourceId() override { return 0; }
  HICON LoadPluginIcon() override { return nullptr; }
  HBITMAP LoadPluginBitmap() override { return nullptr; }
  int Command(unsigned, unsigned, void*) override { return 0; }
  void AuxNotify(uint32_t) override {}
  int OpenProject(const char*) override { return 0; }
  int OpenProjectWithChip(const char*) override { return 0; }
  int NewProject(uint32_t) override { return 0; }
  int SaveProject(const char*) override { return 0; }
  // Answers 0 without creating a file; a test that expects output has to override it.
  int Generate(const char*) override { return 0; }
  int AuxStep(uint32_t) override { return 0; }
  bool Check() override { return false; }
  bool AuxCheck(uint32_t) override { return false; }
  int AuxQuery(uint32_t, uint32_t) override { return 0; }
};

}  // namespace pelktest
