/*
 * Turns a library name into a path and looks the style up there. A given library is tried as it
 * stands, then in the host's root and settings folders; without one, graphic.lyt answers.
 */
#include "host/styles/spc_style_of.h"

#include <vector>

#include "hostapi/host.h"
#include "platform/paths.h"

namespace host {

std::optional<Style> SpecificationStyleOf(const std::string& styleLibrary, int style) {
  if (!styleLibrary.empty()) {
    // A bare name is a library of the host's system folder.
    std::string path = styleLibrary;
    // A name with a slash or backslash is never looked for in the host's folders.
    if (platform::ResolvePath(path).empty() && path.find_first_of("/\\") == std::string::npos) {
      path = dt::FullPathOf(dt::kFolderRoot, styleLibrary);
      if (platform::ResolvePath(path).empty()) path = dt::FullPathOf(dt::kFolderSettings, styleLibrary);
    }
    return FindStyle(path, kSpecificationStyleKind, style);
  }
  constexpr char kOwnLibrary[] = "graphic.lyt";
  std::string own = dt::FullPathOf(dt::kFolderRoot, kOwnLibrary);
  if (!platform::FileExists(own)) own = dt::FullPathOf(dt::kFolderSettings, kOwnLibrary);
  if (style != 0) return FindStyle(own, kSpecificationStyleKind, style);
  // Number 0 takes the first style in file order, so reordering the file changes the default.
  std::vector<Style> styles = ReadStyles(own, kSpecificationStyleKind);
  if (styles.empty()) return std::nullopt;
  return std::move(styles.front());
}

}  // namespace host
