// The three exports and the table of 17 entry functions. Each entry forwards
// to one operation of thePlugin and answers a fixed default while there is no
// plug-in object; an exception that ends the operation is reported and the
// entry gives its failure answer. Compiled into each plug-in library itself
// (not archived), so that these are the library's only exported functions.
#include "framework/exports.h"

#include "framework/entry_guard.h"
#include "framework/plugin_entry.h"

namespace {

constexpr EntryReport kBox = EntryReport::MessageBox;
constexpr EntryReport kLog = EntryReport::Log;

// The operation of thePlugin, guarded; withoutObject while there is none.
template <typename Result, typename Operation>
Result Forward(const char* entry, Result withoutObject, Result onFailure, EntryReport report,
               Operation operation) noexcept {
  CQRINpPluginBase* plugin = thePlugin;
  if (!plugin) return withoutObject;
  return GuardEntry(entry, report, onFailure, [&] { return operation(*plugin); });
}

template <typename Operation>
void Forward(const char* entry, EntryReport report, Operation operation) noexcept {
  CQRINpPluginBase* plugin = thePlugin;
  if (plugin) GuardEntry(entry, report, [&] { operation(*plugin); });
}

int EntryGetApiVersion() {
  return Forward("QRINpGetApiVersion", 0, 0, kBox, [](CQRINpPluginBase& p) { return p.GetApiVersion(); });
}
void EntryGetPluginInfo(QRINpPluginInfo* info) {
  // Filled aside and handed over whole, so a failure writes nothing.
  Forward("QRINpGetPluginInfo", kBox, [info](CQRINpPluginBase& p) {
    if (!info) return p.GetPluginInfo(info);
    QRINpPluginInfo filled = *info;
    p.GetPluginInfo(&filled);
    *info = filled;
  });
}
int EntryGetIconResourceId() {
  return Forward("QRINpGetIconResourceId", 0, 0, kBox,
                 [](CQRINpPluginBase& p) { return p.GetIconResourceId(); });
}
int EntryGetBitmapResourceId() {
  return Forward("QRINpGetBitmapResourceId", 0, 0, kBox,
                 [](CQRINpPluginBase& p) { return p.GetBitmapResourceId(); });
}
HICON EntryLoadPluginIcon() {
  return Forward<HICON>("QRINpLoadPluginIcon", nullptr, nullptr, kBox,
                        [](CQRINpPluginBase& p) { return p.LoadPluginIcon(); });
}
HBITMAP EntryLoadPluginBitmap() {
  return Forward<HBITMAP>("QRINpLoadPluginBitmap", nullptr, nullptr, kBox,
                          [](CQRINpPluginBase& p) { return p.LoadPluginBitmap(); });
}
int EntryCommand(unsigned code, unsigned argument, void* data) {
  return Forward("QRINpCommand", 0, 0, kBox,
                 [=](CQRINpPluginBase& p) { return p.Command(code, argument, data); });
}
void EntryAuxNotify(uint32_t value) {
  Forward("QRINpAuxNotify", kBox, [=](CQRINpPluginBase& p) { p.AuxNotify(value); });
}
int EntryOpenProject(const char* path) {
  return Forward("QRINpOpenProject", -1, -1, kBox, [=](CQRINpPluginBase& p) { return p.OpenProject(path); });
}
int EntryOpenProjectWithChip(const char* path) {
  return Forward("QRINpOpenProjectWithChip", -1, -1, kBox,
                 [=](CQRINpPluginBase& p) { return p.OpenProjectWithChip(path); });
}
int EntryNewProject(uint32_t unused) {
  return Forward("QRINpNewProject", -1, -1, kBox, [=](CQRINpPluginBase& p) { return p.NewProject(unused); });
}
int EntrySaveProject(const char* path) {
  return Forward("QRINpSaveProject", -1, 0, kBox, [=](CQRINpPluginBase& p) { return p.SaveProject(path); });
}
// Generation answers 0 whatever happened; its outcome reaches the host as
// log records, and so does a failure. The checks report through the log too.
int EntryGenerate(const char* outputDir) {
  return Forward("QRINpGenerate", -1, 0, kLog, [=](CQRINpPluginBase& p) { return p.Generate(outputDir); });
}
int EntryAuxStep(uint32_t value) {
  return Forward("QRINpAuxStep", -1, 0, kLog, [=](CQRINpPluginBase& p) { return p.AuxStep(value); });
}
bool EntryCheck() {
  return Forward("QRINpCheck", false, false, kLog, [](CQRINpPluginBase& p) { return p.Check(); });
}
bool EntryAuxCheck(uint32_t value) {
  return Forward("QRINpAuxCheck", false, false, kLog, [=](CQRINpPluginBase& p) { return p.AuxCheck(value); });
}
int EntryAuxQuery(uint32_t first, uint32_t second) {
  return Forward("QRINpAuxQuery", -1, -1, kBox,
                 [=](CQRINpPluginBase& p) { return p.AuxQuery(first, second); });
}

QRINpPluginApi theApiTable;

}  // namespace

extern "C" {

QRINpPluginApi* GetPluginApi() {
  return GuardEntry<QRINpPluginApi*>("GetPluginApi", kBox, nullptr, [] {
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
  });
}

int QRINpStartPlugin(const QRINpStartInfo* start, const QRINpChipNames* chip, const char* descriptionFile) {
  return GuardEntry("QRINpStartPlugin", kBox, -1, [&] {
    if (!PluginLibraryInitialised()) return -1;
    if (!thePlugin) thePlugin = CreatePluginObject();
    theCurrentPlugin = thePlugin;
    if (!thePlugin) return -1;
    return thePlugin->Start(start, chip, descriptionFile);
  });
}

void QRINpFinishPlugin() {
  CQRINpPluginBase* plugin = theCurrentPlugin;
  if (!plugin) return;
  GuardEntry("QRINpFinishPlugin", kBox, [plugin] { plugin->Finish(); });
  // The object is gone, also when finishing it failed half-way.
  thePlugin = nullptr;
  theCurrentPlugin = nullptr;
}

}  // extern "C"
