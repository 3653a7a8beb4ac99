// The readers of the electrical side: the cable tables of the parameter file, the cable catalogue, the
// protective-device catalogue and the menu-file editor; the first byte chooses one. Properties: every
// read ends; no two catalogue kinds are one; every kept catalogue row holds the record's 37 columns;
// a menu file read is written back and reads again.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dadezuvo/boards/breaker_catalog.h"
#include "dadezuvo/boards/pmn_menu_edit.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "appbase/text/number_text.h"

namespace {

// A folder named by the process id, so fuzzing processes running side by side do not overwrite
// each other's files.
struct Scratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dadezuvo-fuzz-" + std::to_string(::getpid()));
  Scratch() { std::filesystem::create_directories(folder); }
  ~Scratch() {
    // With an error code a failed removal is ignored; the throwing form could end the process from
    // within a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// The folder is made on first use, shared by all inputs of the process and removed at its normal
// exit.
const std::filesystem::path& Folder() {
  static const Scratch scratch;
  return scratch.folder;
}

// Replaces the file left by an earlier input of the same name. The stream closes before the path
// is returned, so the reader sees all the bytes; a size of 0 gives an empty file.
std::string Write(const char* name, const std::uint8_t* data, std::size_t size) {
  const auto path = Folder() / name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

// Compares every pair of kinds and aborts on two that are alike. Sections are compared as numbers
// within 0.001, so "2.5" and "2.50" count as the same; the remaining fields compared must match as
// text.
void CheckKinds(const dadezuvo::CCableTables& tables) {
  const auto& kinds = tables.catalogueKinds;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    for (std::size_t j = i + 1; j < kinds.size(); ++j)
      if (kinds[i].kind == kinds[j].kind && kinds[i].material == kinds[j].material &&
          kinds[i].insulation == kinds[j].insulation && kinds[i].cores == kinds[j].cores &&
          std::fabs(appbase::StrToReal(kinds[i].section) - appbase::StrToReal(kinds[j].section)) < 0.001)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty input has no byte to choose a reader with.
  if (size == 0) return 0;
  // The byte is taken modulo 4, so 6 chooses reader 2; the bytes after it become the file's
  // contents.
  const int reader = data[0] % 4;
  ++data;
  --size;
  dadezuvo::CCfgDovozoze settings;
  settings.cable.param.nCountLineCable = 1;
  settings.cable.param.strVarSetCable = "x";
  if (reader == 0) {
    dadezuvo::CCableTables tables(settings);
    tables.LoadFile(Write("tables.prm", data, size));
    // A known kind is added after whatever the file held, and the same kind is then checked. The
    // results are not compared with anything: the calls only have to end.
    tables.AddCatalogueKind({"Кабель", "Медь", "ПВХ", "", "3", "2.5", 70});
    tables.BuildSheathList();
    double current = 0;
    tables.CheckCable(10, 70, {"Кабель", "Медь", "ПВХ", "", "3", "2.5", 70}, current, true);
    tables.BundleChoices();
    tables.LayingChoices();
  } else if (reader == 1) {
    dadezuvo::CCableTables tables(settings);
    dadezuvo::ReadCableDatabase(tables, Write("cables.qvb", data, size));
    // Duplicates are looked for only here, where the kinds come from the catalogue reader.
    CheckKinds(tables);
    for (const auto& fragment : tables.fragments)
      for (const auto& row : fragment.rows)
        if (static_cast<int>(row.size()) < dadezuvo::kCableColumns) std::abort();
  } else if (reader == 2) {
    dadezuvo::CProtectiveDevices devices;
    dadezuvo::LoadBreakerCatalog(Write("breakers.qvb", data, size), true, devices);
  } else {
    const std::string path = Write("menus.pmn", data, size);
    // The page ids and separators are given by the caller, so the second read below must be set up
    // with the same ones.
    std::vector<dadezuvo::PmnMenuPage> pages = {{"57", '/', true, {}}, {"59", '|', false, {}}};
    dadezuvo::CPmnMenuDocument document;
    // A file that cannot be read or written back is an accepted outcome, not a failure.
    if (!document.Read(path, pages) || !document.Write(path, pages)) return 0;
    std::vector<dadezuvo::PmnMenuPage> again = {{"57", '/', true, {}}, {"59", '|', false, {}}};
    dadezuvo::CPmnMenuDocument reread;
    // The write went to the same path, so this reads the editor's own output and has no excuse to
    // fail. Fresh pages keep the first read's items out; the two results are not compared.
    if (!reread.Read(path, again)) std::abort();
  }
  return 0;
}
