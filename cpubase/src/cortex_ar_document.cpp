/*
 * Answers parameter queries from the configuration's core records and keeps the exception handler
 * names in step with the host. Both directions of the exchange work on the same records: sending
 * passes each record's address to the host, while reading asks for a count, then for a number and
 * a name per item, and matches them to records by exception number. A core index outside the
 * configuration, or a configuration of another class, makes these methods do nothing or return 0.
 */
#include "cpubase/cortex_ar_document.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "cpubase/cortex_ar_configs.h"
#include "cpubase/cortex_ar_settings.h"
#include "framework/plugin_entry.h"
#include "framework/text_cut.h"

namespace {

const size_t kHandlerBufferSize = 256;

// Without a plug-in application the answer is 0 and the query's value is untouched, so callers
// must set that value beforehand.
LRESULT AskHost(QRINpParamQuery& query) {
  CQRINpApp* app = GetPluginApp();
  return app ? app->SendToHost(QRINP_MSG_GET_PARAM, 1, reinterpret_cast<LPARAM>(&query)) : 0;
}

// Packs the core into the upper 16 bits and the item into the lower 16: core 1, item 3 gives
// 0x10003, which is 65539.
int32_t ExceptionIndex(int core, uint32_t item) {
  return static_cast<int32_t>((static_cast<uint32_t>(core) << 16) | (item & 0xFFFFu));
}

// The host hands back at most QRINP_PARAM_TEXT_MAX bytes of a handler name:
// an answer that is the stored name cut there carries no change, only the cut.
bool IsCutOfStoredName(const char* answer, const CString& stored) {
  const size_t kept = CutLength(stored, QRINP_PARAM_TEXT_MAX);
  return std::strlen(answer) == kept && std::strncmp(answer, stored, kept) == 0;
}

}  // namespace

// The base destructor deletes neither object, so it is done here. The qualified name states that
// this class's version runs, since a destructor does not dispatch to a derived override.
CCortexARDocument::~CCortexARDocument() { CCortexARDocument::ReleaseModel(); }

// Clearing the pointers makes a second call harmless, as happens when the model is released before
// the document is destroyed.
void CCortexARDocument::ReleaseModel() {
  delete configs;
  configs = nullptr;
  delete settings;
  settings = nullptr;
}

CCortexARConfigs* CCortexARDocument::GetCortexARConfigs() const {
  return dynamic_cast<CCortexARConfigs*>(configs);
}

// The type and reserved arguments are ignored: value must point to an int32_t whatever type the
// caller names. With two cores, index 1 reads the second and index 2 returns 0.
int CCortexARDocument::GetCpuParam(const char* name, int, int index, int, void* value) {
  if (!name || !value) return 0;
  using Core = CPU::Vorel::CQRINCpuCortexA;
  // Built once, on the first call that gets this far. The string_view keys compare by content and
  // refer to literals, so they stay valid.
  static const std::unordered_map<std::string_view, int32_t (*)(const Core&)> keys = {
      {"CFG_INTNOMIN", [](const Core& c) -> int32_t { return c.intnoLower; }},
      {"CFG_INTNOMAX", [](const Core& c) -> int32_t { return c.intnoUpper; }},
      {"CFG_INTNOINC", [](const Core& c) -> int32_t { return c.intnoStep; }},
      {"CFG_IMASK_MIN", [](const Core& c) -> int32_t { return c.imaskLower; }},
      {"CFG_IMASK_MAX", [](const Core& c) -> int32_t { return c.imaskUpper; }},
      {"CFG_IMASK_INC", [](const Core& c) -> int32_t { return c.imaskStep; }},
      {"CFG_LOWPOWER_SLEEP", [](const Core& c) -> int32_t { return c.sleep ? 1 : 0; }},
  };
  // Scripts ask every other key through here first: each of these begins
  // with "CFG_I" or "CFG_L", which turns most others away at once, and the
  // key is found before the configuration is looked up.
  if (name[0] != 'C' || name[1] != 'F' || name[2] != 'G' || name[3] != '_' ||
      (name[4] != 'I' && name[4] != 'L'))
    return 0;
  const auto key = keys.find(name);
  if (key == keys.end()) return 0;
  const CCortexARConfigs* family = GetCortexARConfigs();
  if (!family || index < 0 || static_cast<size_t>(index) >= family->cores.size()) return 0;
  *static_cast<int32_t*>(value) = key->second(family->cores[static_cast<size_t>(index)]);
  return 1;
}

int CCortexARDocument::GetExtraParam(const char* name, int, int, int, void*) {
  return name && std::strcmp(name, "CFG_PERIPH_NETBUF_SIZE") == 0 ? 1 : 0;
}

void CCortexARDocument::SendExceptionHandlers(int core) {
  CCortexARConfigs* family = GetCortexARConfigs();
  CQRINpApp* app = GetPluginApp();
  if (!family || !app || core < 0 || static_cast<size_t>(core) >= family->cores.size()) return;
  // The core sits above the object kind, so core 1 adds 0x10000 to QRINP_KOBJ_EXC.
  const WPARAM kind = (static_cast<WPARAM>(static_cast<uint32_t>(core)) << 16) | QRINP_KOBJ_EXC;
  for (Kernel::Vorel::CQRINExc& exception : family->cores[static_cast<size_t>(core)].exceptions) {
    const LPARAM record = reinterpret_cast<LPARAM>(&exception);
    // Removal comes first so that repeated sends do not declare an exception twice, and so that
    // one whose name was emptied ends up undeclared.
    app->SendToHost(QRINP_MSG_REMOVE_OBJECT, kind, record);
    if (!exception.hdr.IsEmpty()) app->SendToHost(QRINP_MSG_ADD_OBJECT, kind, record);
  }
}

void CCortexARDocument::ReadExceptionHandlers(int core) {
  CCortexARConfigs* family = GetCortexARConfigs();
  if (!family || core < 0 || static_cast<size_t>(core) >= family->cores.size()) return;
  std::vector<Kernel::Vorel::CQRINExc>& exceptions = family->cores[static_cast<size_t>(core)].exceptions;

  int32_t count = 0;
  QRINpParamQuery query{"CFG_EXC_COUNT", QRINP_PARAM_INT, ExceptionIndex(core, 0), 0, &count, nullptr};
  AskHost(query);  // the count is whatever the host left in it
  // An unanswered query leaves the initial 0, so the stored names stay as they are.
  if (count < 1) return;
  // The index keeps 16 bits of the item: more items could only repeat.
  const uint32_t items = std::min<uint32_t>(static_cast<uint32_t>(count), kMaxExceptionItems);

  for (uint32_t i = 0; i < items; ++i) {
    int32_t number = 0;
    QRINpParamQuery numberQuery{"CFG_EXCNO", QRINP_PARAM_INT, ExceptionIndex(core, i), 0, &number, nullptr};
    // An item the host does not answer is skipped; the ones after it are still read.
    if (AskHost(numberQuery) != 1) continue;
    char handler[kHandlerBufferSize] = {};
    QRINpParamQuery handlerQuery{"CFG_EXCHDR", QRINP_PARAM_STR, ExceptionIndex(core, i), 0, handler, nullptr};
    if (AskHost(handlerQuery) != 1) continue;
    // Ends the text even if the host filled the whole buffer, since strlen runs on it below.
    handler[kHandlerBufferSize - 1] = '\0';
    auto it = std::find_if(exceptions.begin(), exceptions.end(), [number](const Kernel::Vorel::CQRINExc& e) {
      return e.no == static_cast<uint32_t>(number);
    });
    // Numbers without a record are dropped rather than added. An empty answer clears a stored
    // name.
    if (it != exceptions.end() && !IsCutOfStoredName(handler, it->hdr)) it->hdr = handler;
  }
}
