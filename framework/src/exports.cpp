// The three exports and the table of 17 entry functions. Each entry forwards
// to one operation of thePlugin and answers a fixed default while there is no
// plug-in object. Compiled into each plug-in library itself (not archived),
// so that these are the library's only exported functions.
#include "framework/exports.h"

#include "framework/plugin_entry.h"

namespace {

int EntryGetApiVersion() { return thePlugin ? thePlugin->GetApiVersion() : 0; }
void EntryGetPluginInfo(QRINpPluginInfo* info) {
  if (thePlugin) thePlugin->GetPluginInfo(info);
}
int EntryGetIconResourceId() { return thePlugin ? thePlugin->GetIconResourceId() : 0; }
int EntryGetBitmapResourceId() { return thePlugin ? thePlugin->GetBitmapResourceId() : 0; }
HICON EntryLoadPluginIcon() { return thePlugin ? thePlugin->LoadPluginIcon() : nullptr; }
HBITMAP EntryLoadPluginBitmap() { return thePlugin ? thePlugin->LoadPluginBitmap() : nullptr; }
int EntryCommand(unsigned code, unsigned argument, void* data) {
  return thePlugin ? thePlugin->Command(code, argument, data) : 0;
}
void EntryAuxNotify(uint32_t value) {
  if (thePlugin) thePlugin->AuxNotify(value);
}
int EntryOpenProject(const char* path) { return thePlugin ? thePlugin->OpenProject(path) : -1; }
int EntryOpenProjectWithChip(const char* path) {
  return thePlugin ? thePlugin->OpenProjectWithChip(path) : -1;
}
int EntryNewProject(uint32_t unused) { return thePlugin ? thePlugin->NewProject(unused) : -1; }
int EntrySaveProject(const char* path) { return thePlugin ? thePlugin->SaveProject(path) : -1; }
int EntryGenerate(const char* outputDir) { return thePlugin ? thePlugin->Generate(outputDir) : -1; }
int EntryAuxStep(uint32_t value) { return thePlugin ? thePlugin->AuxStep(value) : -1; }
bool EntryCheck() { return thePlugin ? thePlugin->Check() : false; }
bool EntryAuxCheck(uint32_t value) { return thePlugin ? thePlugin->AuxCheck(value) : false; }
int EntryAuxQuery(uint32_t first, uint32_t second) {
  return thePlugin ? thePlugin->AuxQuery(first, second) : -1;
}

QRINpPluginApi theApiTable;

}  // namespace

extern "C" {

QRINpPluginApi* GetPluginApi() {
  theApiTable = QRINpPluginApi{
      &EntryGetApiVersion,
      &EntryGetPluginInfo,
      &EntryGetIconResourceId,
      &EntryGetBitmapResourceId,
      &EntryLoadPluginIcon,
      &EntryLoadPluginBitmap,
      &EntryCommand,
      &EntryAuxNotify,
      &EntryOpenProject,
      &EntryOpenProjectWithChip,
      &EntryNewProject,
      &EntrySaveProject,
      &EntryGenerate,
      &EntryAuxStep,
      &EntryCheck,
      &EntryAuxCheck,
      &EntryAuxQuery,
  };
  return &theApiTable;
}

int QRINpStartPlugin(const QRINpStartInfo* start, const QRINpChipNames* chip, const char* descriptionFile) {
  if (!PluginLibraryInitialised()) return -1;
  if (!thePlugin) thePlugin = CreatePluginObject();
  theCurrentPlugin = thePlugin;
  if (!thePlugin) return -1;
  return thePlugin->Start(start, chip, descriptionFile);
}

void QRINpFinishPlugin() {
  if (!theCurrentPlugin) return;
  theCurrentPlugin->Finish();
  thePlugin = nullptr;
  theCurrentPlugin = nullptr;
}

}  // extern "C"
