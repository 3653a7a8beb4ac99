#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "roda/elements/draw_element.h"
#include "roda/elements/stair_room_records.h"
#include "roda/styles/style_records.h"
#include "roda/styles/style_store.h"

namespace roda {

// A display value of RebuildWalls and RebuildStairs that leaves each object its own.
inline constexpr int kOwnDisplay = -1;

// Style kinds of the style operations; kCurrentKind takes the controller's current kind.
inline constexpr int kWallKind = 0, kColumnKind = 1, kStairKind = 2, kCurrentKind = -1, kNoKind = 20;

inline constexpr double kWallStyleKey = 292937039440.0;
inline constexpr double kColumnStyleKey = 186825287756.0;
inline constexpr double kStairStyleKey = 166360438095.0;
inline constexpr const char* kStyleTypeFile = "Roda.lat";
inline constexpr const char* kWallStyleFile = "Sys\\WallStyles.vore";
inline constexpr const char* kColumnStyleFile = "Sys\\ColumnStyles.vore";
inline constexpr const char* kStairStyleFile = "Sys\\StairStyles.vore";
inline constexpr const char* kDefaultStyleName = "Default";

class RodaContext;
class WallNetwork;

// The controller of the whole-document commands: it keeps the three style stores for the library's life.
class CBrowser : public CCommandElement {
 public:
  // `folder` is the library's folder, ending in a separator; the context is the library's, whose
  // settings the rebuild and the wall editing follow.
  CBrowser(RodaContext& context, const std::string& folder);
  ~CBrowser() override;

  RodaContext& Context() const { return context_; }

  // Commands 1, 2 and 13-16; the result tells whether the command's dialog was confirmed.
  bool Run(int cmd, int runMode) override;
  // Command 2: the styles dialog; the stores are saved whatever its end, and "Перерисовать все"
  // redraws walls, columns, openings and stairs with their styles.
  bool Styles();

  // Fills the stores: the drawing's styles, else the common file's, else "Default" alone.
  void LoadStyles();

  // The total thickness of the document wall style; 0 when it is not there.
  double GetWallStyleThickness(const std::string& name) const;
  // Copies its layers out and answers the thickness; `layers` stays as it was when the name is not there.
  double GetWallStyleLayers(const std::string& name, std::vector<CWallLayer>& layers) const;

  // The names of a map in the store's order. False (names untouched) for an unknown kind.
  bool FillStyleNames(std::vector<std::string>& names, bool fromDocument, int kind);
  // Refuses (message 39) to empty a map, even for a name it does not hold.
  bool DeleteStyle(const std::string& name, bool fromDocument, int kind);
  // True only when the source held the name and the target did not (a replaced entry answers false).
  bool CopyStyle(const std::string& name, bool toFile, int kind);
  // A taken new name is reported (message 38).
  bool RenameStyle(const std::string& from, const std::string& to, bool inDocument, int kind);
  // The kind's style dialog on a copy of the named document style (proposed as name + "1") or on its
  // own start; the trimmed name must be new (37, 38). The name comes back.
  bool CreateStyle(std::string& name, int kind);
  // The same on the named document style itself; a changed name must be free and drops the old entry.
  bool EditStyle(std::string& name, int kind);
  // Draws the style of a map into the window; false (nothing drawn) when the map has no such name.
  bool DrawStylePreview(std::int32_t window, const std::string& name, bool inDocument, int kind);
  bool PreviewColumnStyle(std::int32_t window, const std::string& name, bool inDocument);
  // The document stair style of that name; nullptr when there is none.
  const CLadderStyle* FindStairStyle(const std::string& name);

  // The wall-network rebuild (rebuild/): command 1 with its dialog, and the rebuild itself; -1 leaves
  // each object its own display values.
  bool Rebuild();
  // `whole` false: only what meets a change since the last rebuild (after placing or editing);
  // `placed`, the wall a command just placed (WallNetwork::RebuildWalls); kOwnDisplay for a value
  // leaves each object its own.
  void RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick,
                    bool whole = true, dt::reference placed = 0);
  WallNetwork& Network();
  // The wall-editing commands 13-16 (wall_editing/): false when the person left before a change.
  bool ExtendWalls();
  bool JoinWalls();
  bool BreakWall();
  bool TrimWall();
  // Redraws every stair of the drawing (stairs/); -1 keeps each stair's own view and outline.
  void RebuildStairs(int view, int thick);

  int currentKind = kNoKind;
  std::vector<std::string> kindNames;
  CStyles<CWallStyle> wallStyles;
  CStyles<CPoleStyle> columnStyles;
  CStyles<CLadderStyle> stairStyles;
  // The stairs the last stair rebuild collected.
  std::vector<CLadderData> stairs;

 private:
  RodaContext& context_;
  std::unique_ptr<WallNetwork> network_;
  // Calls f with the kind's store; false for an unknown kind.
  template <class F>
  bool WithStore(int kind, F&& f);
};

template <class F>
bool CBrowser::WithStore(int kind, F&& f) {
  // The document part is the active drawing's.
  const auto follow = [&](auto& store) -> decltype(auto) {
    store.FollowActiveDrawing();
    return f(store);
  };
  switch (kind == kCurrentKind ? currentKind : kind) {
    case kWallKind:
      return follow(wallStyles);
    case kColumnKind:
      return follow(columnStyles);
    case kStairKind:
      return follow(stairStyles);
    default:
      return false;
  }
}

}  // namespace roda
