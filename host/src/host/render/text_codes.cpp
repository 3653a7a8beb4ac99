#include "host/render/text_codes.h"

#include <cctype>

namespace host::render {

std::string WithoutLeadingCode(const std::string& text) {
  if (text.size() < 2 || text[0] != '&' || text[1] != '2') return text;
  // "&23" is no code: the code is one digit.
  if (text.size() > 2 && std::isdigit(static_cast<unsigned char>(text[2]))) return text;
  return text.substr(text.size() > 2 && text[2] == ' ' ? 3 : 2);
}

}  // namespace host::render
