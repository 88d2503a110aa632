// The keys the stand-in host answers, as the caller gives them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/host_records.h"

namespace pelkhost {

struct ParamValue {
  bool isText = false;
  int32_t integer = 0;
  std::string text;
};

class ParamTable {
 public:
  void SetInteger(const std::string& key, int32_t value);
  void SetText(const std::string& key, const std::string& value);
  // "KEY=VALUE": a value that is wholly a decimal integer (or "0x" hex) is an
  // integer, anything else a text. False when there is no "=" or no key.
  bool SetFromAssignment(const std::string& assignment);

  std::optional<ParamValue> Find(const std::string& key) const;

  // Answers a parameter query the way a host does: writes the value and
  // answers 1 exactly when the key is known; texts are cut to at most 254
  // bytes, never inside a character.
  int Answer(const QRINpParamQuery& query) const;

 private:
  std::map<std::string, ParamValue> m_values;
};

}  // namespace pelkhost
