/*
 * Keeps a plate's parameters in step between three forms: the stored block of its macro object,
 * the numbers in Block and the dialog's texts. The constructor takes over the block of a selected
 * plate or sets up a new one, then runs NumbersToTexts and TextsToNumbers so that both sides
 * agree. Those two are the bridge for the rest of the class: DrawPlate and DrawRowLabels read the
 * texts first and write the numbers back at the end. The small functions after them derive the
 * lattice geometry, the surface and the edit limits from Block.
 */
#include <algorithm>
#include <cmath>

#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "sheetgrid/plate/number_text.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "sheetgrid/plate/sheetgrid.h"

namespace sheetgrid {
namespace {

// The block of a plate handed over for editing: the first selected object, when it is a macro object
// with a plate's block.
std::optional<PlateParams> EditedBlock() {
  const auto selected = dt::SelectedObjects();
  if (selected.empty() || dt::ObjectType(selected.front()) != dt::MACRO_OBJ) return std::nullopt;
  if (dt::GetMacroParamSize(selected.front()) != static_cast<int>(kPlateBlockSize)) return std::nullopt;
  PlateBlockBytes bytes{};
  if (dt::GetMacroParam(selected.front(), bytes.data(), static_cast<int>(bytes.size())) !=
      static_cast<int>(bytes.size()))
    return std::nullopt;
  return ReadPlateBlock(bytes);
}

std::string WithPoints(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

// Zero is accepted for the boundary, the hole diameter, the pitch and the label height, so a plate
// whose tables gave no values can still be opened. The lattice is tested only when both pitch and
// hole diameter are set.
std::optional<PlateParams> ReadPlateBlock(std::span<const std::uint8_t> bytes) {
  std::optional<PlateParams> block = DecodePlateBlock(bytes);
  if (!block) return block;
  const PlateParams& b = *block;
  for (const double v : {b.Dy, b.Py, b.Do, b.Angle, b.TubeDiameter, b.TubeLength, b.Reserved, b.HoleDiameter, b.Pitch,
                         b.OffsetX, b.Surface, b.PlaceX, b.PlaceY, b.LabelHeight, b.ZValue}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  if (!(b.Angle > 0 && b.Angle < 180) || b.Do < 0 || b.HoleDiameter < 0 || b.HolesLaidOut < 0) return std::nullopt;
  if (b.LabelHeight != 0 && !(b.LabelHeight >= kMinLabelHeight && b.LabelHeight <= kMaxLabelHeight))
    return std::nullopt;
  if (b.Pitch != 0 && b.HoleDiameter > 0) {
    // There is no TSheetgrid yet, so the formulas of Spacing() and Alpha() are repeated here and
    // must change together with them. RefusedLattice runs first: it guarantees a pitch above the
    // hole diameter, hence a positive divisor for the chord count below.
    const double spacing = b.Triangular ? b.Pitch : 2 * dt::CosD(45) * b.Pitch;
    if (RefusedLattice(b, spacing, (180 - b.Angle) / 2)) return std::nullopt;
    // A stored lattice is laid out again when the plate is edited: its chord count stays bounded.
    if (b.Do / spacing > kMaxLatticeChords) return std::nullopt;
  }
  return block;
}

TSheetgrid::TSheetgrid(std::string libraryFolder) : libraryFolder_(std::move(libraryFolder)) {
  Block.FixedPlate = 1;
  Block.Triangular = 1;
  if (auto edited = EditedBlock()) {
    Block = *edited;
  }
  // A default block has a zero bore, so a nonzero one shows that EditedBlock delivered a plate.
  if (Block.Dy != 0) {
    // A plate's block was read: the plate being edited. Its drawing is the one a new drawing
    // replaces, so that editing never leaves the old plate under the new one.
    CurrentPlate = FindPlate();
    PreviousMacro = CurrentPlate;
    // Makes ReadPitchTable keep the plate's own pitch instead of replacing it with the table's
    // step.
    StepFromText = 1;
  } else {
    platform::Randomize();
    Block.PlateId = static_cast<std::uint32_t>(platform::Random(65535));
    Block.PyIndex = Block.DyIndex = Block.DtIndex = 0;
    Block.Placed = 0;
    Block.ReportMode = Block.NumberMark = Block.Separator = Block.Notation = Block.WriteZ = 0;
    Block.ZValue = 0;
    Block.LabelHeight = 3.5;
    StepFromText = 0;
  }
  // DrawPlate then asks for the position with the cursor. Once placed, it clears the flag, and
  // later drawings go to the stored PlaceX and PlaceY.
  if (Block.Placed == 0) Block.AskPlace = 1;
  // The order matters: TextsToNumbers overwrites Block from the texts, which are still unset here,
  // so the numbers of the edited plate have to reach them first.
  NumbersToTexts();
  TextsToNumbers();
}

std::string TSheetgrid::LibraryFile(const std::string& name) const { return platform::JoinPath(libraryFolder_, name); }

// Do and HoleDiameter are not read from texts; they come from the tables or the stored block.
void TSheetgrid::TextsToNumbers() {
  PlateParams& b = Block;
  b.Dy = TextToNumber(DyText);
  b.Py = TextToNumber(PyText);
  b.TubeDiameter = TextToNumber(TubeDiameterText);
  b.TubeLength = TextToNumber(TubeLengthText);
  b.Reserved = TextToNumber(ReservedText);
  b.HolesLaidOut = TextToInt(LaidOutText);
  b.HolesNow = TextToInt(HolesNowText);
  b.HolesRemoved = TextToInt(RemovedText);
  b.Surface = TextToNumber(SurfaceText);
  b.ZValue = TextToNumber(ZText);
  b.Pitch = TextToNumber(PitchText);
  b.Angle = TextToNumber(AngleText);
  b.LabelHeight = TextToNumber(WithPoints(LabelHeightText));
  // The offset is half of Spacing() in both patterns: a pitch of 32 gives 16 when triangular and
  // about 22.63 when square.
  if (b.RowOffset == 1 && b.Triangular == 1) {
    b.OffsetX = b.Pitch / 2;
  } else if (b.RowOffset == 1) {
    b.OffsetX = dt::CosD(45) * b.Pitch;
  } else {
    b.OffsetX = 0;
  }
  // Replaces the count just read from its text, so the three counts agree: 200 laid out and 12
  // removed leave 188.
  b.HolesNow = b.HolesLaidOut - b.HolesRemoved;
}

void TSheetgrid::NumbersToTexts() {
  PlateParams& b = Block;
  LaidOutText = std::to_string(b.HolesLaidOut);
  HolesNowText = std::to_string(b.HolesNow);
  RemovedText = std::to_string(b.HolesRemoved);
  // A zero leaves its text as it is: the dialog may hold a text not yet read.
  auto put = [](double value, std::string& text) {
    if (value != 0) text = NumberText(value);
  };
  put(b.Dy, DyText);
  put(b.Py, PyText);
  put(b.Do, DoText);
  put(b.TubeDiameter, TubeDiameterText);
  put(b.Pitch, PitchText);
  put(b.Angle, AngleText);
  put(b.TubeLength, TubeLengthText);
  put(b.Reserved, ReservedText);
  put(b.Surface, SurfaceText);
  put(b.ZValue, ZText);
  put(b.LabelHeight, LabelHeightText);
  // The pattern follows the angle, not the reverse: 90 means square and any other value
  // triangular, including the zero of a new plate.
  b.Triangular = b.Angle == 90 ? 0 : 1;
  LabelHeightText = WithPoints(LabelHeightText);
  ZText = WithPoints(ZText);
  // One-character texts are assigned as characters: GCC 12 warns falsely on short literals here.
  if (ZText.empty()) ZText.assign(1, '0');
  if (SurfaceText.empty()) SurfaceText.assign(1, '0');
  if (b.Surface != 0) SurfaceText = ShortText5(b.Surface);
}

// Lengths are in mm and the result in m², hence the division by 1000000: 100 tubes of 25 mm by
// 2000 mm give about 15.71.
void TSheetgrid::ComputeSurface() {
  const PlateParams& b = Block;
  Block.Surface = (b.HolesLaidOut - b.HolesRemoved) * 3.14159265359 * b.TubeLength * b.TubeDiameter / 1000000;
}

// A square pattern stands on its corner, so its centres along the axis lie a diagonal apart: a
// pitch of 32 gives about 45.25.
double TSheetgrid::Spacing() const { return Block.Triangular ? Block.Pitch : 2 * dt::CosD(45) * Block.Pitch; }

// An angle of 60 gives lines at 60 degrees, and 90 gives lines at 45.
double TSheetgrid::Alpha() const { return (180 - Block.Angle) / 2; }

bool TSheetgrid::CanDelete() const { return Block.HolesLaidOut != 0 && Block.HolesRemoved < Block.HolesLaidOut; }

// Holes can be added only in place of removed ones; a full layout takes no more.
bool TSheetgrid::CanAdd() const { return Block.HolesLaidOut != 0 && Block.HolesNow < Block.HolesLaidOut; }

// The radius must also be positive, so that a plate without a hole diameter matches no circle.
bool TSheetgrid::IsHole(double radius) const { return std::fabs(radius - HoleRadius()) <= 1e-9 && HoleRadius() > 0; }

}  // namespace sheetgrid
