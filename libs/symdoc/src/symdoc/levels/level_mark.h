#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "symdoc/base/font_params.h"
#include "hostapi/automation.h"

namespace symdoc {

// A level mark's block: 13 doubles, 3 integers and 2 strings of 255 as the host counts them.
inline constexpr int kLevelMarkBlockSize = 626;
inline constexpr int kLevelMarkValueCount = 18;
// The style word the mark's font starts with.
inline constexpr std::int32_t kLevelMarkFontFlags = 2624;
// How far a side change or a new base puts the shelf from the level.
inline constexpr double kLevelShelfDistance = 20;

// The settings of one mark. Positions: x in the macro's frame, y in the placement frame (LevelSide).
struct dtOrdDimSettings {
  double markValue = 0;
  double baseY = 0;
  double pointX = 0;
  double pointY = 100;
  double leaderX = 50;
  double shelfY = 120;
  double sizeA = 1.0, sizeB = 4.0, sizeC = 3.0, sizeD = 1.0;
  double baseValue = 0;
  CFontParams markFont;
  std::string markNote;
  bool measured = true;
};

// Where the level line lies in the mark's frame: at yd, the macro placed b above the placement y.
struct LevelSideResult {
  bool above = true;  // shelf above the level, arrow pointing down
  double yd = 1;
  double b = 0;
};
// The one side rule of every read, build, hot point and alignment; a shelf level with the point is
// raised by 5 first (in `s` and, when given, in `also`).
LevelSideResult LevelSide(dtOrdDimSettings& s, dtOrdDimSettings* also = nullptr);
// The value as a mark shows it: "+%.3f" above 0, else "%.3f"; a text reading as 0 is "0.000".
std::string LevelValueText(double value);
// "%.3f" with '.' turned into ',' (the dialogs' form).
std::string LevelDialogText(double value);
// The number of a dialog's text, ',' read as '.'; the numeric prefix counts (none: 0).
double ParseLevelNumber(const std::string& text);

// The level-mark model of commands 31-33, the rebuild and the hot points.
class dtOrdDim {
 public:
  dtOrdDimSettings s;
  bool singleMode = true;
  int inputStep = 1;
  int pickMode = 0;
  int pickStarted = 0;
  int rebuilding = 0;
  std::shared_ptr<dt::automation::IParamStruct> userParams;
  bool editing = false;
  double placeX = 0, placeY = 0;
  // The frame the stored mark stands in: the host's rotate and mirror turn it (a mark is drawn at 0).
  double placeAngle = 0;
  bool placeMirrored = false;
  std::int32_t markLayer = -1;
  std::int32_t markRef = 0;
  // Set when a callback ended the input it serves (the host's input ends at every point given).
  bool inputEnded = false;

  void Reset();
  void Build();
  std::int32_t BuildPhantom();
  void WriteNewParams();
  void WriteParams();
  // False, the model untouched, for a block of fewer than 18 values or of values of other kinds.
  bool ReadParams();
  // Reads a stored mark: block, values and placement (placeY as stored, with b).
  bool ReadMark(std::int32_t object);
  // The document y of the mark's level in the frame read.
  double LevelInDocument(double yd) const;
  // A mark read in a turned or mirrored frame, as an upright mark with its level, measured point,
  // arrow and shelf side where the frame put them in the document.
  void MakeUpright();

  void StartMarkProcess();
  int OnMarkCursor(int cmd, double* x, double* y, dt::automation::IParamStruct* request,
                   dt::automation::IParamStruct* phantom, int dynamic);
  int OnFrameCursor(int cmd, double* x, double* y, dt::automation::IParamStruct* request,
                    dt::automation::IParamStruct* phantom, int dynamic);
  void InitAlign();
  void RunFrameSelection();
  int PickReference();
  void AlignByPoints() { Align(true); }
  void AlignByArrows() { Align(false); }
  void Rebase();
  void ApplyEdit(int mode);
  int RebuildLevelMarks();

  bool GetMarkHotPoint(double out[2], int index);
  int SetMarkHotPoint(double p[2], int index);

  std::int32_t FrameGroup();

 private:
  void Align(bool byPoints);
  void RunInput(const char* callback, int promptId, bool frame);
  void Show(dt::automation::IParamStruct* phantom, std::int32_t group);
  std::int32_t shownGroup_ = 0;
  // While set, built marks gather in this temporary group, stored once at the end: during the host's
  // edit every stored macro would take the edited one's place.
  dt::reference batch_ = 0;
  // The mark being built is another stored one, not the one the host edits.
  bool asStored_ = false;
};

// The model and the two settings records, living as long as the library.
dtOrdDim& LevelModel();
dtOrdDimSettings& CurrentLevelSettings();
dtOrdDimSettings& ReferenceMark();

// Whether the object is a level mark of this library: block of 626 bytes, the library's title, code 31.
bool IsLevelMark(std::int32_t object);
// The text length of one line in the font, in paper millimetres as the host measures it.
double MeasureTextLength(const std::string& text, const CFontParams& font);

// The input callback of the frame selection (exported as "CALLBACKPROCCURSOR1").
inline constexpr const char* kFrameCallback = "CALLBACKPROCCURSOR1";

}  // namespace symdoc
