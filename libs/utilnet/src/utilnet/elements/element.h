#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "utilnet/items/base_item.h"
#include "utilnet/items/elem_par.h"

// A placed catalogue element: the command object of commands 5 to 8 and the model of one element
// on its macro object. Its drawing is a fragment of the catalogue, built in a hidden temporary
// document and carried into the user's document through the host's transfer buffer.

namespace utilnet {

class CSegment;

inline constexpr int kPlacementFree = 0;
inline constexpr int kPlacementInsert = 1;

// The process variants the panel is told.
inline constexpr int kVariantEditing = 0;
inline constexpr int kVariantInsert = 2;
inline constexpr int kVariantFree = -1;

class CElement : public CBaseItem {
 public:
  CElement(int elementKind, dt::reference hostObject);
  ~CElement() override;

  void Init() override;
  void ReleaseControls() override;
  bool OnControlClick(int controlId) override;
  bool OnControlChange(int controlId, const dt::app7::Variant& value) override;
  void ShowHelp() override;
  bool CreatePanel() override;
  void RefreshPhantom() override;
  void FillPanel() override;
  dt::reference UpdatePreview() override;

  void StoreParameters() override;
  void ApplySettings() override;
  int Build() override;
  bool ShowOffsetPanel() override { return true; }
  C2DPoint* FindPoint(const Guid&) override { return nullptr; }
  bool GetHotPoint(dt::LibHotPoint& point, int index) override;
  bool MoveHotPoint(const dt::LibHotPoint& point, int index) override;
  bool GetHotPointHint(int index, char* text) override;
  void FillParamsPage() override { CBaseItem::FillParamsPage(); }
  bool ChooseFromCatalog() override;
  void MakePhantomGroup(dt::reference& group) override;
  void Run() override;
  dt::reference Draw(bool temporary) override;
  void ShowPreview() override;
  void Rebuild() override;

  void UpdateProjectionChoices();
  void ClearTransferBuffer();
  void MoveObject(double dx, double dy, double angle);
  bool TakeDrawing();
  // The placement callback's work (the export forwards to it).
  int OnPlacement(int command, double& x, double& y, double& angle, int dynamic);
  // F6 while placing: the next feature point goes onto the cursor.
  void NextBasePoint();
  // The base feature point in element coordinates; (0, 0) without feature points.
  coord BasePoint() const;
  // Whether the view v (1..10) of the element's reference is a usable fragment.
  bool ViewUsable(int view);
  // The fragment reference in full (joined to the element folder when relative).
  std::string FragmentPath() const;

  dt::reference tempDocument = 0;
  dt::reference elementGroup = 0;
  bool repeatPlacement = false;
  std::int32_t firstTap = -1;
  std::int32_t secondTap = -1;
  std::int32_t baseIndex = 0;
  CElemPar elemPar;
  std::int32_t placementMode = kPlacementFree;
  libkit::ComPtr<dt::app7::IButtonControl> projectionGroup;
  libkit::ComPtr<dt::app7::IButtonControl> symmetryGroup;
  libkit::ComPtr<dt::app7::IButtonControl> creationModeGroup;
  libkit::ComPtr<dt::app7::ICheckControl> displayModeBox;
  int processVariant = kVariantFree;  // what the panel was told last
  // The communication under the cursor in insertion mode, read once while the cursor stays on it.
  dt::reference lastCommunication = 0;
  std::unique_ptr<CSegment> lastSegment;
  int lastPiece = -1;

 private:
  void ReleaseElementControls();
  void RunPlacement();
  int PlaceInserted(double& x, double& y, int command, int dynamic);
  int PlaceFree(double x, double y, double angle, int command, int dynamic);
  void SetPhantomScale();
};

// The projection button of view v (1..10); 0 for another number.
int ProjectionControlId(int view);
// The through-axis of two tap points: the first one's direction brought into (-90, 90], when the
// directions differ by 180 and the second lies on the line through the first along it; kNoAxis else.
double ConnectionAxis(const CFeaturePt& first, const CFeaturePt& second);
// The turn that lays an element axis along a piece: never more than 90 either way.
double RotationToPiece(double pieceAngle, double axisAngle);
// A magnitude above 90 brought toward 0 by 180, once.
double FoldAngle(double angle);

// The exported placement callback of commands 5 to 8.
int ElementCallBackP(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                     int dynamic);

}  // namespace utilnet
