/*
 * Turns a picture name into a pair of existing files. Candidate paths are collected in order of
 * preference, and the first picture that exists decides the result. The calibration path is
 * derived from that picture, so both files come from the same folder.
 */
#include "vediruvavor/base/characteristic_lookup.h"

#include <vector>

#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/base/file_lookup.h"
#include "hostapi/types.h"
#include "vediruvavor/base/vent_host.h"

namespace vent {
namespace {

// A dot counts as an extension only after the last separator: "fan.bmp" gives "fan.aer", while
// "D:\a.b\fan" keeps its folder and gives "D:\a.b\fan.aer".
std::string WithCalibrationExtension(const std::string& picture) {
  const auto dot = picture.find_last_of('.');
  const auto slash = picture.find_last_of("\\/");
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? picture.substr(0, dot) : picture) + ".aer";
}

std::string FolderOf(const std::string& path) {
  const auto cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

}  // namespace

std::optional<CharacteristicFiles> FindCharacteristic(const std::string& name, int type, const std::string& base) {
  if (!files::IsPlainPictureName(name)) return std::nullopt;
  const VentHost& host = Host();
  std::vector<std::string> places{host.CurrentFolder() + "\\" + name, host.FullPath(dt::kFolderLibs, name),
                                  host.FullPath(dt::kFolderLibs, "Vediruvavor\\" + name)};
  // `base` is a path without extension, so the suffix joins its file name: "D:\db\Main" leads to
  // "D:\db\Main_AERO\".
  if (!base.empty()) {
    places.push_back(base + "_AERO\\" + name);
    places.push_back(base + "_AERO\\" + std::to_string(type) + "\\" + name);
    const std::string folder = FolderOf(base);
    if (!folder.empty()) places.push_back(folder + "\\" + name);
  }
  places.push_back(host.FullPath(dt::kFolderLibs, "Vediruvavor\\Dbase\\" + name));
  for (const std::string& picture : places) {
    if (picture.size() > kPathMax || !host.FileExists(picture)) continue;
    const std::string calibration = WithCalibrationExtension(picture);
    // The search ends here rather than going on to later folders, so a picture is not paired with
    // data from another place.
    if (!host.FileExists(calibration)) return std::nullopt;
    return CharacteristicFiles{picture, calibration};
  }
  return std::nullopt;
}

}  // namespace vent
