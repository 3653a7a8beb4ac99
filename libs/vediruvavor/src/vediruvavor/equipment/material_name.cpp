/*
 * Looks up a material's name by number: the file is found and read whole, its text scanned line by
 * line, and the result converted from Windows-1251 only for display.
 */
#include "vediruvavor/equipment/material_name.h"

#include <cstdlib>

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/dbfiles/materials_file.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace vent {
namespace {

constexpr std::size_t kLineMax = 255;

}  // namespace

std::string MaterialNameInText(std::string_view text, int number) {
  int counter = 0;
  int current = -1;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    // The cut at 255 bytes comes before the carriage return is stripped, so a longer line loses
    // its tail.
    std::string line(text.substr(pos, std::min(end - pos, kLineMax)));
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A separator restarts the count wherever it stands; lines after the name count past 2 and are
    // skipped until the next one.
    if (line.find("//") != std::string::npos && line.find(":-----") != std::string::npos) counter = 0;
    if (counter == 0) current = -1;
    else if (counter == 1) current = std::atoi(line.c_str());
    else if (counter == 2 && current == number) return line;
    ++counter;
  }
  return {};
}

std::string GetMtrMaterialName(int number) {
  std::string path = files::kMaterialsFile;
  if (!FindFile(path)) return {};
  std::string text;
  if (!platform::ReadFile(path, text)) return {};
  return MaterialNameInText(text, number);
}

std::string ShownMaterialName(int number) { return platform::FromCp1251(GetMtrMaterialName(number)); }

}  // namespace vent
