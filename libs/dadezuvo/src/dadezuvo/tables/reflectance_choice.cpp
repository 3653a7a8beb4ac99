/*
 * Builds the combo entries from the table sets and selects the one matching the settings,
 * appending it if none does.
 */
#include "dadezuvo/tables/reflectance_choice.h"

#include "platform/codepage.h"
#include "appbase/text/number_text.h"

namespace dadezuvo {

ReflectanceChoice ChooseReflectances(const std::vector<ReflectanceSet>& fromTables, const CGroupParams& settings) {
  ReflectanceChoice choice{fromTables, -1};
  // Texts 70, 50 and 20 give "70 / 50 / 20"; a table label with other spacing does not match.
  const std::string label = settings.dKO1 + " / " + settings.dKO2 + " / " + settings.dKO3;
  const std::string key = platform::ToLowerUtf8(label);
  for (std::size_t k = 0; k < choice.sets.size(); ++k) {
    // The first of several equal labels wins.
    if (platform::ToLowerUtf8(choice.sets[k].label) == key) {
      choice.selected = static_cast<int>(k);
      return choice;
    }
  }
  choice.sets.push_back({label, appbase::StrToReal(settings.dKO1), appbase::StrToReal(settings.dKO2),
                         appbase::StrToReal(settings.dKO3)});
  choice.selected = static_cast<int>(choice.sets.size()) - 1;
  return choice;
}

}  // namespace dadezuvo
