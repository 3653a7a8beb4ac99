/*
 * Converts between number lists and separated text. Both parsers share one template and differ
 * only in how a field becomes a number.
 */
#include "zavizadu/objects/value_lists.h"

#include <cstdlib>

#include "appbase/text/number_text.h"
#include "appbase/text/text_fields.h"

namespace zavizadu {
namespace {

// Asks for fields 0, 1, 2 and so on until the splitter answers -1. The old contents of out are
// dropped first, and a local splitter serves when the caller passes none.
template <typename T, typename Convert>
void ParseList(std::vector<T>& out, const std::string& text, char separator, appbase::CTextFields* fields,
               Convert convert) {
  out.clear();
  appbase::CTextFields own;
  appbase::CTextFields& splitter = fields ? *fields : own;
  std::string field;
  for (int n = 0; splitter.GetField(field, text, n, separator) != -1; ++n) out.push_back(convert(field));
}

}  // namespace

void JoinInts(std::string& out, const std::vector<std::int32_t>& values, char separator, bool trailing, bool clear) {
  if (clear) out.clear();
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += std::to_string(values[i]);
    // For 1 and 2 with a comma this gives "1,2", or "1,2," when trailing is set; an empty list
    // adds nothing.
    if (trailing || i + 1 < values.size()) out += separator;
  }
}

void ParseIntList(std::vector<std::int32_t>& out, const std::string& text, char separator,
                  appbase::CTextFields* fields) {
  ParseList(out, text, separator, fields, [](const std::string& f) { return std::atoi(f.c_str()); });
}

void ParseRealList(std::vector<double>& out, const std::string& text, char separator, appbase::CTextFields* fields) {
  ParseList(out, text, separator, fields, [](const std::string& f) { return appbase::StrToReal(f); });
}

void CTextOnceList::AddTextOnce(const std::string& text) {
  ++calls_;
  if (texts_.size() >= calls_) return;
  texts_.push_back(text);
}

}  // namespace zavizadu
