/*
 * Reads the materials file into the command's list and finds entries in it by id. LoadMaterials
 * locates and reads the file, then LoadMaterialsText splits it into blocks that begin at separator
 * lines and turns each block's next six lines into one record. FindMaterial answers an index into
 * that list, which holds until the next load.
 */
#include <cstdlib>
#include <cstring>

#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/dbfiles/materials_file.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace vent {
namespace {

bool IsSeparator(const std::string& line) {
  // Both marks must occur in the line, at any place and in any order.
  return line.find("//") != std::string::npos && line.find(":-----") != std::string::npos;
}

// The file's Windows-1251 text into a field as UTF-8, cut at a character boundary.
void PutName(char* field, std::size_t size, const std::string& line) {
  // One byte of the field is kept back, so the cleared field still ends in a zero after the
  // longest name.
  const std::string text = platform::TruncateUtf8(platform::FromCp1251(line), size - 1);
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), text.size());
}

}  // namespace

// A counter gives each line its meaning by its distance from the last separator. A record is
// stored when the next separator arrives, and the last one at the end of the text. The first line
// counts as a separator whatever it holds.
void CDocVent::LoadMaterialsText(const std::string& text) {
  materials.clear();
  CParamMat record{};
  int counter = 0;
  bool started = false;
  bool stored = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    // An overlong line is cut, but pos still moves past all of it, so its tail is not counted as
    // another line.
    std::string line = text.substr(pos, std::min(end - pos, docs::kTextLineMax));
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsSeparator(line)) counter = 0;
    switch (counter) {
      case 0:
        if (started) {
          materials.push_back(record);
          stored = true;
          record = CParamMat{};
        } else {
          started = true;
        }
        break;
      case 1:
        stored = false;
        // A line without a leading number gives 0, here as well as in the three values below.
        record.id = static_cast<std::int32_t>(std::strtol(line.c_str(), nullptr, 10));
        break;
      case 2:
        PutName(record.name, sizeof record.name, line);
        break;
      case 3:
        PutName(record.secondName, sizeof record.secondName, line);
        break;
      case 4:
        record.value1 = std::strtof(line.c_str(), nullptr);
        break;
      case 5:
        record.value2 = std::strtof(line.c_str(), nullptr);
        break;
      case 6:
        record.value3 = std::strtof(line.c_str(), nullptr);
        break;
      default:
        break;
    }
    ++counter;
  }
  // After a closing separator the last record is already in the list. A text that ends inside a
  // block still has its record open, and it goes in here.
  if (!stored) materials.push_back(record);
}

// The list is cleared in LoadMaterialsText, so a file that is not found or not read leaves the
// earlier materials in place.
bool CDocVent::LoadMaterials() {
  std::string path = files::kMaterialsFile;
  if (!FindFile(path)) return false;
  std::string text;
  if (!platform::ReadFile(path, text)) return false;
  LoadMaterialsText(text);
  return true;
}

int CDocVent::FindMaterial(std::int32_t id) const {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // With duplicate ids the first entry wins.
    if (materials[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vent
