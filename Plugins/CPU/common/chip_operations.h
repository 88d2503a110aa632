// The chip document's operations that read alike in both chips, over the
// chip interface (chip_interface.h): each chip's document defines its own
// LoadSettingsFile, Generate, Check, NotifyUartObjects and UpdateUartObjects
// as one call of these. The lookups at the end serve the shared pages.
#pragma once

#include "chip_interface.h"
#include "framework/host_records.h"
#include "framework/plugin_interfaces.h"
#include "model/ormel/ui_container.h"
#include "model/ormel/vrl_intc.h"
#include "model/ormel/vrl_uart.h"

// The settings file (false when the document has no model or the file does
// not read), then the second file the settings name (its failure has shown
// its message already); the configuration then takes its defaults from
// them, and the document counts as unmodified.
bool LoadChipSettingsFile(CQRINpDocument& document, IChipDocument& chip, const char* settingsPath);

// The generation order of chip_generation.h with the interrupt controller's
// driver, the chip's timer driver and the UART driver when a channel is
// used; nothing without a model.
void GenerateChipSources(const IChipDocument& chip, const char* outputDir, QRINpLogCallback log);

// The checks of chip_check.h by the chip's rules; true (nothing to report)
// without a configuration.
bool CheckChip(const IChipDocument& chip, QRINpLogCallback log);

// The UART channel's device, event flag and ISRs with the level at the host:
// declared when used, withdrawn when not, or updated. Nothing for a null
// chip or a channel the settings lack.
void NotifyUartObjects(const IChipDocument* chip, int channel, int level, bool used);
void UpdateUartObjects(const IChipDocument* chip, int channel, int level);

// What the pages show, null without settings: the interrupt-controller
// category; the UART channel at a position (null for one the category
// lacks); its control map (the shared empty one for a missing channel).
ORMEL::CQRINOrmelVrlINTC* IntcCategoryOf(const IChipDocument* chip);
ORMEL::CQRINOrmelVrlUart::Channel* UartChannelOf(const IChipDocument* chip, int channel);
ORMEL::CQRINOrmelUIContainer* UartControlMapOf(const IChipDocument* chip, int channel);
// The UART record at a position, or null.
CUart* UartRecordOf(const IChipDocument* chip, int channel);
