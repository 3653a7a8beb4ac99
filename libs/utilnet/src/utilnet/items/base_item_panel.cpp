// The panel controls every item shares, their reactions and taking the current settings.

#include "utilnet/host/panel_object.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "hostapi/macro_edit.h"
#include "utilnet/items/base_item.h"
#include "utilnet/items/panel_ids.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

constexpr int kPanelComboWidth = 20;

// A value of another type reads as an empty string instead of throwing, as std::get would.
std::string PanelText(const app7::Variant& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return {};
}

// A null control is skipped, so callers may pass one that was not made or has been released.
void SetText(app7::IControl* control, const std::string& text) {
  if (control) com::Check(app7::kIidControl, control->SetValue(text));
}

}  // namespace

// Builds the shared controls in turn, setting up a text box before writing its text. With a null
// par the boxes get no text and the specification box starts unticked. The members keep the
// controls that later methods write to, while the button group and the specification box stay
// local.
void CBaseItem::FillPanel() {
  systemControl = AddControlKind4Set(1, 30);
  SetupControl(systemControl.get(), panel::kSystemName, panel::kCurrentType, panel::kChooseType, true, 2, true);
  if (par) SetText(systemControl.get(), par->systemName);
  const auto button = AddButtonGroup(0);
  SetupControl(button.get(), panel::kCatalogueButton, panel::kCurrentType, panel::kCurrentType, true, 2, true);
  // The button inside the group reuses the group's id, the one OnControlClick tests.
  AddGroupButton(button.get(), panel::kCatalogueButton, panel::kCurrentType, panel::kCatalogueButton, false, true);
  nameControl = AddControlKind4Set(1, 30);
  SetupControl(nameControl.get(), panel::kElementName, panel::kCurrentType, panel::kChooseType, true, 2, true);
  if (par) SetText(nameControl.get(), par->displayName);
  const bool included = par && par->includeInSpec != 0;
  const auto spec = AddControlKind8(included);
  SetupControl(spec.get(), panel::kIncludeInSpec, included ? panel::kSpecIncludedPrompt : panel::kSpecExcludedPrompt,
               included ? panel::kSpecIncludedShort : panel::kSpecExcludedShort, true, 2, true);
  elevationControl = AddControlKind3Set(0, 0, 0, 7);
  SetupControl(elevationControl.get(), panel::kElevation, panel::kElevationPrompt, panel::kElevationShort, true, 0,
               true);
}

// Lists the names of the sections in the settings, then the systems of the current section alone.
// The text shown in both boxes comes from par, not from the current choice in the settings.
void CBaseItem::FillParamsPage() {
  CLibParam& settings = Settings();
  sectionControl = AddControlKind5To7(app7::kControlComboBox);
  for (const CPart& part : settings.parts)
    if (sectionControl) com::Check(app7::kIidListControl, sectionControl->AddValue(part.common.name));
  SetupControl(sectionControl.get(), panel::kSection, panel::kSectionPrompt, panel::kSectionShort, true, 2, true);
  if (par) SetText(sectionControl.get(), par->sectionName);
  systemCombo = AddControlKind5To7(app7::kControlComboBox);
  if (CPart* part = settings.CurrentPart()) {
    for (const CSystemProp& system : part->systems)
      if (systemCombo) com::Check(app7::kIidListControl, systemCombo->AddValue(system.common.name));
    // The system name is shown once the section has a valid current system; a curSystem that is
    // negative or past the end leaves the box without a text.
    if (par && part->curSystem >= 0 && part->curSystem < static_cast<int>(part->systems.size()))
      SetText(systemCombo.get(), par->systemName);
  }
  SetupControl(systemCombo.get(), panel::kSystem, panel::kSystemPrompt, panel::kSystem, true, 2, true);
}

void CBaseItem::AddLineStateControl() {
  const auto combo = AddControlKind5To7(app7::kControlComboBox);
  if (!combo) return;
  // The list holds the names of states 0 to 3. OnControlChange turns a chosen name back into its
  // number through LineStateFromName, so the two name functions must agree.
  for (int state = 0; state < 4; ++state) com::Check(app7::kIidListControl, combo->AddValue(LineStateName(state)));
  SetupControl(combo.get(), panel::kLineState, panel::kLineStatePrompt, panel::kLineStateShort, true, 2, true);
  SetText(combo.get(), LineStateName(par ? par->lineState : 0));
}

void CBaseItem::AddPreviewControl(int /*size*/) {
  if (!controls) return;
  libkit::ComPtr<com::IUnknown> made;
  com::Check(app7::kIidControls, controls->Add(app7::kControlPreview, made.Out()));
  // The control is made through its general interface and then asked for the preview one; a null
  // answer ends the method before anything is kept.
  libkit::ComPtr<app7::IPreviewControl> preview = made.Query<app7::IPreviewControl>();
  if (!preview) return;
  // A control of its own number (the line state's would clash with the line-state box), then what
  // it shows and a redraw; the host sizes previews itself.
  SetupControl(preview.get(), panel::kPreviewNumber, 0, 0, true, 2, true);
  // The member takes over the reference from made. The preview pointer holds its own reference
  // from Query, so it stays usable below.
  fourth = std::move(made);
  // A zero group skips both calls, yet the redraw still runs.
  if (const dt::reference group = UpdatePreview()) {
    com::Check(app7::kIidPreviewControl, preview->SetShown(group));
    com::Check(app7::kIidPreviewControl, preview->SetValue(std::int32_t{static_cast<std::int32_t>(group)}));
  }
  com::Check(app7::kIidPreviewControl, preview->Redraw());
}

void CBaseItem::AddFillControl() {
  const auto check = AddControlKind8(par && par->backgroundFill != 0);
  SetupControl(check.get(), panel::kBackgroundFill, panel::kFillPrompt, panel::kFillShort, true, 2, true);
}

void CBaseItem::ShowCurrentSystem() {
  // Shows the current system of the settings, not the one in par; when there is none, the old text
  // stays.
  if (const CSystemProp* system = Settings().CurrentSystem()) SetText(systemControl.get(), system->common.name);
}

bool CBaseItem::OnControlClick(int controlId) {
  if (controlId != panel::kCatalogueButton) return false;
  const bool chosen = ChooseFromCatalog();
  // The choice may have replaced displayName, so the box is written again after it, whatever the
  // result was.
  if (par) SetText(nameControl.get(), par->displayName);
  return chosen;
}

// Takes a changed value into par and, for section, system and line state, into the settings too
// while no macro is under edit, so that new items start from the same choice. Under edit the
// settings stay untouched, because the change belongs to that one item. An unknown section or
// system name leaves handled false, but ApplySettings still runs when nothing is under edit.
bool CBaseItem::OnControlChange(int controlId, const dt::app7::Variant& value) {
  if (!par) return false;
  CLibParam& settings = Settings();
  const bool editing = dt::MacroUnderEdit() != 0;
  bool handled = false;
  switch (controlId) {
    case panel::kSection: {
      const int index = settings.FindPartIndex(PanelText(value));
      if (index < 0) break;
      CPart& part = settings.parts[static_cast<std::size_t>(index)];
      if (!editing) settings.libProp.curPart = index;
      // The other section's systems replace the list; they are never added to it.
      if (systemCombo) com::Check(app7::kIidListControl, systemCombo->ClearValues());
      if (systemCombo)
        for (const CSystemProp& system : part.systems)
          com::Check(app7::kIidListControl, systemCombo->AddValue(system.common.name));
      // With three systems, curSystem 0 to 2 is accepted; at -1 or 3 this step leaves systemName
      // as it was.
      if (part.curSystem >= 0 && part.curSystem < static_cast<int>(part.systems.size())) {
        par->systemName = part.systems[static_cast<std::size_t>(part.curSystem)].common.name;
        SetText(systemCombo.get(), par->systemName);
      }
      par->sectionName = part.common.name;
      handled = true;
      break;
    }
    case panel::kSystem: {
      CPart* part = settings.CurrentPart();
      const int index = part ? part->FindSystem(PanelText(value)) : -1;
      if (index < 0) break;
      if (!editing) part->curSystem = index;
      par->systemName = part->systems[static_cast<std::size_t>(index)].common.name;
      handled = true;
      break;
    }
    case panel::kLineState: {
      const int state = LineStateFromName(PanelText(value));
      par->lineState = state;
      if (!editing) {
        // The state must reach the settings first: TakeCurrentSystem copies curState back into
        // par->lineState, so the reverse order would undo the choice.
        if (CSystemProp* system = settings.CurrentSystem()) system->styles.curState = state;
        par->TakeCurrentSystem();
      } else {
        // The choice stays with the edited item, in its own section and system.
        par->ReloadDisplayStyle();
      }
      handled = true;
      break;
    }
    case panel::kBackgroundFill:
      par->backgroundFill = ControlReal(value) != 0 ? 1 : 0;
      handled = true;
      break;
    case panel::kIncludeInSpec:
      par->includeInSpec = ControlReal(value) != 0 ? 1 : 0;
      handled = true;
      break;
    case panel::kElevation:
      // The height goes straight into the base point and the method returns at once, so
      // ApplySettings does not run and the change is not reported as handled.
      par->basePoint.z = ControlReal(value);
      if (elevationControl) com::Check(app7::kIidEditControl, elevationControl->SetFirstNumber(2));
      return false;
    default:
      break;
  }
  if (!editing) ApplySettings();
  return handled;
}

// Brings par and the controls into line with the current section and system. The parameter map has
// to be replaced before ReadDisplayName, which takes elementRef, the view number and the display
// name out of it; the name box is filled last for the same reason.
void CBaseItem::ApplySettings() {
  if (!par) return;
  CLibParam& settings = Settings();
  par->TakeCurrentSystem();
  ShowPreview();
  ShowCurrentSystem();
  CPart* part = settings.CurrentPart();
  CSystemProp* system = settings.CurrentSystem();
  if (system) par->paramMap = system->GetParamMap(par->GetKind());
  par->ReadDisplayName();
  // A new item also takes its element and control names from the settings, while one opened on an
  // existing object keeps its own.
  if (!IsEditing && part && system) {
    auto& libs = part->libs.GetLibs(kind);
    const int current = part->libs.current[static_cast<std::size_t>(KindSlot(kSegmentKind))];
    if (current >= 0 && current < static_cast<int>(libs.size())) par->libraryName = libs[static_cast<std::size_t>(current)];
    par->elementName = system->styles.text1;
    par->controlParam = system->styles.text2;
  }
  SetText(nameControl.get(), par->displayName);
}

}  // namespace utilnet
