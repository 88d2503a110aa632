// The test chip as a plug-in library: its factory and its own resources.
#include "../support/test_chip.h"
#include "framework/plugin_entry.h"
#include "win/windows.h"

namespace {

PluginFactoryRegistration registration([]() -> CQRINpPluginBase* { return new pelktest::TestChipPlugin; });

const PelkStringResource kStrings[] = {
    {1008, "Fehler: Datei %s\nMeldung: %s"},
};

// The icon and the strip of page images; their pixels are blank.
const PelkImageResource kImages[] = {
    {1000, PELK_RESOURCE_ICON, 16, 16, 32, nullptr},
    {1001, PELK_RESOURCE_BITMAP, 272, 16, 24, nullptr},
};

const PelkResourceTable kTable{pelktest::kTestPageDialogs,
                               PELK_COUNT_OF(pelktest::kTestPageDialogs),
                               kStrings,
                               PELK_COUNT_OF(kStrings),
                               kImages,
                               PELK_COUNT_OF(kImages)};

}  // namespace

PELK_MODULE_RESOURCES { return &kTable; }
