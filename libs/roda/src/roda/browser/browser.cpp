/*
 * Sets up the wall, column and stair style stores and carries out the list, delete, copy and
 * rename operations on them. Each store holds a document map and a common-file map, and a flag
 * picks between them. These operations reach their store through WithStore, which also makes it
 * follow the active drawing, while the two wall getters read the document map directly. Nothing
 * here saves: that is left to callers such as CBrowser::Styles.
 */
#include "roda/browser/browser.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/lib_messages.h"
#include "roda/geometry/host_geometry.h"
#include "platform/paths.h"
#include "roda/rebuild/wall_network.h"

namespace roda {
namespace {

CWallStyle DefaultWallStyle() {
  CWallStyle style;
  style.Resize(1);
  style.layers[0].Set(1, 10.0, 2.0, 45.0);
  return style;
}

// The order matters: the fallback must be known before loading, and FillEmptyDocument can only
// judge the document map once Load has run.
template <class T>
void LoadStore(CStyles<T>& store, const T& fallback) {
  store.SetFallback(kDefaultStyleName, fallback);
  store.Load(kBothParts);
  store.FillEmptyDocument();
}

}  // namespace

// The kind names stand in the order of kWallKind, kColumnKind and kStairKind, so a kind from 0 to
// 2 is also an index into them.
CBrowser::CBrowser(RodaContext& context, const std::string& folder)
    : kindNames{LibText(kStrWallKind), LibText(kStrColumnKind), LibText(kStrStairKind)},
      wallStyles(kWallStyleKey, kStyleTypeFile, folder + platform::NormalizePath(kWallStyleFile)),
      columnStyles(kColumnStyleKey, kStyleTypeFile, folder + platform::NormalizePath(kColumnStyleFile)),
      stairStyles(kStairStyleKey, kStyleTypeFile, folder + platform::NormalizePath(kStairStyleFile)),
      context_(context) {}

// Defined here, where WallNetwork is complete, because the unique_ptr in the header sees only a
// forward declaration.
CBrowser::~CBrowser() = default;

void CBrowser::LoadStyles() {
  // Until a kind is chosen, kCurrentKind resolves to kNoKind and WithStore answers false.
  currentKind = kNoKind;
  LoadStore(wallStyles, DefaultWallStyle());
  LoadStore(columnStyles, CPoleStyle{});
  LoadStore(stairStyles, CLadderStyle{});
}

double CBrowser::GetWallStyleThickness(const std::string& name) const {
  const CWallStyle* style = wallStyles.documentStyles.Find(name);
  return style ? style->Thickness() : 0.0;
}

double CBrowser::GetWallStyleLayers(const std::string& name, std::vector<CWallLayer>& layers) const {
  const CWallStyle* style = wallStyles.documentStyles.Find(name);
  if (!style) return 0.0;
  layers = style->layers;
  return style->Thickness();
}

bool CBrowser::FillStyleNames(std::vector<std::string>& names, bool fromDocument, int kind) {
  return WithStore(kind, [&](auto& store) {
    names = (fromDocument ? store.documentStyles : store.fileStyles).Names();
    return true;
  });
}

bool CBrowser::DeleteStyle(const std::string& name, bool fromDocument, int kind) {
  return WithStore(kind, [&](auto& store) {
    auto& map = fromDocument ? store.documentStyles : store.fileStyles;
    if (map.Size() == 1) {
      appbase::ShowWarning(LibText(kStrLastStyle));
      return false;
    }
    return map.Remove(name);
  });
}

bool CBrowser::CopyStyle(const std::string& name, bool toFile, int kind) {
  return WithStore(kind, [&](auto& store) {
    auto& from = toFile ? store.documentStyles : store.fileStyles;
    auto& to = toFile ? store.fileStyles : store.documentStyles;
    // Asked before Set, since afterwards the target would hold the name in either case.
    const bool existed = to.Contains(name);
    const auto* style = from.Find(name);
    if (!style) return false;
    to.Set(name, *style);
    return !existed;
  });
}

bool CBrowser::RenameStyle(const std::string& from, const std::string& to, bool inDocument, int kind) {
  return WithStore(kind, [&](auto& store) {
    auto& map = inDocument ? store.documentStyles : store.fileStyles;
    // Renaming a style to its present name also ends here, as the map already holds it.
    if (map.Contains(to)) {
      MessageWithArgument(kStrStyleExists, to);
      return false;
    }
    const auto* style = map.Find(from);
    if (!style) return false;
    // A copy, because `style` refers to the entry that Remove is about to drop.
    const auto kept = *style;
    map.Remove(from);
    map.Set(to, kept);
    return true;
  });
}

}  // namespace roda
