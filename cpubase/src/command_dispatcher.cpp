// The host's commands: parameter and peripheral queries, the initial
// project, and the page list kept by the form manager.
#include "cpubase/cpu_doc_base.h"
#include "cpubase/cpu_plugin_base.h"
#include "framework/path_utils.h"
#include "framework/plugin_file.h"
#include "framework/text_cut.h"

namespace {

const unsigned kQueryArgument = 2;

// At most size - 2 bytes and the terminator: the host's buffer size minus one
// is the bound, terminator included.
void CopyBounded(const CString& text, char* buffer, unsigned size) {
  if (!buffer || size < 2) return;
  CopyCutText(buffer, text, size - 2);
}

}  // namespace

int CPelkVrlCpuBase::Command(unsigned code, unsigned argument, void* data) {
  switch (code) {
    case QRINP_CMD_GET_PARAM: {
      if (argument != kQueryArgument || !data || !m_document) return 0;
      const auto* query = static_cast<const QRINpParamQuery*>(data);
      return m_document->GetParam(query->name, query->type, query->index, query->reserved, query->value,
                                  query->requester);
    }
    case QRINP_CMD_GET_INIT_PROJECT: {
      CString project;
      GetInitProject(project);
      if (project.IsEmpty()) return 0;
      CopyBounded(AppendDataPath(GetPluginDirectory(), project), static_cast<char*>(data), argument);
      return 1;
    }
    case QRINP_CMD_GET_PERIPH:
      if (argument != kQueryArgument || !data || !m_document) return 0;
      return m_document->QueryPeripheral(static_cast<QRINpPeriphQuery*>(data));
    case QRINP_CMD_GET_ITEM_COUNT: {
      if (!data) return 1;
      auto* document = dynamic_cast<CPelkVrlCpuDocBase*>(m_document);
      *static_cast<int32_t*>(data) = document ? static_cast<int32_t>(document->GetItemCount()) : 0;
      return 1;
    }
    case QRINP_CMD_NOOP:
      return 1;
    case QRINP_CMD_FORM_COMMAND:
    case QRINP_CMD_GET_FORM_COUNT:
    case QRINP_CMD_GET_FORM_INFO:
    case QRINP_CMD_SHOW_FORM:
    case QRINP_CMD_APPLY_FORM:
    case QRINP_CMD_HIDE_FORM:
      return PageCommand(code, argument, data);
    default:
      return 0;
  }
}
