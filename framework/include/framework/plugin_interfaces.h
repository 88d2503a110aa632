// How the entry functions see the plug-in object, and how the plug-in sees its
// chip document. Slot order of the virtual operations is part of the design:
// the seventeen API operations stand in the order of the entry table.
#pragma once

#include <cstdint>

#include "afx/afxwin.h"
#include "afx/cstring.h"
#include "framework/host_records.h"

class CQRINConfigs;
class CQRINpPluginFile;
class CQRINpCpuPlugin;
namespace ORMEL {
class CQRINOrmelSettings;
}

// The plug-in object as the entry functions drive it.
class CQRINpPluginBase {
 public:
  virtual ~CQRINpPluginBase() = default;

  // Kind queries: the object as one kind of plug-in, or null. Only the CPU
  // kind exists in this system.
  virtual CQRINpPluginBase* AsPluginKindA() { return nullptr; }
  virtual CQRINpCpuPlugin* AsCpuPlugin() { return nullptr; }
  virtual CQRINpPluginBase* AsPluginKindB() { return nullptr; }
  virtual CQRINpPluginBase* AsPluginKindC() { return nullptr; }
  virtual CQRINpPluginBase* AsPluginKindD() { return nullptr; }
  virtual CQRINpPluginBase* AsPluginKindE() { return nullptr; }

  // Runs on every QRINpStartPlugin; the host's records live for the call.
  virtual int Start(const QRINpStartInfo* start, const QRINpChipNames* chip, const char* descriptionFile) = 0;
  // Destroys the pages, frees the satellite library and deletes the object.
  virtual void Finish() = 0;

  // One operation per entry function, in the order of QRINpPluginApi.
  virtual int GetApiVersion() = 0;
  virtual void GetPluginInfo(QRINpPluginInfo* info) = 0;
  virtual int GetIconResourceId() = 0;
  virtual int GetBitmapResourceId() = 0;
  virtual HICON LoadPluginIcon() = 0;
  virtual HBITMAP LoadPluginBitmap() = 0;
  virtual int Command(unsigned code, unsigned argument, void* data) = 0;
  virtual void AuxNotify(uint32_t value) = 0;
  virtual int OpenProject(const char* projectPath) = 0;
  virtual int OpenProjectWithChip(const char* projectPath) = 0;
  virtual int NewProject(uint32_t unused) = 0;
  virtual int SaveProject(const char* projectPath) = 0;
  virtual int Generate(const char* outputDir) = 0;
  virtual int AuxStep(uint32_t value) = 0;
  virtual bool Check() = 0;
  virtual bool AuxCheck(uint32_t value) = 0;
  virtual int AuxQuery(uint32_t first, uint32_t second) = 0;
};

// The CPU kind of plug-in.
class CQRINpCpuPlugin : public CQRINpPluginBase {
 public:
  CQRINpCpuPlugin* AsCpuPlugin() override { return this; }
};

class CQRINpDocument;

// The application part: what the host gave at start, and the way back to it.
// Its address identifies the plug-in in the requester field of queries.
class CQRINpApp {
 public:
  virtual ~CQRINpApp() = default;

  // SendMessageA to the host window's handle; answers the host's result.
  // Without a host window nothing is sent and the answer is 0.
  virtual LRESULT SendToHost(UINT message, WPARAM wParam, LPARAM lParam);

  CWnd* m_hostWindow = nullptr;              // not owned
  CQRINpDocument* m_document = nullptr;      // created and deleted by the chip's plug-in class
  CQRINpPluginFile* m_pluginFile = nullptr;  // created and deleted by the plug-in base
  CString m_rootDir;                         // "$(PELK_ROOT)"
  CString m_configDir;                       // "$(PELK_CFG)"
  uint16_t m_languageId = 0;
};

// The chip document.
class CQRINpDocument {
 public:
  virtual ~CQRINpDocument() = default;

  virtual CQRINConfigs* GetConfigs() = 0;
  virtual ORMEL::CQRINOrmelSettings* GetSettings() = 0;
  virtual void CreateModel() = 0;
  virtual void Reset() = 0;
  virtual bool LoadProject(const char* projectPath) = 0;
  virtual bool SaveProject(const char* projectPath) = 0;
  virtual bool LoadSettingsFile(const char* settingsPath) = 0;
  virtual int Generate(const char* outputDir, QRINpLogCallback log) = 0;
  virtual int AuxStep(uint32_t value, QRINpLogCallback log) = 0;
  virtual bool AuxCheck(uint32_t value, QRINpLogCallback log) = 0;
  virtual bool Check(QRINpLogCallback log) = 0;
  // The six fields of a QRINpParamQuery; 1 when the value was written. A
  // document names in its GetParam the operation that answers each kind of
  // key, and asks the host for the rest.
  virtual int GetParam(const char* name, int type, int index, int reserved, void* value,
                       const void* requester) = 0;
  virtual int QueryPeripheral(QRINpPeriphQuery* query) = 0;

  bool m_modified = false;
  CString m_projectPath;
};
