#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/processes.h"
#include "hostapi/types.h"
#include "sheetgrid/plate/hole_rows.h"
#include "sheetgrid/plate/lattice.h"
#include "sheetgrid/plate/plate_block.h"

namespace dt {
struct RequestInfo;
}

namespace sheetgrid {

// Flange standards that decide which face is drawn.
inline constexpr const char* kStandardNone = "Игнорировать";
inline constexpr const char* kStandardPipe = "12821";
inline constexpr const char* kStandardFlange = "28759-3-90";

// Refusals of a plate's lattice and of its row labels.
inline constexpr const char* kPitchMessage = "Шаг решётки должен быть больше диаметра отверстия";
inline constexpr const char* kAngleMessage = "Угол решётки должен быть больше 0 и меньше 180 град.";
inline constexpr const char* kOverlapMessage =
    "Отверстия перекрываются: расстояние между центрами соседних отверстий не больше их диаметра";
inline constexpr const char* kLabelHeightMessage = "Высота шрифта должна быть числом от 0.5 до 1000 мм";

// The text heights a row label may take, mm.
inline constexpr double kMinLabelHeight = 0.5;
inline constexpr double kMaxLabelHeight = 1000;
// Chords of one lattice family across the boundary: far more than any plate has (a 3 m plate at a
// 25 mm pitch has 120), few enough that a damaged block cannot lay out holes without end.
inline constexpr double kMaxLatticeChords = 2000;

// Why a lattice of this pitch, hole diameter, spacing and family angle cannot be laid out (one of the
// messages above), or null when it can: holes wider than the pitch, an angle outside 0..180, or
// neighbouring centres closer than the hole diameter.
const char* RefusedLattice(const PlateParams& b, double spacing, double alpha);

// A plate's stored block as outside input: decoded, and kept only when its values can be drawn from
// (finite reals, an angle strictly between 0 and 180, a lattice that is sound when it has a pitch, a
// row-label height within its limits). Anything else is treated as a damaged block.
std::optional<PlateParams> ReadPlateBlock(std::span<const std::uint8_t> bytes);

// One tube plate: its parameters, the texts the dialog shows, and every operation of the library
// (layout and drawing, hole editing, row labels, the report, the hole-pattern detail).
class TSheetgrid {
 public:
  // Opens a plate: the one selected in the document for editing, or a new one. `libraryFolder` holds
  // the tables, the attribute-type file and the settings.
  explicit TSheetgrid(std::string libraryFolder);

  // --- texts and numbers ---
  void TextsToNumbers();
  void NumbersToTexts();
  void ComputeSurface();
  // Spacing of the lattice lines along the plate's axis and the angle of the first family.
  double Spacing() const;
  double Alpha() const;

  // --- tables ---
  void ReadPitchTable();
  void ReadBoundaryTable();
  // The values of the two dialog lists, in table order.
  std::vector<std::string> LoadTubeDiameters() const;
  std::vector<std::string> LoadNominalBores() const;

  // --- drawing ---
  int DrawPlate();
  int DrawHolePattern();

  // --- hole editing ---
  dt::reference FindPlate();
  bool CanDelete() const;
  bool CanAdd() const;
  int DeleteHoles();
  int AddHoles();
  // The cursor callback of hole editing; the request carries the plate object.
  static int HoleEditCallback(int command, double* x, double* y, dt::RequestInfo* request, void* phantom,
                              int dynamic);

  // --- rows ---
  int DrawRowLabels();
  int WriteCoordinates(const std::string& fileName);

  const std::string& LibraryFolder() const { return libraryFolder_; }
  std::string LibraryFile(const std::string& name) const;

  PlateParams Block;
  std::string StandardText = kStandardNone;
  std::string PyText, DyText, DoText, TubeDiameterText, TubeLengthText, LabelHeightText, PitchText, AngleText,
      ReservedText, LaidOutText, HolesNowText, RemovedText, SurfaceText, ZText;
  std::uint8_t HoleMode = 1;  // 1 hole by hole, 0 along a drawn segment
  std::uint8_t MirrorHorizontal = 0;
  std::uint8_t MirrorVertical = 0;
  std::uint8_t StepFromText = 0;

  std::vector<dt::reference> Family1, Family2;  // the lattice's chord lines as drawn
  dt::reference PlateMacro = 0;
  dt::reference PreviousMacro = 0;
  dt::reference CurrentPlate = 0;

 private:
  struct Flange {
    bool read = false;
    double D1 = 0, D2 = 0, D3 = 0, d = 0;
    int count = 0;
  };
  Flange ReadFlangeTable() const;
  void DrawContours();
  void BuildLatticeLines();
  void PlaceHoles();
  bool LatticeIsSound() const;

  // Hole editing.
  dt::reference FindMirrorAxis() const;
  bool Mirror(double x, double y, double& mx, double& my) const;
  void StartEditing();
  // The cursor process of hole-by-hole editing; returns the phantom as the process left it.
  dt::PhantomRecord RunHoleCursor(const char* prompt, dt::reference phantomGroup);
  int FinishEditing();
  void DeleteAlongSegment();
  void AddAlongSegment();
  int OnHoleEditStep(int command, double x, double y, void* phantom);
  bool DeleteHoleAt(double x, double y);
  bool AddHoleAt(double x, double y, bool testBoundary);
  dt::reference MakeHolePhantom() const;
  double HoleRadius() const { return Block.HoleDiameter / 2; }
  bool IsHole(double radius) const;
  // The holes of a plate in document coordinates, and its centre.
  std::vector<HoleAt> CollectHoles(dt::reference plate, double& bx, double& by) const;

  // Rows of holes, relative to the plate's centre.
  bool FindRows(HoleRows& rows, double& bx, double& by);
  void DeleteRowLabels() const;
  void TagWithPlateId(dt::reference object) const;
  std::string AttributePassword() const;

  std::string libraryFolder_;
  std::vector<Chord> chords1_, chords2_;

  // State of one editing command, shared with the cursor callback.
  int editKind_ = 0;  // 1 deleting, 2 adding
  int editCounter_ = 0;
  double editHoleDiameter_ = 0;
  bool mirrorH_ = false, mirrorV_ = false;
  double axis_[4] = {0, 0, 0, 0};  // the mirror axis segment
  bool haveAxis_ = false;
  std::vector<HoleAt> editHoles_;  // holes of the plate while editing
  double plateCentre_[2] = {0, 0};
};

}  // namespace sheetgrid
