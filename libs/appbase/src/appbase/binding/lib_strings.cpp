/*
 * Turns text ids into wording, letting the host replace the library's own text, and passes the
 * result on as a string or to the host's message calls.
 */
#include "appbase/binding/lib_strings.h"

#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "platform/codepage.h"

namespace appbase {

std::string LoadLibString(int id) {
  const std::string resource = LibResourceString(id);
  if (!GetDraftonObject()) return resource;
  std::string host = GetDraftonObject()->ReplacementText(resource);
  return host.empty() ? LibResourceString(id) : host;
}

std::u16string LoadLibWideString(int id) { return id != 0 ? platform::ToWide(LoadLibString(id)) : std::u16string(); }

int ShowHostMessage(int id) {
  if (id == 0) return 0;
  const std::string text = LoadLibString(id);
  if (GetDraftonObject()) GetDraftonObject()->ErrorMessage(text);
  // Answers 1 without a host too, when nothing is shown: the result tells that the id was not 0.
  return 1;
}

void ShowHostText(int id) {
  const std::string text = LoadLibString(id);
  if (GetDraftonObject()) GetDraftonObject()->InfoMessage(text);
}

}  // namespace appbase
