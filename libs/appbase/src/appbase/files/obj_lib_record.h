#pragma once

#include <array>
#include <string>

namespace appbase {

// One catalogue element as the libraries describe it: 19 texts, the first the path of the element's
// fragment library, then a second text, eleven column texts and six further texts.
struct CObjLibRecord {
  static constexpr int kTexts = 19;
  // Texts 15 to 19 (counted from 1) take a data section's description lines.
  static constexpr int kComment1 = 14, kComment2 = 15, kEdit1 = 16, kEdit2 = 17, kEdit3 = 18;

  std::array<std::string, kTexts> texts;

  const std::string& LibraryPath() const { return texts[0]; }
};

}  // namespace appbase
