// The element's property panel: its controls, clicks and value changes, the projection choices and
// the preview.

#include <array>

#include "utilnet/elements/element.h"
#include "utilnet/elements/element_ids.h"
#include "utilnet/host/host_application.h"
#include "utilnet/host/services.h"
#include "hostapi/fragments.h"
#include "hostapi/host.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "utilnet/items/panel_ids.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

// Views 1 to 5 are the full projections and 6 to 10 the simplified ones, in the same order.
constexpr int kPanelViews = 10;
// The panel's 16-bit option: a new element's panel, or one that re-places an element.
constexpr std::int16_t kPanelOptionNew = 1;
constexpr std::int16_t kPanelOptionEditing = 0;
constexpr int kPanelFullViews = 5;
// The order is that of the projection numbers 1 to 5 set in OnControlClick; changing it here alone
// would make a button select a different view from the one it shows.
constexpr std::array<int, 5> kPanelViewButtons = {element::kViewTop, element::kViewFront, element::kViewBack,
                                                  element::kViewLeft, element::kViewRight};

// Accepts an integer or a real, nonzero meaning true; a value of another type counts as false.
bool PanelTruth(const app7::Variant& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i != 0;
  if (const auto* d = std::get_if<double>(&value)) return *d != 0;
  return false;
}

// A missing group is skipped, so the projection choices can be worked out without the panel's
// buttons.
void PanelChecked(app7::IButtonControl* group, int id, bool on) {
  if (group) com::Check(app7::kIidButtonControl, group->SetItemChecked(id, on ? 1 : 0));
}
void PanelEnabled(app7::IButtonControl* group, int id, bool on) {
  if (group) com::Check(app7::kIidButtonControl, group->SetItemEnabled(id, on ? 1 : 0));
}

}  // namespace

// A full view and its simplified counterpart share one button: view 7 gives (7 - 1) % 5 = 1, the
// front button, as view 2 does.
int ProjectionControlId(int view) {
  if (view < 1 || view > kPanelViews) return 0;
  return kPanelViewButtons[static_cast<std::size_t>((view - 1) % kPanelFullViews)];
}

bool CElement::CreatePanel() {
  AttachApplication();
  if (!libkit::Application7()) return false;
  int caption = element::kCaptionElement;
  switch (kind) {
    case kEquipmentKind: caption = element::kCaptionEquipment; break;
    case kFittingKind: caption = element::kCaptionFittings; break;
    case kPartKind: caption = element::kCaptionParts; break;
    case kOtherKind: caption = element::kCaptionOther; break;
    default: break;
  }
  if (IsEditing) processVariant = kVariantEditing;
  if (!MakePanel(caption, {{{element::kCaptionElement, true, true}, {}}}, IsEditing ? kPanelOptionEditing : kPanelOptionNew))
    return false;
  // If the page cannot be added, only its filling is skipped; the result is still true.
  return ShowingErrors([this] {
    if (AddPage(element::kPageParameters, true, false)) FillParamsPage();
    return true;
  });
}

// The base class adds its controls first. UpdateProjectionChoices comes last because it corrects
// the checks and enabled states of controls that must already exist.
void CElement::FillPanel() {
  CBaseItem::FillPanel();
  AddControlKind1(0);
  displayModeBox = AddControlKind8(elemPar.simplified != 0);
  // The box takes input checked or not: the simplified display can be switched on and off again.
  SetupControl(displayModeBox.get(), element::kSimplified, element::kSimplifiedHint, element::kSimplifiedHint, true, 2,
               true);
  projectionGroup = AddButtonGroup(2);
  SetupControl(projectionGroup.get(), element::kProjectionGroup, element::kProjectionGroup, element::kProjectionGroup,
               true, 2, true);
  for (int p = 1; p <= kPanelFullViews; ++p) {
    // Captions and hints alternate, so each view takes two numbers: view 3 has caption 15409 and
    // hint 15410.
    const int caption = element::kViewCaptionFirst + 2 * (p - 1);
    AddGroupButton(projectionGroup.get(), ProjectionControlId(p), caption + 1, caption, elemPar.projection == p, true);
  }
  symmetryGroup = AddButtonGroup(1);
  SetupControl(symmetryGroup.get(), element::kSymmetryGroup, element::kSymmetryGroup, element::kSymmetryGroup, true, 2,
               true);
  AddGroupButton(symmetryGroup.get(), element::kSymmetryX, element::kSymmetryXHint, element::kSymmetryXCaption,
                 elemPar.symmetryX != 0, true);
  AddGroupButton(symmetryGroup.get(), element::kSymmetryY, element::kSymmetryYHint, element::kSymmetryYCaption,
                 elemPar.symmetryY != 0, true);
  AddLineStateControl();
  AddPreviewControl(element::kPreviewSize);
  AddFillControl();
  // The choice between free placement and insertion is offered only for a new element; when
  // editing, creationModeGroup is not created here.
  if (!IsEditing) {
    AddControlKind1(0);
    creationModeGroup = AddButtonGroup(2);
    SetupControl(creationModeGroup.get(), element::kCreationModeGroup, 0, 0, true, 2, true);
    AddGroupButton(creationModeGroup.get(), element::kPlaceFree, element::kPlaceFreeHint, element::kPlaceFreeCaption,
                   placementMode == kPlacementFree, true);
    AddGroupButton(creationModeGroup.get(), element::kPlaceInsert, element::kPlaceInsertHint,
                   element::kPlaceInsertCaption, placementMode == kPlacementInsert, true);
  }
  UpdateProjectionChoices();
}

// The base class sees the click first, and a click it handles also leads to a rebuild. A change of
// placement mode alone does not: it restarts the process and returns false unless the base class
// handled it.
bool CElement::OnControlClick(int controlId) {
  bool handled = CBaseItem::OnControlClick(controlId);
  bool changesView = handled;
  switch (controlId) {
    case element::kViewTop: elemPar.projection = 1; changesView = true; break;
    case element::kViewFront: elemPar.projection = 2; changesView = true; break;
    case element::kViewBack: elemPar.projection = 3; changesView = true; break;
    case element::kViewLeft: elemPar.projection = 4; changesView = true; break;
    case element::kViewRight: elemPar.projection = 5; changesView = true; break;
    case element::kSymmetryX: elemPar.symmetryX = elemPar.symmetryX ? 0 : 1; changesView = true; break;
    case element::kSymmetryY: elemPar.symmetryY = elemPar.symmetryY ? 0 : 1; changesView = true; break;
    case element::kPlaceFree:
    case element::kPlaceInsert:
      placementMode = controlId == element::kPlaceInsert ? kPlacementInsert : kPlacementFree;
      if (dt::app7::IApplication* application = libkit::Application7()) {
        // The placement starts again in the new mode.
        repeatPlacement = true;
        // The repeat flag is set before this call, so it already stands when the process ends.
        application->StopCurrentProcess();
      }
      break;
    default:
      break;
  }
  if (!changesView) return false;
  // This must precede Build, which takes the fragment reference and the view number from elemPar.
  elemPar.UpdateViewNumber();
  Build();
  return true;
}

bool CElement::OnControlChange(int controlId, const dt::app7::Variant& value) {
  bool handled = CBaseItem::OnControlChange(controlId, value);
  if (controlId == element::kSimplified) {
    elemPar.simplified = PanelTruth(value) ? 1 : 0;
    SetPhantomScale();
    handled = true;
  }
  if (!handled) return false;
  // When no view number can be set, the old drawing is dropped and its reference zeroed, so the
  // phantom below is given 0 and not a deleted group.
  if (!elemPar.UpdateViewNumber() && elementGroup != 0) dt::DeleteGroup(elementGroup), elementGroup = 0;
  dt::SetPhantomGroup(phantom, elementGroup);
  // This may switch elemPar to another view, so it runs before Build, which then draws the view
  // finally chosen.
  UpdateProjectionChoices();
  Build();
  return true;
}

// Tries the view by switching elemPar's reference for a moment. The saved reference is put back on
// both outcomes, so probing all ten views leaves the element's own choice unchanged.
bool CElement::ViewUsable(int view) {
  const std::string saved = elemPar.elementRef;
  bool usable = false;
  if (elemPar.SetViewNumber(view)) usable = dt::ExistFragmentInLibrary(FragmentPath());
  elemPar.elementRef = saved;
  return usable;
}

// Brings the projection buttons, the display mode box and elemPar into line with the fragments the
// library has. It probes all ten views, enables the buttons of the current display mode, moves to
// another view of that mode if the current one is missing, then settles the simplified flag.
void CElement::UpdateProjectionChoices() {
  const int current = elemPar.ViewNumber();
  app7::IButtonControl* buttons = projectionGroup.get();
  if (current != 0) PanelChecked(buttons, ProjectionControlId(current), true);
  const bool simplifiedNow = current > kPanelFullViews;
  // Indexed by view number, so element 0 stays unused.
  std::array<bool, kPanelViews + 1> usable{};
  bool anySimplified = false, anyFull = false;
  for (int v = 1; v <= kPanelViews; ++v) {
    usable[static_cast<std::size_t>(v)] = ViewUsable(v);
    (v > kPanelFullViews ? anySimplified : anyFull) |= usable[static_cast<std::size_t>(v)];
  }
  // The five buttons serve one display mode at a time: views 1 to 5, or 6 to 10 when the current
  // view is simplified.
  const int first = simplifiedNow ? kPanelFullViews + 1 : 1;
  for (int v = first; v < first + kPanelFullViews; ++v) {
    const bool ok = usable[static_cast<std::size_t>(v)];
    if (!ok && v == current) PanelChecked(buttons, ProjectionControlId(v), false);
    PanelEnabled(buttons, ProjectionControlId(v), ok);
  }
  if (current != 0) {
    elemPar.projection = current > kPanelFullViews ? current - kPanelFullViews : current;
    const bool modeHasView = simplifiedNow ? anySimplified : anyFull;
    // The first usable view of the same mode replaces a missing one. With current view 8 and only
    // 6 and 9 usable, view 6 is set, projection becomes 1 and the top button is checked.
    if (modeHasView && !usable[static_cast<std::size_t>(current)]) {
      PanelChecked(buttons, ProjectionControlId(current), false);
      for (int v = first; v < first + kPanelFullViews; ++v) {
        if (!usable[static_cast<std::size_t>(v)]) continue;
        elemPar.SetViewNumber(v);
        elemPar.projection = v - first + 1;
        PanelChecked(buttons, ProjectionControlId(v), true);
        break;
      }
    }
  }
  bool simplified = simplifiedNow;
  // The box can be changed only when both modes have a usable view. With one mode available the
  // box shows that mode, and with neither it is unchecked; both cases disable it.
  bool enabled = anySimplified && anyFull;
  if (!anySimplified) simplified = false;
  else if (!anyFull) simplified = true;
  if (displayModeBox) {
    com::Check(app7::kIidControl, displayModeBox->SetValue(std::int32_t{simplified ? 1 : 0}));
    com::Check(app7::kIidControl, displayModeBox->SetEnabled(enabled ? 1 : 0));
  }
  // With nothing usable in either mode, Build replaces the element group here; a call from
  // OnControlChange builds once more afterwards.
  if (!anySimplified && !anyFull) Build();
  elemPar.simplified = simplified ? 1 : 0;
  SetPhantomScale();
}

dt::reference CElement::UpdatePreview() {
  if (!fourth) return 0;
  // A copy of the element drawing, mirrored as the element is.
  const dt::reference group = dt::NewGroup(1);
  if (elementGroup != 0)
    for (const dt::reference o : dt::GroupObjects(elementGroup)) dt::CopyObj(o, 0, 0, 0, 0, 0);
  dt::EndGroup();
  return group;
}

// The control's value carries the reference of the group shown last. It is read back to delete
// that group before a new copy is made, so the new reference must be stored as the value or the
// next call could not find the group.
void CElement::ShowPreview() {
  if (!fourth) return;
  libkit::ComPtr<app7::IPreviewControl> preview = fourth.Query<app7::IPreviewControl>();
  if (!preview) return;
  app7::Variant shown;
  preview->Value(&shown);
  // A value that is no integer, is zero or names an object that no longer exists leaves nothing to
  // delete.
  if (const auto* old = std::get_if<std::int32_t>(&shown); old && *old != 0 && dt::ExistObj(*old)) dt::DeleteGroup(*old);
  const dt::reference group = UpdatePreview();
  com::Check(app7::kIidPreviewControl, preview->SetShown(group));
  com::Check(app7::kIidPreviewControl, preview->SetValue(std::int32_t{static_cast<std::int32_t>(group)}));
  com::Check(app7::kIidPreviewControl, preview->Redraw());
}

}  // namespace utilnet
