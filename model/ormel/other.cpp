#include "model/ormel/other.h"

namespace ORMEL {

CQRINOrmelOther::~CQRINOrmelOther() = default;

void CQRINOrmelOther::Parse(const Node& /*node*/, CQRINOrmelElement* /*parent*/) {}

}  // namespace ORMEL
