#pragma once

#include "utilnet/items/base_item.h"
#include "utilnet/items/macro_frame.h"
#include "utilnet/items/segment_par.h"

// A communication segment: the item of command 2, of hot-point edits of a segment and of every
// operation that reads, connects or redraws a stored segment.

namespace utilnet {

// The input state of a command that takes points, a length and an angle from its panel and the cursor.
struct CInputState {
  std::int32_t reserved = 0;
  bool lengthGiven = false, angleGiven = false;
  bool startGiven = false, startXEntered = false, startYEntered = false;
  bool endGiven = false, endXEntered = false, endYEntered = false;
  coord typedStart, typedEnd;
  std::int32_t creationMode = 0;  // 0 arbitrary, 3 vertical

  void ClearFlags() {
    lengthGiven = angleGiven = startGiven = startXEntered = startYEntered = false;
    endGiven = endXEntered = endYEntered = false;
  }
  static int ModeButtonId(int mode);
};

inline constexpr int kCreationFree = 0;
inline constexpr int kCreationVertical = 3;

class CSegment : public CBaseItem {
 public:
  explicit CSegment(dt::reference hostObject);
  ~CSegment() override;

  void Init() override;
  void ReleaseControls() override;
  bool OnControlClick(int controlId) override;
  bool OnControlChange(int controlId, const dt::app7::Variant& value) override;
  void ShowHelp() override;
  bool CreatePanel() override;
  void RefreshPhantom() override;
  void FillPanel() override;
  dt::reference UpdatePreview() override;
  void OnPanelStop() override;

  void StoreParameters() override;
  void ApplySettings() override;
  bool ShowOffsetPanel() override;
  void DrawPhantom() override;
  C2DPoint* FindPoint(const Guid& id) override;
  bool ConnectPoint(C2DPoint& point, double angle, double level, bool otherIsStart, bool noCut,
                    double* otherCut) override;
  void FitJoint(C2DPoint& point, double angle, bool otherIsStart, double* otherCut) override;
  bool DisconnectPoint(C2DPoint& point, double* otherCut) override;
  bool ConnectEnds(bool connect, int kind) override;
  bool GetHotPoint(dt::LibHotPoint& point, int index) override;
  bool MoveHotPoint(const dt::LibHotPoint& point, int index) override;
  bool GetHotPointHint(int index, char* text) override;
  bool BeginHotPointEdit(int index) override;
  bool EndHotPointEdit(int index, int byValue) override;
  // The end dragged by hot point `index` stands where the edit began with it, in plan and height.
  bool EndStayed(int index) const;
  // Draws the segment anew (a temporary drawing has no fill) in place of its object.
  void RedrawInPlace(bool temporary);
  bool IsSameItem(dt::reference hostObject) override;
  void FillParamsPage() override;
  bool ChooseFromCatalog() override;
  void Run() override;
  dt::reference Draw(bool temporary) override;
  void ShowPreview() override;
  void Recompute() override;
  void Rebuild() override;

  // Releases (connect false) or connects again the neighbour at an end of piece `piece`.
  void UpdateNeighbour(SegPt& point, int piece, double level, bool connect, bool isStart);
  bool ShowLengthPanel();
  // The segment's level: the height of its base point.
  double Level() const { return segPar.basePoint.z; }

  // Command 2's cursor step and its panel helpers.
  int OnCursor(double& x, double& y, int phase);
  void EnableInputControls(int mode);
  void ShowInputValues();
  void ResetInput();
  void ClearSpecControls();

  libkit::ComPtr<dt::app7::IEditControl> startXCtl, startYCtl, endXCtl, endYCtl, angleCtl, indentCtl;
  libkit::ComPtr<dt::app7::IButtonControl> displayModeGroup, creationModeGroup;
  libkit::ComPtr<dt::app7::IEditControl> actualLengthCtl, specLengthCtl;
  libkit::ComPtr<dt::app7::ICheckControl> specLengthCheck;
  libkit::ComPtr<dt::app7::IEditControl> currentLengthCtl, lengthIncrementCtl, newLengthCtl, offsetCtl;
  int hotKind = 0;  // 0 none, 1 start, 2 end, 3 the joint next to an end, 4 a piece's middle
  int hotIndex = 0;
  double offsetAngle = 0;
  double offsetValue = 0;
  // A hot-point edit drew the pipe as a temporary drawing (no fill); its end draws it as stored.
  bool drawnWhileEditing = false;
  // The frame of the object as it was read: the hot points go to the host and come back in it.
  MacroFrame loadedFrame;
  CElementLine current;
  CSegmentPar segPar;
  CSegmentPar savedPar;
  CInputState input;
  libkit::ComPtr<dt::app7::IEditControl> lengthCtl;

 private:
  // Points stored before the host moved, turned or mirrored the object while the library did not
  // hear it stand where the object's frame puts them: they are taken to the document.
  void TakeFrameMissed();
  void ReleaseSegmentControls();
  void RunLoop();
  bool RunValuePanel();
};

// The exported cursor callbacks of command 2 and of the hot-point value panels.
int SegmentCallBackP(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int phase);
int SegmentCallBackHPP(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int phase);

}  // namespace utilnet
