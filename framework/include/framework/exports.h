// The exported functions of a plug-in library, bound by name by the host.
#pragma once

#include "framework/host_records.h"

#define PELK_PLUGIN_EXPORT __attribute__((visibility("default")))

extern "C" {

// The table of 17 entry functions; may be called at any time.
PELK_PLUGIN_EXPORT QRINpPluginApi* GetPluginApi();
// Creates the plug-in object on the first call and starts it; -1 when no
// object can be created.
PELK_PLUGIN_EXPORT int QRINpStartPlugin(const QRINpStartInfo* start, const QRINpChipNames* chip,
                                        const char* descriptionFile);
// Finishes and deletes the plug-in object; nothing without one.
PELK_PLUGIN_EXPORT void QRINpFinishPlugin();

}  // extern "C"
