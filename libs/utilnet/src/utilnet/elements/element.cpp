// The element item: creation on a macro object, the command's run with its temporary document,
// storing, drawing and the rebuild of a scaled element.

#include "utilnet/elements/element.h"

#include <cmath>
#include <cstring>

#include "utilnet/elements/element_ids.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/documents.h"
#include "hostapi/fragments.h"
#include "hostapi/group_transfer.h"
#include "hostapi/host.h"
#include "hostapi/macro_edit.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "utilnet/items/segment.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

constexpr int kElemStoreFlags = 2;
constexpr int kElemHelpTopic = 1;
constexpr int kElemTempDocumentHidden = 1;
constexpr int kElemTempDocumentType = 3;
constexpr int kElemTransferGone = 58;

}  // namespace

CElement::CElement(int elementKind, dt::reference hostObject) : CBaseItem(0, elementKind) {
  elemPar.ResetForKind(elementKind);
  CElement::Init();
  if (hostObject != 0) {
    object = hostObject;
    IsEditing = true;
    const bool stored = LoadParameters();
    double x = 0, y = 0, a = 0;
    if (dt::GetMacroPlacement(object, x, y, a)) {
      // The stored insertion point is where the base feature point lies, which is the macro's origin
      // only for a base point at the element's origin; a block that could not be read has no other.
      if (!stored) elemPar.basePoint.pos = {x, y};
      elemPar.angle = a;
    }
  }
}

CElement::~CElement() {
  ReleaseElementControls();
  if (elementGroup != 0 && dt::ExistObj(elementGroup)) dt::DeleteGroup(elementGroup);
}

void CElement::Init() {
  const int elementKind = elemPar.kind;
  CBaseItem::Init();
  kind = elementKind;
  ReleaseElementControls();
  par = &elemPar;
  request.placementCallback = &ElementCallBackP;
  request.libraryObject = this;
  placementMode = kPlacementFree;
  tempDocument = 0;
  repeatPlacement = false;
  firstTap = secondTap = -1;
  baseIndex = 0;
  if (elementGroup != 0 && dt::ExistObj(elementGroup)) dt::DeleteGroup(elementGroup);
  // A temporary group: what it holds is no document object until the element is placed.
  elementGroup = dt::NewGroup(1);
  dt::EndGroup();
  if (const CSystemProp* system = Settings().CurrentSystem()) {
    elemPar.paramMap = const_cast<CSystemProp*>(system)->GetParamMap(kind);
    elemPar.specMap = const_cast<CSystemProp*>(system)->GetSpcMap(kind);
  }
  elemPar.ReadDisplayName();
}

void CElement::ReleaseElementControls() {
  projectionGroup.Reset();
  symmetryGroup.Reset();
  creationModeGroup.Reset();
  displayModeBox.Reset();
}

void CElement::ReleaseControls() {
  CBaseItem::ReleaseControls();
  ReleaseElementControls();
}

void CElement::ShowHelp() { ShowHelpTopic(kElemHelpTopic); }

void CElement::ApplySettings() {
  CBaseItem::ApplySettings();
  UpdateProjectionChoices();
}

bool CElement::ChooseFromCatalog() {
  const bool chosen = SelectFromCatalog(kind);
  if (chosen) UpdateProjectionChoices();
  return chosen;
}

void CElement::StoreParameters() {
  if (object == 0) return;
  const std::vector<std::uint8_t> bytes = elemPar.Store();
  dt::SetMacroParam(object, bytes.data(), static_cast<int>(bytes.size()), LibraryModulePath(),
                    LoadStr(ids::kLibraryTitle), kind, kElemStoreFlags);
}

dt::reference CElement::Draw(bool temporary) {
  const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
  dt::EndGroup();
  if (group != 0 && elementGroup != 0 && dt::ExistObj(elementGroup)) {
    dt::AddObjGroup(group, elementGroup);
    // The drawing belongs to the new group now: the element group is forgotten, never deleted with it.
    dt::ClearGroup(elementGroup);
    elementGroup = 0;
  }
  return group;
}

void CElement::MakePhantomGroup(dt::reference& group) {
  // The phantom shows the element group itself: a group merged into another would leave it empty.
  group = elementGroup;
  ReportHostError();
  phantomDirty = 0;
}

void CElement::RefreshPhantom() {
  if (!phantomDirty) return;
  dt::reference group = dt::PhantomGroup(phantom);
  MakePhantomGroup(group);
  dt::SetPhantomGroup(phantom, group);
  dt::RequestChanged(request, &phantom);
  if (fourth) ShowPreview();
}

void CElement::SetPhantomScale() {
  phantom.scale = elemPar.simplified ? 1.0 / CBasePar::ViewScale(object) : 1.0;
}

void CElement::ClearTransferBuffer() {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  dt::EndObj();
  dt::EndGroup();
  if (group == 0) return;
  dt::HandOverGroup(group, dt::kTransferMove);
  dt::DeleteGroup(group);
}

void CElement::MoveObject(double dx, double dy, double angle) {
  if (object == 0) return;
  dt::SetMacroPlacement(object, dx, dy, angle, dt::kPlaceRelative);
}

void CElement::Run() {
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomPlacedGroup;
  phantom.scale = 1;
  IsEditing = dt::MacroUnderEdit() != 0;
  const dt::reference userDocument = dt::ActiveDocument();
  // However the command ends: the temporary document closed, the buffer emptied, no current item,
  // no panel sinks or controls left.
  struct RunCleanup {
    CElement& e;
    dt::reference user;
    ~RunCleanup() {
      Library().currentItem = nullptr;
      if (e.tempDocument != 0) {
        dt::SetActiveDocument(e.tempDocument);
        dt::CloseDocument(e.tempDocument);
        e.tempDocument = 0;
        if (user != 0) dt::SetActiveDocument(user);
      }
      e.ClearTransferBuffer();
      if (dt::ResultCode() == kElemTransferGone) dt::ResetResultCode();
      e.DropPanelSinks();
      e.ReleaseControls();
    }
  } const cleanup{*this, userDocument};
  dt::DocumentRecord record{};
  record.hidden = kElemTempDocumentHidden;
  record.type = kElemTempDocumentType;
  tempDocument = dt::CreateDocument(record);
  if (userDocument != 0) dt::SetActiveDocument(userDocument);
  try {
    Build();
    if (!elemPar.elementRef.empty() && !dt::ExistFragmentInLibrary(FragmentPath())) {
      // A catalogue element without its drawing: nothing is placed.
      LibMessage(LoadStr(element::kNoFragment) + elemPar.elementRef, ui::MB_ICONWARNING);
      return;
    }
    if (!CreatePanel() || tempDocument == 0) return;
    if (!IsEditing) ApplySettings();
    dt::SetPhantomGroup(phantom, elementGroup);
    phantom.angle = elemPar.angle;
    SetPhantomScale();
    RunPlacement();
  } catch (const dt::com::ComError& error) {
    ShowComError(error);
  }
}

void CElement::RunPlacement() {
  do {
    cancelPressed = false;
    repeatPlacement = false;
    processVariant = IsEditing ? kVariantEditing : placementMode == kPlacementInsert ? kVariantInsert : kVariantFree;
    Library().currentItem = this;
    mayFinish = true;
    dt::SetCriticalProcess();
    request.prompt = LoadStr(element::kCaptionElement);
    double x = elemPar.basePoint.pos.x, y = elemPar.basePoint.pos.y, a = phantom.angle;
    dt::PlacementWithPanel(request, x, y, a, &phantom, panel.get());
  } while (repeatPlacement);
}

void CElement::Rebuild() {
  if (object == 0) return;
  const coord k = elemPar.scalePair;
  if (k.x == 1 && k.y == 1) return;
  if (!(k.x != 0 && k.y != 0 && std::isfinite(k.x) && std::isfinite(k.y))) return;  // a damaged block stays
  const coord b = elemPar.basePoint.pos;
  dt::MoveObj(object, -b.x, -b.y);
  if (dt::Mtr(0, 0, 0, 1 / k.x, 1 / k.y)) {
    dt::TransformObj(object);
    dt::DeleteMtr();
  }
  dt::MoveObj(object, b.x, b.y);
  elemPar.scalePair = {1, 1};
  StoreParameters();
}

}  // namespace utilnet
