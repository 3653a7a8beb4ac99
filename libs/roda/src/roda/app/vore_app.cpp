/*
 * Keeps the one library-wide state object: defaults, names, settings, the style browser and the
 * element being worked on. The first Init fills in the built-in values and then lays the settings
 * file over them, so what the file lacks keeps its default. SaveSettings writes the same items
 * back to the same path. RunElement replaces the current element and starts it for a new or an
 * edited object. Reset clears the entry count, so the next Init goes through the whole start
 * again.
 */
#include "roda/app/vore_app.h"
#include "roda/app/dialog_hooks.h"
#include "roda/rooms/room.h"

#include <cerrno>
#include <filesystem>

#include "roda/app/settings_file.h"
#include "roda/axes/coord_axe.h"
#include "roda/grids/coord_mesh.h"
#include "roda/browser/browser.h"
#include "roda/columns/pole.h"
#include "roda/openings/door.h"
#include "roda/openings/slot.h"
#include "roda/stairs/ladder.h"
#include "roda/walls/wall.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "hostapi/boundary.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/driver.h"

namespace roda {
namespace {

constexpr const char* kLibraryFolder = "Roda";
constexpr int kLibraryFolderKind = 1;
constexpr double kTextHeights[] = {1.8, 2.5, 3.5, 5, 7, 10, 14, 20, 28, 40};
constexpr double kAppHeightTolerance = 0.0005;

void Trace(const std::string& line) { ui::TheDriver().Trace("Roda: " + line); }

}  // namespace

CVoreApp::CVoreApp() = default;
CVoreApp::~CVoreApp() = default;

// The object is made on the first call and lives until the program or library is unloaded.
CVoreApp& GetVoreApp() {
  static CVoreApp app;
  return app;
}

// The name lists have to be emptied here, because Init fills a list only when it finds it empty.
// The flags and scales not touched here are set again by the next first Init.
void CVoreApp::Reset() {
  currentElement.reset();
  browser.reset();
  entryCount = 0;
  folder.clear();
  defaultHatchNames.clear();
  hatchNames.clear();
  doorTypeNames.clear();
  textHeights.clear();
  axeDefaults = {};
  meshDefaults = {};
  wallDefaults = {};
  poleDefaults = {};
  slotDefaults = {};
  doorDefaults = {};
  ladderDefaults = {};
  rebuildSettings = {};
}

// Nothing is put between the two parts, so the folder must already end in a separator, as Init
// makes sure.
std::string CVoreApp::SettingsPath() const { return folder + platform::NormalizePath(settingsFile); }

void CVoreApp::Init() {
  // Later entries stop here, so choices changed in memory are not overwritten by the file.
  if (++entryCount > 1) return;
  // These values must be set before the file is read, or they would overwrite what it holds.
  wallExtension = 1.0;
  joinTolerance = 2.0;
  rebuildAfterPlacing = 1;
  viewScale = 1.0;
  rebuildAfterHotPoints = 0;
  rebuildAfterWallEditing = 0;
  roomDialogX = roomDialogY = 100;
  // The run's own copy of the library's folder: what the library writes never goes into the installation.
  if (auto& host = appbase::GetDraftonObject()) folder = host->FullPathInFolder(kLibraryFolder, kLibraryFolderKind);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  textHeights.assign(std::begin(kTextHeights), std::end(kTextHeights));
  if (defaultHatchNames.empty()) {
    for (int id = kStrFirstHatch; id <= kStrLastHatch; ++id) defaultHatchNames.push_back(LibText(id));
  }
  // Starts as a copy of the defaults; the settings file may replace it, while defaultHatchNames
  // keeps the built-in list.
  if (hatchNames.empty()) hatchNames = defaultHatchNames;
  if (doorTypeNames.empty()) {
    for (int id = kStrFirstDoorType; id <= kStrLastDoorType; ++id) doorTypeNames.push_back(LibText(id));
    // The last type's text lies outside the run: ids 21 to 34 give 14 names, and id 153 comes last
    // as the fifteenth, at index 14.
    doorTypeNames.push_back(LibText(kStrLastDoorTypeExtra));
  }
  std::vector<std::uint8_t> bytes;
  // Without a folder or a readable file the defaults above simply stay, and no message is given.
  if (folder.empty() || !platform::ReadFile(SettingsPath(), bytes)) return;
  const int read = ReadSettings(*this, bytes);
  if (read < kSettingsItems) {
    // The count of whole items is also the zero-based index of the broken one: 8 items read gives
    // "item 9 of 13".
    Trace("the settings file ends inside item " + std::to_string(read + 1) + " of " + std::to_string(kSettingsItems) +
          "; the items from there keep their defaults");
  }
}

void CVoreApp::SaveSettings() {
  if (folder.empty()) return;
  const std::string path = SettingsPath();
  std::error_code ec;
  // The error is not looked at here; if the folder cannot be made, the write below fails and
  // reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  // A read-only file is kept as it is, as the system refuses to write it (whoever runs the host).
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) &&
      (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
    appbase::ShowWarning(LibText(kStrWriteDenied));
    return;
  }
  const std::vector<std::uint8_t> bytes = WriteSettings(*this);
  if (!platform::WriteFileWhenChanged(path, bytes)) {
    // errno must be tested straight after the write, before another call can change it.
    if (errno == EACCES) {
      appbase::ShowWarning(LibText(kStrWriteDenied));
    } else {
      Trace("the settings file could not be written; the old one stays");
    }
  }
}

void CVoreApp::RunSettings() {
  if (const auto dialog = Dialogs().settings) dialog(*this);
}

void CVoreApp::FreeElement() { currentElement.reset(); }

CBrowser& CVoreApp::GetBrowser() {
  // The browser takes the folder as it is at this moment, so Init has to come first. Reset drops
  // the browser, and the next call makes and loads a new one.
  if (!browser) {
    browser = std::make_unique<CBrowser>(folder);
    browser->LoadStyles();
  }
  return *browser;
}

std::unique_ptr<CDrawElement> MakeElement(int command) {
  switch (command) {
    case kCmdAxis:
    case kCmdConcentricAxis: return std::make_unique<CCoordAxe>();
    case kCmdGrid:
    case kCmdConcentricGrid: return std::make_unique<CCoordMesh>();
    case kCmdWall: return std::make_unique<CWall>();
    case kCmdColumn: return std::make_unique<CPole>();
    case kCmdWindow: return std::make_unique<CSlot>();
    case kCmdDoor: return std::make_unique<CDoor>();
    case kCmdStair: return std::make_unique<CLadder>();
    case kCmdRoom: return std::make_unique<CRoom>();
    default: return nullptr;  // the other elements come with their own commands
  }
}

void CVoreApp::RunElement(int command) {
  // The old element is destroyed before the new one is built; the assignment alone would build the
  // new one while the old still exists.
  currentElement.reset();
  currentElement = MakeElement(command);
  if (!currentElement) return;
  // The host presents an object for editing when object 0 has a placement.
  auto& doc = appbase::GetDocument2D();
  double x = 0, y = 0, angle = 0;
  const bool edited = doc && doc->ReadPlacement(0, x, y, angle);
  // What the element draws in place of the edited object lies on that object's layer.
  if (edited) {
    // Layer 0 is accepted and a negative number is not. The layer is set before Run, since the
    // drawing starts there.
    if (const int layer = doc->LayerNumber(0); layer >= 0) doc->SetCurrentLayer(layer);
  }
  currentElement->Run(command, edited ? kModeEdit : kModeNew);
}

int CVoreApp::FindTextHeight(double height) const {
  for (std::size_t i = 0; i < textHeights.size(); ++i) {
    // For 3.5003 the difference to 3.5 is 0.0003, so the index is 2. A height such as 3.6 matches
    // nothing and gives 0, the same answer as for 1.8.
    if (std::fabs(textHeights[i] - height) < kAppHeightTolerance) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace roda
