// Resource tables: a module's table is the one registered for it or the one
// its exported PelkModuleResources answers. The symbol must lie in the module
// itself, not in a library it depends on.
#include "win/resources.h"

#include <dlfcn.h>

#include <cstring>
#include <map>

#include "win/module.h"

namespace {

// Never destroyed, as every process-wide table of the platform: code that
// runs while the process exits (a library's unload handler, the leak check)
// may still reach it.
std::map<HMODULE, const PelkResourceTable*>& Registered() {
  static auto* const tables = new std::map<HMODULE, const PelkResourceTable*>;
  return *tables;
}

}  // namespace

extern "C" {

void PelkRegisterModuleResources(HMODULE module, const PelkResourceTable* table) {
  if (!module) return;
  if (table)
    Registered()[module] = table;
  else
    Registered().erase(module);
}

const PelkResourceTable* PelkGetModuleResources(HMODULE module) {
  if (!module) return nullptr;
  auto it = Registered().find(module);
  if (it != Registered().end()) return it->second;
  if (!PelkIsLoadedModule(module)) return nullptr;
  void* symbol = dlsym(reinterpret_cast<void*>(module), PELK_RESOURCE_SYMBOL);
  if (!symbol || PelkModuleFromAddress(symbol) != module) return nullptr;
  auto function = reinterpret_cast<PelkModuleResourcesFunction>(symbol);
  return function();
}

const PelkDialogTemplate* PelkFindDialog(HMODULE module, UINT id) {
  const PelkResourceTable* table = PelkGetModuleResources(module);
  if (!table) return nullptr;
  for (size_t i = 0; i < table->dialogCount; ++i)
    if (table->dialogs[i].id == id) return &table->dialogs[i];
  return nullptr;
}

const char* PelkFindString(HMODULE module, UINT id) {
  const PelkResourceTable* table = PelkGetModuleResources(module);
  if (!table) return nullptr;
  for (size_t i = 0; i < table->stringCount; ++i)
    if (table->strings[i].id == id && table->strings[i].text) return table->strings[i].text;
  return nullptr;
}

const PelkImageResource* PelkFindImage(HMODULE module, UINT id, int kind) {
  const PelkResourceTable* table = PelkGetModuleResources(module);
  if (!table) return nullptr;
  for (size_t i = 0; i < table->imageCount; ++i)
    if (table->images[i].id == id && table->images[i].kind == kind) return &table->images[i];
  return nullptr;
}

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const char* text = PelkFindString(instance, id);
  if (!text) {
    buffer[0] = '\0';
    return 0;
  }
  size_t n = std::strlen(text);
  if (n > static_cast<size_t>(size) - 1) n = static_cast<size_t>(size) - 1;
  std::memcpy(buffer, text, n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // extern "C"
