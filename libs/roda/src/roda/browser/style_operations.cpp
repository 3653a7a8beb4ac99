/*
 * Runs the styles command and the operations that need a dialog or a preview window. CreateStyle
 * and EditStyle work on a copy of the style, pass it to the dialog hook for its type, and write to
 * the store only after the name has been accepted. Overloads of RunStyleDialog and PreviewStyle
 * let one generic lambda serve all three stores. The styles dialog itself works through the
 * controller, and its changes are saved when it closes.
 */
#include "roda/base/ids.h"
#include "roda/app/dialog_hooks.h"
#include "roda/base/strings.h"
#include "appbase/binding/lib_messages.h"
#include "roda/browser/browser.h"
#include "roda/geometry/host_geometry.h"
#include "roda/geometry/plan_lines.h"
#include "roda/rebuild/plan_views.h"
#include "roda/styles/style_previews.h"

namespace roda {
namespace {

// The kind's style dialog on `style` and `name`; true after OK, with what the person left in them.
bool RunStyleDialog(CBrowser& b, CWallStyle& s, std::string& n, bool& f) {
  // A hook that is not set counts as a cancelled dialog, so the callers change nothing.
  const auto dialog = Dialogs().wallStyle;
  return dialog && dialog(b.Context().settings, b, s, n, f);
}
bool RunStyleDialog(CBrowser& b, CPoleStyle& s, std::string& n, bool& f) {
  const auto dialog = Dialogs().poleStyle;
  return dialog && dialog(b.Context().settings, b, s, n, f);
}
bool RunStyleDialog(CBrowser& b, CLadderStyle& s, std::string& n, bool& f) {
  const auto dialog = Dialogs().ladderStyle;
  return dialog && dialog(b.Context().settings, b, s, n, f);
}

void PreviewStyle(const appbase::DocumentDriver& doc, std::int32_t window, const CWallStyle& style) {
  DrawWallStylePreview(doc, window, style, -1);
}
void PreviewStyle(const appbase::DocumentDriver& doc, std::int32_t window, const CPoleStyle& style) {
  DrawColumnStylePreview(doc, window, style);
}
void PreviewStyle(const appbase::DocumentDriver& doc, std::int32_t window, const CLadderStyle& style) {
  DrawStairStylePreview(doc, window, style);
}

// The trimmed answer: empty refused (37).
bool TrimmedStyleName(std::string& name) {
  if (IsNotEmptyTrimmed(name)) return true;
  appbase::ShowWarning(LibText(kStrEmptyStyleName));
  return false;
}

}  // namespace

bool CBrowser::Run(int cmd, int runMode) {
  CCommandElement::Run(cmd, runMode);
  switch (cmd) {
    case kCmdRebuild: return Rebuild();
    case kCmdStyles: return Styles();
    default: return false;  // the wall-editing commands are not built yet
  }
}

bool CBrowser::Styles() {
  const auto dialog = Dialogs().styles;
  const bool ok = dialog && dialog(context_.settings, *this);
  // Dropped once the dialog has closed, so a later call with kCurrentKind finds no store instead
  // of the last one shown.
  currentKind = kNoKind;
  wallStyles.Save(kBothParts);
  columnStyles.Save(kBothParts);
  stairStyles.Save(kBothParts);
  if (!ok) return false;
  InEveryPlanView(context_, [&] {
    // kOwnDisplay keeps each object's own display values, and `whole` is false, so only walls that
    // meet a change are rebuilt; the stairs are all redrawn.
    RebuildWalls(kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, kOwnDisplay, false);
    RebuildStairs(kOwnDisplay, kOwnDisplay);
  });
  return true;
}

bool CBrowser::CreateStyle(std::string& name, int kind) {
  return WithStore(kind, [&](auto& store) {
    // The kind's own start, used when no document style has the given name; the name is then
    // proposed unchanged.
    auto style = typename std::remove_reference_t<decltype(store.documentStyles)>::Style{};
    std::string proposed = name;
    if (const auto* seed = store.documentStyles.Find(name)) {
      style = *seed;
      // "Brick" is proposed as "Brick1". If that is taken too and the person leaves it, the check
      // below reports it and nothing is stored.
      proposed += "1";
    }
    bool addToFile = false;
    if (!RunStyleDialog(*this, style, proposed, addToFile) || !TrimmedStyleName(proposed)) return false;
    if (store.documentStyles.Contains(proposed)) {
      MessageWithArgument(kStrStyleExists, proposed);
      return false;
    }
    // The caller's name changes only here, so each refusal above leaves it as it was.
    name = proposed;
    store.documentStyles.Set(name, style);
    // The file map is not checked for the name first: an entry already there is replaced.
    if (addToFile) store.fileStyles.Set(name, style);
    return true;
  });
}

bool CBrowser::EditStyle(std::string& name, int kind) {
  return WithStore(kind, [&](auto& store) {
    const auto* found = store.documentStyles.Find(name);
    if (!found) return false;
    // The dialog edits this copy, so cancelling or a refused name leaves the stored style
    // untouched.
    auto style = *found;
    std::string edited = name;
    bool addToFile = false;
    if (!RunStyleDialog(*this, style, edited, addToFile) || !TrimmedStyleName(edited)) return false;
    // The check is skipped for an unchanged name, which the map holds by definition; otherwise
    // every plain edit would be refused.
    if (edited != name) {
      if (store.documentStyles.Contains(edited)) {
        MessageWithArgument(kStrStyleExists, edited);
        return false;
      }
      // Removed only after the new name proved free, so a refusal cannot lose the style. The
      // common file's entry under the old name is not touched.
      store.documentStyles.Remove(name);
    }
    name = edited;
    store.documentStyles.Set(name, style);
    if (addToFile) store.fileStyles.Set(name, style);
    return true;
  });
}

bool CBrowser::DrawStylePreview(std::int32_t window, const std::string& name, bool inDocument, int kind) {
  return WithStore(kind, [&](auto& store) {
    const auto* style = (inDocument ? store.documentStyles : store.fileStyles).Find(name);
    if (!style) return false;
    // The overload is chosen by the type of the store's styles, so a new kind needs its own
    // PreviewStyle.
    PreviewStyle(context_.Document(), window, *style);
    return true;
  });
}

bool CBrowser::PreviewColumnStyle(std::int32_t window, const std::string& name, bool inDocument) {
  return DrawStylePreview(window, name, inDocument, kColumnKind);
}

const CLadderStyle* CBrowser::FindStairStyle(const std::string& name) {
  // Needed because this look-up bypasses WithStore; without it the styles could be those of
  // another drawing.
  stairStyles.FollowActiveDrawing();
  return stairStyles.documentStyles.Find(name);
}

}  // namespace roda
