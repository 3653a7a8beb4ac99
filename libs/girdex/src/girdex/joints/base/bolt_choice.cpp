#include "girdex/joints/base/bolt_choice.h"

#include <cmath>

namespace girdex {
namespace {

// Blank cells of the text table come back as blanks.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

bool BoltRowServes(double packThickness, double rowS) { return std::fabs(packThickness - rowS) < 1.0; }

bool UsesGostColumns(const std::string& standard, const std::string& column10) {
  return standard == kBoltStandardGost || IsBlank(column10);
}

std::string ChooseBoltDesignation(const std::string& standard, const std::string& column6, const std::string& column10) {
  return UsesGostColumns(standard, column10) ? column6 : column10;
}

}  // namespace girdex
