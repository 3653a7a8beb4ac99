#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/stair_room_records.h"
#include "styles/style_records.h"
#include "styles/style_store.h"

namespace roda {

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

// The controller of the whole-document commands: it keeps the three style stores for the library's life.
class WallNetwork;

class CBrowser {
 public:
  // `folder` is the library's folder, ending in a separator.
  explicit CBrowser(const std::string& folder);
  virtual ~CBrowser();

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

  // The wall-network rebuild (rebuild/): command 1 with its dialog, and the rebuild itself; -1 leaves
  // each object its own display values.
  bool Rebuild();
  void RebuildWalls(int wallDraw, int wallBaseLine, int wallThick, int columnHatched, int columnThick);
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
  std::unique_ptr<WallNetwork> network_;
  // Calls f with the kind's store; false for an unknown kind.
  template <class F>
  bool WithStore(int kind, F&& f);
};

}  // namespace roda
