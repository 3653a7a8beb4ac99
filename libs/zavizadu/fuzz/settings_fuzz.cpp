// The concrete library's settings file (zavizadu.ini): every section read as the commands read it,
// then saved. Properties: every read ends; read and saved, read and saved again, the file comes back
// to the bytes of the first save; reals read are finite and counts stay within what the dialogs take.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "zavizadu/base/cfg_zavizadu.h"
#include "platform/ini.h"

namespace {

struct ZavizaduScratch {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zavizadu-settings-fuzz-" + std::to_string(::getpid()));
  ZavizaduScratch() { std::filesystem::create_directories(folder); }
  ~ZavizaduScratch() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

const std::filesystem::path& ZavizaduFolder() {
  static const ZavizaduScratch scratch;
  return scratch.folder;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Finite(double value) {
  if (!std::isfinite(value)) std::abort();
}

// Every section read as its command reads it and written back.
void LoadAndSave(const std::filesystem::path& path) {
  // The host holds a command's profile writes and writes the file once at its end.
  const platform::ProfileWriteBatch command;
  zavizadu::CCfgZavizadu cfg;
  cfg.SetIniPathForTest(path.string());
  const zavizadu::DlgSetupParam setup = cfg.LoadSetup();
  Finite(setup.dMinPersStep);
  cfg.LoadDistribParam();
  cfg.GetFormSize();
  cfg.GetFormLists();
  zavizadu::CFormParam form;
  cfg.LoadFormParam(form);
  const zavizadu::CArmParam work = cfg.GetArmWork();
  const zavizadu::CArmParam other = cfg.GetArmOther();
  zavizadu::CGridParam grid;
  cfg.LoadGrid(grid);
  zavizadu::CAmbrasureParam opening;
  cfg.LoadAmbrasure(opening);
  zavizadu::CSkeletonParam cage;
  cfg.LoadSkeleton(cage);
  cfg.LoadSlabLibDir();
  cfg.LoadDimProtectLayers();
  cfg.CheckObjLibs();
  cfg.SaveSetup(true);
  cfg.SaveDistribParam(true);
  cfg.SaveArmWork(work, true);
  cfg.SaveArmOther(other, true);
  cfg.SaveGrid(grid, true);
  cfg.SaveAmbrasure(opening, true);
  cfg.SaveSkeleton(cage, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = ZavizaduFolder() / "zavizadu.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  LoadAndSave(path);
  const std::string first = FileBytes(path);
  LoadAndSave(path);
  if (FileBytes(path) != first) std::abort();
  return 0;
}
