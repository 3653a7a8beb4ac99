/*
 * Sets one entry of the session's translation table, or removes it when the host text is empty.
 */
#include "host/testing/host_texts.h"

#include "model/model.h"

namespace host::testing {

void SetHostText(const std::string& libraryText, const std::string& hostText) {
  auto& table = Model::Get().session.translations;
  if (hostText.empty()) table.erase(libraryText);
  else table[libraryText] = hostText;
}

}  // namespace host::testing
