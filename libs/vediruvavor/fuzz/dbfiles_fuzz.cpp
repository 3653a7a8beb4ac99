// The text files of a ventilation database: the first byte chooses the project file (.pbd), the
// materials file (Vediruvavor.mtr) or a dictionary (.dic). Each keeps its bounds whatever it reads.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/dbfiles/dictionary_pairs.h"
#include "vediruvavor/dbfiles/materials_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int choice = data[0] % 3;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (choice == 0) {
    const auto values = vent::files::ProjectValues(text);
    if (values.size() > vent::files::kProjectLines) std::abort();
    for (const std::string& v : values)
      if (v.size() > 254) std::abort();
    vent::files::MakerName(text);
  } else if (choice == 1) {
    for (const vent::files::MaterialEntry& entry : vent::files::SplitMaterials(text)) {
      for (const std::string& line : entry.lines)
        if (line.size() > vent::files::kMaterialLineBytes) std::abort();
      entry.Number();
      entry.Value(3);
      entry.Thicknesses();
    }
  } else {
    vent::files::DictionaryPairs pairs;
    pairs.ReadText(text);
    std::string value;
    const std::string probe(text.substr(0, 64));
    pairs.Find(probe, value);
    std::string translated(text.substr(0, 256));
    pairs.Translate(translated);
  }
  return 0;
}
