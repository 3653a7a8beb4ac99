/*
 * Looks up a text by its id in a table built on the first call.
 */
#include "vediruvavor/documents/scheme_texts.h"

#include <unordered_map>

namespace vent {

const char* SchemeText(int id) {
  using namespace scheme_ids;
  static const std::unordered_map<int, const char*> table = {
      {kNotForFlowMark, "Обозначение для данного элемента не проставляется!"},
      {kNoHeightMark, "Простановка высотной отметки не осуществляется!"},
      {kNoDesignation, "Простановка обозначения не осуществляется!"},
      {kSchemeFilePrefix, "Аксонометрическая_схема_системы_"},
  };
  const auto it = table.find(id);
  // The texts are string literals, so the pointer stays valid and the caller does not free it.
  return it == table.end() ? nullptr : it->second;
}

}  // namespace vent
