/*
 * Stores a text's translation in the session, replacing any earlier one.
 */
#include "host/testing/translations.h"

#include "host/model/model.h"

namespace host::testing {

void SetTranslation(const std::string& text, const std::string& translation) {
  Model::Get().session.translations[text] = translation;
}

}  // namespace host::testing
