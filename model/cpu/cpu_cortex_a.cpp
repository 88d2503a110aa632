#include "model/cpu/cpu_cortex_a.h"

#include "framework/number_text.h"
#include "model/ormel/check_box.h"
#include "model/ormel/cortex_a.h"
#include "model/ormel/spin_box.h"

namespace CPU {
namespace Vorel {
namespace {

// Range and step of a spin-box description, when the entry is one.
void TakeRange(ORMEL::CQRINOrmelElement* entry, int32_t& lower, int32_t& upper, int32_t& step) {
  // A missing entry and one of another kind both end as null here, leaving the caller's three
  // values untouched.
  ORMEL::CQRINOrmelSpinBox* spin = entry ? entry->AsSpinBox() : nullptr;
  if (!spin) return;
  lower = spin->lower;
  upper = spin->upper;
  if (!spin->accels.empty()) step = static_cast<int32_t>(spin->accels.front().inc);
}

}  // namespace

CQRINCpuCortexA::CQRINCpuCortexA() { CQRINCpuCortexA::Reset(); }

CQRINCpuCortexA::CQRINCpuCortexA(ORMEL::CQRINOrmelCortexA& category) {
  // Defaults come first because each lookup below may find nothing: without an "IDC_ED_IMASK" spin
  // box the mask range stays 1..63 with step 1.
  CQRINCpuCortexA::Reset();
  ORMEL::CQRINOrmelUIContainer& controls = category.GetControlMap();
  id = category.GetName();
  TakeRange(controls.Find("IDC_ED_INTNO"), intnoLower, intnoUpper, intnoStep);
  TakeRange(controls.Find("IDC_ED_IMASK"), imaskLower, imaskUpper, imaskStep);
  ORMEL::CQRINOrmelElement* sleepEntry = controls.Find("IDC_CHK_SLEEP");
  if (ORMEL::CQRINOrmelCheckBox* check = sleepEntry ? sleepEntry->AsCheckBox() : nullptr)
    sleep = check->checked;
}

CQRINCpuCortexA::CQRINCpuCortexA(const CQRINCpuCortexA& other) : CQRINCpuCore() {
  CQRINCpuCortexA::Copy(other);
}

CQRINCpuCortexA& CQRINCpuCortexA::operator=(const CQRINCpuCortexA& other) {
  if (this != &other) CQRINCpuCortexA::Copy(other);
  return *this;
}

CQRINCpuCortexA::~CQRINCpuCortexA() = default;

void CQRINCpuCortexA::Reset() {
  id = "Core0";
  intnoLower = 0;
  intnoUpper = 127;
  intnoStep = 1;
  imaskLower = 1;
  imaskUpper = 63;
  imaskStep = 1;
  sleep = false;
  exceptions.clear();
  exceptions.emplace_back(1, "Undefined instruction", "");
  exceptions.emplace_back(2, "SVC", "");
  exceptions.emplace_back(3, "Prefetch abort", "");
  exceptions.emplace_back(4, "Data abort", "");
}

void CQRINCpuCortexA::Save(boost::property_tree::ptree& node, bool /*symbolic*/) const {
  node.put("<xmlattr>.id", id.str());
  node.put("CFG_LOWPOWER_SLEEP", sleep ? "true" : "false");
  // add_child appends even when the key exists, giving each handler its own element; put would
  // replace the previous one.
  for (const Kernel::Vorel::CQRINExc& exception : exceptions)
    exception.Save(node.add_child("Exception", boost::property_tree::ptree()), false);
}

void CQRINCpuCortexA::Load(const boost::property_tree::ptree& node) {
  id = node.get<std::string>("<xmlattr>.id", "");
  sleep = false;
  if (const auto child = node.get_child_optional("CFG_LOWPOWER_SLEEP")) WholeTextToBool(child->data(), sleep);
  exceptions.clear();
  for (const auto& child : node) {
    if (child.first != "Exception") continue;
    Kernel::Vorel::CQRINExc exception;
    exception.Load(child.second, false);
    exceptions.push_back(exception);
  }
}

void CQRINCpuCortexA::Copy(const CQRINCpuCortexA& other) {
  id = other.id;
  intnoLower = other.intnoLower;
  intnoUpper = other.intnoUpper;
  intnoStep = other.intnoStep;
  imaskLower = other.imaskLower;
  imaskUpper = other.imaskUpper;
  imaskStep = other.imaskStep;
  exceptions = other.exceptions;
  sleep = other.sleep;
}

}  // namespace Vorel
}  // namespace CPU
