/*
 * Writes the CNC export rows of a detail as record attributes, filled from its stamp and name.
 * WriteCncExportAttributes looks for the attribute library first, then takes the pairs from
 * CncExportRows in order, packs each into one fixed-size record and creates an attribute from it,
 * all under the same key.
 */
#include "girdex/documents/cnc_attributes.h"

#include <cstdio>
#include <cstdlib>

#include "hostapi/messages.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/profile.h"
#include "platform/codepage.h"

namespace girdex {
namespace {

constexpr const char* kCncAttrPassword = "806";

// Without a blank the result is empty, not the whole text.
std::string CncTextBeforeBlank(const std::string& text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : text.substr(0, blank);
}

// The plate's thickness (or a profile's leading number) before the size field's first blank.
std::string CncThicknessText(const std::string& size) {
  // The whole head must read as a number: "10 200" gives "10", while "100x8 6" or a lone "12"
  // gives "0".
  const std::string head = CncTextBeforeBlank(size);
  char* end = nullptr;
  const double value = head.empty() ? 0 : std::strtod(head.c_str(), &end);
  const bool number = !head.empty() && end != nullptr && *end == '\0';
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", number ? value : 0.0);
  return buffer;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CncExportRows(const StampText& stamp, const std::string& name) {
  // Unlike the size, a steel text without a blank is kept whole.
  const std::size_t blank = stamp.steel.find(' ');
  const std::string grade = blank == std::string::npos ? stamp.steel : stamp.steel.substr(0, blank);
  return {{"C", "0"},     {"D", stamp.designation}, {"N", name},  {"POS", ""},
          {"M", grade},   {"CP", "P"},              {"P", "LIST"}, {"LP", "0"},
          {"SA", "0"},    {"TA", CncThicknessText(stamp.size)},   {"QI", "0"},
          {"SCA", "0"},   {"Имя файла экспорта", ""}};
}

std::vector<char> CncRowBytes(const std::string& name, const std::string& value) {
  // The name starts at byte 0 and the value at byte 255; the zero fill covers whatever the texts
  // leave free.
  std::vector<char> row(kCncRowSize, 0);
  platform::PutFixedCp1251(row.data(), kCncFieldSize, name);
  platform::PutFixedCp1251(row.data() + kCncFieldSize, kCncFieldSize, value);
  return row;
}

bool WriteCncExportAttributes(const StampText& stamp, const std::string& name) {
  const std::string library = AttrLibrary(false);
  if (library.empty()) {
    dt::Error("Библиотека атрибутов girdex.lat не найдена");
    return false;
  }
  for (const auto& [key, value] : CncExportRows(stamp, name)) {
    const std::vector<char> row = CncRowBytes(key, value);
    // A refused row is told and the next ones are still written.
    if (dt::CreateRecordAttr(0, kCncAttrKey, library, 0, 0, row.data(), kCncRowSize, kCncAttrPassword) == 0) {
      dt::Error("Атрибут " + key + " не создан");
    }
  }
  // Refused rows do not change the result: false means only that the library was not found.
  return true;
}

}  // namespace girdex
