// The library-wide plug-in state: the one plug-in object and its factory.
#pragma once

#include "framework/plugin_interfaces.h"

// The single plug-in object of this library, or null.
extern CQRINpPluginBase* thePlugin;
// The object that QRINpFinishPlugin finishes; always the same as thePlugin.
extern CQRINpPluginBase* theCurrentPlugin;

// The application part of thePlugin, or null when there is no object or the
// object has none.
CQRINpApp* GetPluginApp();

// The chip layer names the class of the library's plug-in object by
// registering a factory once, at load time. Without one (or when it answers
// null) QRINpStartPlugin answers -1.
using PluginFactory = CQRINpPluginBase* (*)();
void SetPluginFactory(PluginFactory factory);

// Registers a factory from a static initialiser of the chip layer:
//   static PluginFactoryRegistration reg([] { return new CMyPlugin; });
struct PluginFactoryRegistration {
  explicit PluginFactoryRegistration(PluginFactory factory) { SetPluginFactory(factory); }
};

// A new object from the registered factory, or null (no factory, or the
// factory failed).
CQRINpPluginBase* CreatePluginObject();

// The module handle of this plug-in library, kept at load time.
HMODULE GetPluginModuleHandle();
// Whether the library's initialisation at load time succeeded.
bool PluginLibraryInitialised();
void SetPluginLibraryInitialised(bool ok);
