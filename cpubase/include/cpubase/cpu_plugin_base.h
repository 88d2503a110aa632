// The plug-in object of every Cortex-A/R CPU plug-in. A chip's plug-in class
// derives from it and adds its identifier, its document and its page list.
#pragma once

#include <cstdint>

#include "afx/cstring.h"
#include "cpubase/base_resource_ids.h"
#include "cpubase/chip_description.h"
#include "framework/file_version.h"
#include "framework/gui/form_manager.h"
#include "framework/plugin_interfaces.h"

class CPelkVrlCpuBase : public CQRINpCpuPlugin, public CQRINpApp {
 public:
  enum { kApiVersion = 110 };

  CPelkVrlCpuBase();
  ~CPelkVrlCpuBase() override;
  CPelkVrlCpuBase(const CPelkVrlCpuBase&) = delete;
  CPelkVrlCpuBase& operator=(const CPelkVrlCpuBase&) = delete;

  int Start(const QRINpStartInfo* start, const QRINpChipNames* chip, const char* descriptionFile) override;
  void Finish() override;

  int GetApiVersion() override { return kApiVersion; }
  void GetPluginInfo(QRINpPluginInfo* info) override;
  int GetIconResourceId() override { return kIconResourceId; }
  int GetBitmapResourceId() override { return kBitmapResourceId; }
  HICON LoadPluginIcon() override;
  HBITMAP LoadPluginBitmap() override;
  int Command(unsigned code, unsigned argument, void* data) override;
  void AuxNotify(uint32_t) override {}
  int OpenProject(const char* projectPath) override;
  int OpenProjectWithChip(const char* projectPath) override;
  int NewProject(uint32_t unused) override;
  int SaveProject(const char* projectPath) override;
  int Generate(const char* outputDir) override;
  int AuxStep(uint32_t value) override;
  bool Check() override;
  bool AuxCheck(uint32_t value) override;
  int AuxQuery(uint32_t, uint32_t) override { return 0; }

  // The chip class creates its document, stores it in m_document and calls
  // its CreateModel; DeleteDocument deletes it and clears the pointer.
  virtual void CreateDocument() = 0;
  virtual void DeleteDocument() = 0;
  virtual const CString& GetDisplayName() const { return m_displayName; }
  // Sets the pages' frame; the chip classes add their page list.
  virtual bool BuildPages();
  // Loads the current chip's settings file into the document. A chip that the
  // chip description does not list is said in a message box (a settings file
  // that does not read has shown the reader's box), and so are settings that
  // read but give the chip no core, which are then dropped.
  virtual bool LoadChipSettings();
  // True while the document holds settings that loaded from the chip's
  // settings file. Until then save, check and generation refuse: a project
  // written without settings would lose its cores and peripherals.
  bool SettingsLoaded() const;
  // The current chip's settings file, or the chip description file when that
  // does not list the chip.
  CString SettingsSource() const;
  // The chip identity written in a project file; unchanged when it does not read.
  virtual void ReadChipFromProject(const char* projectPath, CString& vendor, CString& chip, CString& target);

  // The current chip and target's initial project (as written in the chip
  // description); out is left alone when there is none. Always true.
  bool GetInitProject(CString& out) const;

  // The plug-in's log callback: the record goes to the host, its text to stdout.
  static void ForwardLogToHost(const QRINpLogRecord* record);

  // "chip" for the target "-", else "chip(target)".
  static CString MakeDisplayName(const CString& chip, const CString& target);

  const CString& GetVendorName() const { return m_vendorName; }
  const CString& GetChipName() const { return m_chipName; }
  const CString& GetTargetName() const { return m_targetName; }
  const ChipDescription& GetChipDescription() const { return m_chipDescription; }
  HMODULE GetSatellite() const { return m_satellite; }
  GUI::CQRINpFormManager& GetFormManager() { return m_formManager; }

 protected:
  CString m_identifier;
  HMODULE m_satellite = nullptr;
  GUI::CQRINpFormManager m_formManager;
  const char* m_infoTexts[5] = {"", "", "", "", ""};
  CKOVFileVersion m_fileVersion;
  CString m_vendorName;
  CString m_chipName;
  CString m_targetName;
  CString m_displayName;
  ChipDescription m_chipDescription;
  CString m_chipDescriptionError;  // the last start's read error; empty when it read

 protected:
  // The page commands of the dispatcher, on the form manager's list.
  int PageCommand(unsigned code, unsigned argument, void* data);
  // Destroys the window of every page.
  void DestroyPages();

 private:
  void ReleaseSatellite();
  void ShowDescriptionFileError(const char* descriptionFile, const CString& error);
  void ShowChipNotListed();
  // Whether the document's settings hold at least one core.
  bool SettingsGiveACore() const;
  void ShowNoCore();
  // One error record through the log callback: string id with the chip name.
  void LogSettingsNotLoaded(unsigned id, const char* builtIn);
};
