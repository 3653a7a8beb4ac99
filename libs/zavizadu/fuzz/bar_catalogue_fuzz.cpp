// The bar catalogue's reader of a catalogue database. Properties: the read ends, no row holds more
// fields than its section's type string allows, every class has a catalogue row and no diameter twice,
// and without filters at most one section is kept.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "zavizadu/catalogue/bar_catalogue.h"

namespace {

struct Scratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zavizadu-fuzz-" + std::to_string(::getpid()));
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& Folder() {
  static const Scratch scratch;
  return scratch.folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto folder = Folder() / "bars";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "bars.qvb", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                             static_cast<std::streamsize>(size));
  zavizadu::CBarCatalogue bars;
  bars.SetLibraryPath((Folder() / "bars.lfr").string());
  bars.Load();
  if (bars.Sections().size() > 1) std::abort();
  for (const auto& section : bars.Sections()) {
    for (const auto& row : section->rows) {
      if (!section->types.empty() && row.size() > section->types.size()) std::abort();
    }
  }
  for (const auto& c : bars.Classes()) {
    if (c.catalogueRow.empty()) std::abort();
    auto d = c.diameters;
    std::sort(d.begin(), d.end());
    if (std::adjacent_find(d.begin(), d.end()) != d.end()) std::abort();
  }
  bars.AddCondition("А-III", zavizadu::CBarCatalogue::kFieldClass, true);
  bars.FindRow(0);
  return 0;
}
