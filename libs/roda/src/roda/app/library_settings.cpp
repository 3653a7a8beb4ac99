/*
 * Looks up text heights and builds the library's file paths. The paths add no separator of their
 * own, so they rely on folder ending in one.
 */
#include "roda/app/library_settings.h"

#include <cmath>

#include "platform/paths.h"

namespace roda {
namespace {

constexpr const char* kSettingsFile = "Sys\\Settings.vore";
constexpr const char* kHelpFile = "Help\\Roda.hlp";
constexpr const char* kFireCategoryPage = "Html\\RoomCategory_Fire.html";
constexpr double kTextHeightTolerance = 0.0005;

}  // namespace

int LibrarySettings::FindTextHeight(double height) const {
  for (std::size_t i = 0; i < textHeights.size(); ++i) {
    // Compares with a tolerance because the heights are doubles: 2.5004 finds a stored 2.5, 2.501
    // does not. An answer of 0 can mean the first height or no match.
    if (std::fabs(textHeights[i] - height) < kTextHeightTolerance) return static_cast<int>(i);
  }
  return 0;
}

std::string LibrarySettings::SettingsPath() const { return folder + platform::NormalizePath(kSettingsFile); }
std::string LibrarySettings::HelpPath() const { return folder + platform::NormalizePath(kHelpFile); }
std::string LibrarySettings::FireCategoryPath() const { return folder + kFireCategoryPage; }

}  // namespace roda
