/*
 * Gives the GPIO pages their way to the plug-in's settings and port records, and moves values
 * between combo boxes and stored bytes. Each lookup starts again at the plug-in object and yields
 * null as soon as a link is missing; the selection helpers accept such a null description and then
 * change nothing. SelectChoice turns a stored value into a list position, and TakeSelectedByte
 * turns the selected entry's item data back into a byte.
 */
#include "gpio_choices.h"

#include <cstdint>

#include "framework/plugin_entry.h"
#include "gpio_settings.h"
#include "model/ormel/element.h"
#include "tz2k_configs.h"
#include "tz2k_document.h"
#include "tz2k_settings.h"

namespace tz2100 {

namespace {

CTZ2kDocument* GetPluginDocument() {
  CQRINpApp* app = GetPluginApp();
  return app ? dynamic_cast<CTZ2kDocument*>(app->m_document) : nullptr;
}

}  // namespace

const CGPIOSettings* GetPluginGpioSettings() {
  CTZ2kDocument* document = GetPluginDocument();
  const CTZ2kSettings* settings = document ? document->GetTZ2kSettings() : nullptr;
  return settings ? &settings->GetGpioSettings() : nullptr;
}

CGPIOPortSet* GetPluginGpioPorts() {
  CTZ2kDocument* document = GetPluginDocument();
  CTZ2kConfigs* configs = document ? document->GetTZ2kConfigs() : nullptr;
  return configs ? &configs->ports : nullptr;
}

const ORMEL::CQRINOrmelComboBox* FindInterruptChoice(int k) {
  const CGPIOSettings* gpio = GetPluginGpioSettings();
  if (!gpio) return nullptr;
  // Both tables run in the order IMASK, INTEV, INTSE, INTBE, which the dialog's arrays share;
  // reordering one alone would pair a combo box with another register's choices.
  static const ChoiceName kNames[kInterruptChoiceCount] = {{"CFG_IMASK", "IDC_CB_IMASK"},
                                                           {"CFG_INTEV", "IDC_CB_INTEV"},
                                                           {"CFG_INTSE", "IDC_CB_INTSE"},
                                                           {"CFG_INTBE", "IDC_CB_INTBE"}};
  ORMEL::CQRINOrmelElement* elements[kInterruptChoiceCount] = {gpio->GetImask(), gpio->GetIntev(),
                                                               gpio->GetIntse(), gpio->GetIntbe()};
  if (k < 0 || k >= kInterruptChoiceCount || !elements[k]) return nullptr;
  ORMEL::CQRINOrmelElement* found = elements[k]->FindControl(kNames[k].symbol, kNames[k].control);
  return found ? found->AsComboBox() : nullptr;
}

void SelectChoice(CComboBox& combo, const ORMEL::CQRINOrmelComboBox* description, int value) {
  if (!description) return;
  // The position in the description serves as the combo box index, so the box must hold the same
  // items in the same order. With item data 0, 1, 2 the value 2 selects entry 2, and the value 7
  // falls back to entry 0.
  const auto item = description->FindItemByData(value);
  // By position: a prefix search on the text could find an earlier entry.
  combo.SetCurSel(item != description->items.end() ? static_cast<int>(item - description->items.begin()) : 0);
}

void TakeSelectedByte(const CComboBox& combo, const ORMEL::CQRINOrmelComboBox* description, uint8_t& byte) {
  const int selected = combo.GetCurSel();
  if (!description || selected == CB_ERR) return;
  byte = static_cast<uint8_t>(combo.GetItemData(selected) & 0xFF);
}

}  // namespace tz2100
