// Command 2: the segment panel and the cursor process that draws communication segments.

#include <cmath>
#include <cstring>

#include "utilnet/host/panel_object.h"
#include "utilnet/host/host_application.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/boundary.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"
#include "hostapi/processes.h"
#include "hostapi/view_params.h"
#include "utilnet/items/panel_ids.h"
#include "utilnet/items/segment.h"
#include "utilnet/settings/lib_param.h"
#include "ui/messagebox.h"

namespace utilnet {

// Builds a communication segment piece by piece from clicks and typed values, and turns it into a
// drawing macro when OK is pressed. RunLoop shows the panel and hands control to the host's cursor
// process, which calls SegmentCallBackP at its steps; that finds the segment through
// Library().currentItem, so currentItem must be set before the process starts. Panel events and
// cursor steps share two pieces of state: `input` records what has been given, `current` is the
// piece being laid. OnCursor combines them, and a complete piece is appended to segPar.pieces. A
// segment under edit uses the same loop, but its cursor steps never reach OnCursor.
bool SegmentValueChange(CSegment& s, int controlId, const dt::app7::Variant& value);

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

constexpr int kCmdFieldFixed = 2;
constexpr int kCmdFieldReset = 3;
constexpr int kCmdFieldWaiting = 1;
// OnCursor lets phase 0 fix a point, while phase -1 only moves the open end. The test `phase < 1`
// there covers both.
constexpr int kCmdPhasePick = 0;
constexpr int kCmdPhaseNoPoint = -1;

// These four helpers accept an empty control because a segment under edit has no coordinate,
// length or angle fields; callers need not test for that first.
void CmdNumber(app7::IEditControl* c, int number) {
  if (c) com::Check(app7::kIidEditControl, c->SetFirstNumber(number));
}
void CmdSecondFlag(app7::IEditControl* c, int flag) {
  if (c) com::Check(app7::kIidEditControl, c->SetSecondFlag(flag));
}
void CmdValue(app7::IControl* c, const app7::Variant& v) {
  if (c) com::Check(app7::kIidControl, c->SetValue(v));
}
void CmdEnabled(app7::IControl* c, bool on) {
  if (c) com::Check(app7::kIidControl, c->SetEnabled(on ? 1 : 0));
}

}  // namespace

// On false, RunLoop does nothing and the command ends. A parameters page that cannot be added is
// no failure: the lambda still answers true.
bool CSegment::CreatePanel() {
  if (!AttachApplicationOrSay()) return false;
  if (!MakePanel(panel::kSegmentCaption, {{{panel::kPageCommunication, true, true}, {}}})) return false;
  return ShowingErrors([this] {
    if (AddPage(panel::kPageParameters, false, true)) FillParamsPage();
    return true;
  });
}

void CSegment::FillPanel() {
  CBaseItem::FillPanel();
  AddControlKind1(0);
  displayModeGroup = AddButtonGroup(2);
  SetupControl(displayModeGroup.get(), panel::kDisplayModeGroup, 0, 0, true, 2, true);
  AddGroupButton(displayModeGroup.get(), panel::kModeSingleLine, 9201, 9202, segPar.displayMode == 0, true);
  AddGroupButton(displayModeGroup.get(), panel::kModeGeneratrices, 9204, 9205, segPar.displayMode == 1, true);
  AddGroupButton(displayModeGroup.get(), panel::kModeWithAxis, 9207, 9208, segPar.displayMode == 2, true);
  if (!IsEditing) AddLineStateControl();
  AddFillControl();
  // An edited segment keeps its geometry here, so the creation mode and point controls below are
  // not made and later code must allow for their empty pointers.
  if (IsEditing) return;
  AddControlKind1(0);
  creationModeGroup = AddButtonGroup(2);
  SetupControl(creationModeGroup.get(), panel::kCreationModeGroup, 0, 0, true, 2, true);
  AddGroupButton(creationModeGroup.get(), panel::kCreateFree, 9220, 9221, input.creationMode == 0, true);
  AddGroupButton(creationModeGroup.get(), panel::kCreateVertical, 9229, 9230, input.creationMode == 3, true);
  AddControlKind1(0);
  startXCtl = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(startXCtl.get(), panel::kStartX, panel::kStartPrompt, panel::kStartShort, true, 0, true);
  startYCtl = AddControlKind3Set(3, 0, 0, 7);
  SetupControl(startYCtl.get(), panel::kStartY, panel::kStartPrompt, panel::kStartShort, true, 2, true);
  endXCtl = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(endXCtl.get(), panel::kEndX, panel::kEndPrompt, panel::kEndShort, true, 0, true);
  endYCtl = AddControlKind3Set(3, 0, 0, 7);
  SetupControl(endYCtl.get(), panel::kEndY, panel::kEndPrompt, panel::kEndShort, true, 2, true);
  lengthCtl = AddControlKind3Set(1, 0, 1, 7);
  SetupControl(lengthCtl.get(), panel::kLength, panel::kLengthPrompt, panel::kLengthShort, true, 0, true);
  angleCtl = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(angleCtl.get(), panel::kAngle, panel::kAnglePrompt, panel::kAngleShort, true, 0, true);
  indentCtl = AddControlKind3Set(3, 0, 1, 7);
  SetupControl(indentCtl.get(), panel::kIndent, panel::kIndentPrompt, panel::kIndentShort, true, 0, true);
}

void CSegment::FillParamsPage() {
  CBaseItem::FillParamsPage();
  AddControlKind1(0);
  actualLengthCtl = AddControlKind3Set(3, 1, 0, 7);
  SetupControl(actualLengthCtl.get(), panel::kActualLength, panel::kActualPrompt, panel::kActualShort, false, 2, true);
  specLengthCheck = AddControlKind8(segPar.manualSpecLength);
  SetupControl(specLengthCheck.get(), panel::kSpecLengthCheck, 0, 0, true, 2, true);
  specLengthCtl = AddControlKind3Set(3, 0, 0, 7);
  SetupControl(specLengthCtl.get(), panel::kSpecLength, panel::kSpecLengthPrompt, panel::kSpecLengthShort,
               segPar.manualSpecLength, 2, true);
  EnableInputControls(input.creationMode);
}

void CSegment::OnPanelStop() { CmdNumber(lengthCtl.get(), kCmdFieldWaiting); }

// Disables the five dependent fields first, then enables those the mode uses, so nothing stays
// open from the previous mode. The start fields are left alone and the indent field stays disabled
// in both modes.
void CSegment::EnableInputControls(int mode) {
  for (app7::IControl* c : {static_cast<app7::IControl*>(endXCtl.get()), static_cast<app7::IControl*>(endYCtl.get()),
                            static_cast<app7::IControl*>(lengthCtl.get()), static_cast<app7::IControl*>(angleCtl.get()),
                            static_cast<app7::IControl*>(indentCtl.get())})
    CmdEnabled(c, false);
  if (mode == kCreationFree) {
    CmdEnabled(endXCtl.get(), true);
    CmdEnabled(endYCtl.get(), true);
    CmdEnabled(lengthCtl.get(), true);
    CmdEnabled(angleCtl.get(), true);
  } else if (mode == kCreationVertical) {
    CmdEnabled(lengthCtl.get(), true);
  }
  // The buttons are set here too because the mode also changes without a click on them: OnCursor
  // turns a piece into a riser, and goes back to free creation after one.
  if (creationModeGroup) {
    com::Check(app7::kIidButtonControl, creationModeGroup->SetItemChecked(panel::kCreateFree, mode == kCreationFree));
    com::Check(app7::kIidButtonControl,
               creationModeGroup->SetItemChecked(panel::kCreateVertical, mode == kCreationVertical));
  }
}

void CSegment::ShowInputValues() {
  CmdValue(startXCtl.get(), current.start.pos.x);
  CmdValue(startYCtl.get(), current.start.pos.y);
  CmdValue(endXCtl.get(), current.end.pos.x);
  CmdValue(endYCtl.get(), current.end.pos.y);
  CmdValue(elevationControl.get(), Level());
  // Until a piece exists or a point is given, length and angle have no meaning yet, so their
  // fields are left as they are.
  if (!segPar.pieces.empty() || input.startGiven || input.endGiven) {
    CmdValue(lengthCtl.get(), current.planLength);
    CmdValue(angleCtl.get(), current.angle);
  }
}

// Forgets what was given but leaves `current` untouched, so a start set by ContinueFromEnd
// survives. Of each point only the X field is reset, as only the X field is marked when a point is
// fixed.
void CSegment::ResetInput() {
  input.ClearFlags();
  for (app7::IEditControl* c : {startXCtl.get(), endXCtl.get(), lengthCtl.get(), angleCtl.get()})
    CmdNumber(c, kCmdFieldReset);
}

// Writes to the controls and assigns nothing in segPar itself: on OK it runs inside the cursor
// process, before RunLoop calls CreateMacro.
void CSegment::ClearSpecControls() {
  CmdValue(actualLengthCtl.get(), std::int32_t{0});
  CmdValue(specLengthCtl.get(), std::int32_t{0});
  if (specLengthCtl) com::Check(app7::kIidControl, specLengthCtl->SetInput(0));
  CmdValue(specLengthCheck.get(), std::int32_t{0});
}

bool CSegment::OnControlClick(int controlId) {
  bool r = CBaseItem::OnControlClick(controlId);
  switch (controlId) {
    case panel::kModeSingleLine:
    case panel::kModeGeneratrices:
    case panel::kModeWithAxis:
      // Works only while the three mode ids are consecutive and in the order of the display modes:
      // the third button gives 2, the mode with axis.
      segPar.displayMode = controlId - panel::kModeSingleLine;
      if (CSystemProp* system = Settings().CurrentSystem()) system->displayMode = segPar.displayMode;
      r = true;
      break;
    case panel::kCreateFree:
      input.creationMode = kCreationFree;
      r = true;
      break;
    case panel::kCreateVertical:
      input.creationMode = kCreationVertical;
      // A riser has one point in plan, so the open piece collapses onto its start and the previous
      // piece loses the slanted cut made for a turn. With no pieces yet there is nothing to
      // collapse, and the base class's answer stands.
      if (!segPar.pieces.empty()) {
        current.end.pos = current.start.pos;
        current.end.z = current.start.z;
        segPar.pieces.back().end.cutAngle = 0;
        r = true;
      }
      break;
    default:
      break;
  }
  Recompute();
  ShowPreview();
  EnableInputControls(input.creationMode);
  if (r) phantomDirty = 1;
  return r;
}

bool CSegment::OnControlChange(int controlId, const dt::app7::Variant& value) {
  phantomDirty = CBaseItem::OnControlChange(controlId, value) ? 1 : 0;
  const double v = ControlReal(value);
  switch (controlId) {
    case panel::kStartX:
    case panel::kStartY:
      (controlId == panel::kStartX ? input.typedStart.x : input.typedStart.y) = v;
      (controlId == panel::kStartX ? input.startXEntered : input.startYEntered) = true;
      // X and Y may be typed in either order, but the point counts as given only once both are in;
      // a lone coordinate is just remembered.
      if (input.startXEntered && input.startYEntered) {
        input.startGiven = true;
        CmdNumber(startXCtl.get(), kCmdFieldFixed);
        phantomDirty = 1;
      }
      break;
    case panel::kEndX:
    case panel::kEndY:
      (controlId == panel::kEndX ? input.typedEnd.x : input.typedEnd.y) = v;
      (controlId == panel::kEndX ? input.endXEntered : input.endYEntered) = true;
      if (input.endXEntered && input.endYEntered) {
        input.endGiven = true;
        CmdNumber(endXCtl.get(), kCmdFieldFixed);
        phantomDirty = 1;
      }
      break;
    case panel::kLength:
      // A length of 0 gives no free end (the piece would end at the origin): it is no length, and
      // one typed before is forgotten. A negative one would lay the piece away from the cursor, back
      // over the pipe: it is refused the same way. Only a riser's rise may go down.
      if (std::fabs(v) < kTolerance || (v < 0 && input.creationMode != kCreationVertical)) {
        if (v < 0) LibMessageId(panel::kNegativeLength, ui::MB_ICONWARNING);
        input.lengthGiven = false;
        CmdNumber(lengthCtl.get(), kCmdFieldReset);
      } else {
        current.planLength = v;
        CmdNumber(lengthCtl.get(), kCmdFieldFixed);
        input.lengthGiven = true;
      }
      phantomDirty = 1;
      break;
    case panel::kAngle:
      current.angle = v;
      CmdNumber(angleCtl.get(), kCmdFieldFixed);
      input.angleGiven = true;
      phantomDirty = 1;
      break;
    case panel::kSpecLengthCheck:
      // The check box arrives as a number: any value but 0 makes the specification length manual
      // and opens its field for typing.
      segPar.manualSpecLength = v != 0;
      if (specLengthCtl) com::Check(app7::kIidControl, specLengthCtl->SetInput(v != 0 ? 1 : 0));
      break;
    case panel::kSpecLength:
      segPar.specLength = v;
      break;
    case panel::kLengthIncrement:
    case panel::kNewLength:
    case panel::kOffsetPanel:
      // These fields belong to the panels that finish a hot point drag. The result replaces the
      // base class's answer, so a refused value asks for no redraw.
      phantomDirty = SegmentValueChange(*this, controlId, value) ? 1 : 0;
      break;
    default:
      break;
  }
  // Only with hotKind 0 is a cursor process running that redraws by itself. During a hot point
  // edit the flag must stay set, since SegmentCallBackHPP draws nothing.
  if (phantomDirty && (!segPar.pieces.empty() || input.startGiven || input.endGiven) && hotKind == 0)
    phantomDirty = 0;  // the running cursor process redraws at its next step
  return phantomDirty != 0;
}

// Answers 1 to keep the cursor process going and 0 once OK is accepted. The order matters: the
// piece is shaped from what is given, then cut against the previous one, then tested for
// completeness, and only then stored.
int CSegment::OnCursor(double& x, double& y, int phase) {
  int answer = 1;
  coord p{x, y};
  // After the first piece, each new one begins at the end of the previous one, so its start is
  // given without a click, even just after ResetInput.
  if (!segPar.pieces.empty()) {
    input.startGiven = true;
    CmdSecondFlag(startXCtl.get(), 1);
    CmdNumber(startXCtl.get(), kCmdFieldFixed);
    CmdSecondFlag(startYCtl.get(), 1);
  }
  // Read once per step: a switch to a riser further down takes effect at the next step.
  const bool vertical = input.creationMode == kCreationVertical;
  // Both ends of a riser share one plan point. Once either end is given the cursor position is
  // ignored; before that both ends follow it.
  if (vertical) {
    if (input.endGiven) {
      p = current.end.pos;
    } else if (input.startGiven) {
      p = current.start.pos;
    } else {
      current.start.pos = p;
      current.end.pos = p;
    }
  }
  const auto fixStartOrEnd = [&] {
    if (!input.startGiven) {
      input.startGiven = true;
      CmdNumber(startXCtl.get(), kCmdFieldFixed);
    } else {
      input.endGiven = true;
      CmdNumber(endXCtl.get(), kCmdFieldFixed);
    }
  };
  // With only the angle typed, the cursor still decides the rest: the first pick fixes the start
  // and the next one the end.
  if (input.angleGiven && !input.lengthGiven) {
    current.SetAngleTowards(current.angle, input.endGiven, p);
    if (phase == kCmdPhasePick) fixStartOrEnd();
  } else if (input.lengthGiven && !input.angleGiven) {
    if (vertical) {
      double rise = current.planLength;
      // The rise is taken from the field itself, sign included, so a riser may go down;
      // current.planLength serves only when there is no field.
      if (lengthCtl) {
        app7::Variant value;
        lengthCtl->Value(&value);
        rise = ControlReal(value);
      }
      current.SetRise(rise, true);
      // A first riser needs a single pick: it gives start and end together, and with the length
      // already typed the piece is complete in this same step.
      if (phase == kCmdPhasePick && segPar.pieces.empty()) input.startGiven = input.endGiven = true;
    } else {
      current.KeepLengthTowards(current.planLength, input.endGiven, p);
    }
  } else if (input.lengthGiven && input.angleGiven) {
    current.SetByAngleAndLength(current.planLength, input.endGiven);
  } else {
    if (phase == kCmdPhaseNoPoint) {
      if (input.endGiven) current.SetEnd(p);
      else current.SetStart(p);
    } else if (!input.startGiven) {
      current.SetStart(p);
      if (phase == kCmdPhasePick) {
        input.startGiven = true;
        CmdNumber(startXCtl.get(), kCmdFieldFixed);
      }
    } else {
      current.SetEnd(p);
      if (phase == kCmdPhasePick) {
        input.endGiven = true;
        CmdNumber(endXCtl.get(), kCmdFieldFixed);
      }
    }
    if (phase < 1 && current.start.pos == current.end.pos) {
      // The start clicked a second time: the piece becomes a riser.
      input.creationMode = kCreationVertical;
      EnableInputControls(kCreationVertical);
    }
  }
  ShowInputValues();
  // Nothing is drawn until something has been given. The group handle is passed through a local
  // and stored back, so the phantom holds whatever MakePhantomGroup leaves in it.
  if (input.startGiven || input.endGiven || (vertical && input.lengthGiven)) {
    dt::reference group = dt::PhantomGroup(phantom);
    MakePhantomGroup(group);
    dt::SetPhantomGroup(phantom, group);
  }
  Recompute();
  if (!segPar.pieces.empty()) {
    CElementLine& last = segPar.pieces.back();
    // Both ends at the joint get the same cut, half the turn. A TurnAngle of 180 gives 180 / 2 -
    // 90 = 0, the value a free end has; 90 gives -45. Pieces without plan length, such as risers,
    // have no direction to halve.
    if (current.planLength != 0 && last.planLength != 0)
      current.start.cutAngle = last.end.cutAngle = CSegmentPar::TurnAngle(last, current) / 2 - 90;
    if (last.IsVertical()) current.start.cutAngle = 0;
  }
  // A typed length with one given end is enough, whatever the phase, so such a piece is stored at
  // the next step without another pick. Without a length both ends are needed and must differ in
  // plan, which is why a riser waits for its length.
  bool complete = (input.lengthGiven && (input.startGiven || input.endGiven)) ||
                  (input.startGiven && input.endGiven && current.planLength != 0);
  if (complete && !okPressed && !segPar.pieces.empty() && CSegmentPar::TurnsBack(segPar.pieces.back(), current)) {
    // A piece back along the previous one would lie on it: the point is not taken.
    complete = false;
    // The piece is refused at every phase, but the message and the reset come only with a pick;
    // otherwise merely moving the cursor back over the pipe would raise them.
    if (phase == kCmdPhasePick) {
      // What was given for it goes too (a typed length and angle would give the same piece again);
      // the next piece starts at the end of the previous one as before.
      LibMessageId(panel::kPieceTurnsBack, ui::MB_ICONWARNING);
      ResetInput();
    }
  }
  if (complete) {
    if (okPressed) {
      answer = 0;
      // OK does not add the open piece. The last stored piece was cut above to meet it, so its end
      // is made square again.
      if (!segPar.pieces.empty()) segPar.pieces.back().end.cutAngle = 0;
      ClearSpecControls();
    } else {
      // The state is stored per piece, so changing it midway affects only pieces added later; Draw
      // reads it back piece by piece.
      current.state = segPar.lineState;
      segPar.pieces.push_back(current);
      const std::size_t count = segPar.pieces.size();
      // The joint is made on the stored copies, reached by index after push_back, since growing
      // the vector can move its elements.
      if (count >= 2) segPar.pieces[count - 2].end.Connect(segPar.pieces[count - 1].start);
      current.ContinueFromEnd();
      CmdValue(actualLengthCtl.get(), segPar.ActualLength());
      segPar.ReadDisplayName();
    }
    ResetInput();
    // Riser mode lasts for one piece; the next one is laid freely.
    if (input.creationMode == kCreationVertical) {
      input.creationMode = kCreationFree;
      EnableInputControls(kCreationFree);
    }
  }
  // A missing element outranks the other prompts. After that the choice goes by pieces, given
  // start and typed angle, so a reset start flag does not bring back the first-point prompts once
  // a piece exists.
  int prompt = panel::kPromptChooseElement;
  if (!segPar.displayName.empty()) {
    if (segPar.pieces.empty()) {
      prompt = !input.startGiven ? (input.angleGiven ? panel::kPromptAnyAngle : panel::kPromptAny)
                                 : (input.angleGiven ? panel::kPromptStartAngle : panel::kPromptStart);
    } else {
      prompt = input.angleGiven ? panel::kPromptNextAngle : panel::kPromptNext;
    }
  }
  request.prompt = LoadStr(prompt);
  mayFinish = !segPar.pieces.empty() && !segPar.displayName.empty();
  // Storing a piece or resetting input has changed the state since the earlier call, so derived
  // values are brought up to date before returning.
  Recompute();
  return answer;
}

int SegmentCallBackP(int, double* x, double* y, dt::RequestInfo* request, void*, int phase) {
  return dt::Guarded("CSegment::CallBackP", 0, [&] {
    auto* s = dynamic_cast<CSegment*>(Library().currentItem);
    if (!s || s->IsEditing || !x || !y) return phase;
    // Ortho mode applies only when there is a start to measure from and no typed angle to
    // contradict. The larger offset wins and a tie goes horizontal: from (0, 0) a cursor at (30,
    // 10) becomes (30, 0). The result is written through the pointers, so the host gets the
    // adjusted point.
    if (!s->input.angleGiven && (!s->segPar.pieces.empty() || s->input.startGiven) && dt::OrthoMode(0) != 0) {
      const coord start = s->current.start.pos;
      const double dx = *x - start.x, dy = *y - start.y;
      if (std::fabs(dy) > std::fabs(dx)) *x = start.x;
      else *y = start.y;
    }
    const int answer = s->OnCursor(*x, *y, phase);
    // The host may pass a request other than the segment's own; the prompt chosen by OnCursor has
    // to be copied over to be seen.
    if (request && request != &s->request) request->prompt = s->request.prompt;
    if (request) dt::RequestChanged(*request, nullptr);
    return answer;
  });
}

void CSegment::Run() {
  std::memset(&phantom, 0, sizeof phantom);
  phantom.kind = dt::kPhantomGroupOnly;
  // Must be known before CreatePanel, because FillPanel decides by it which controls to make.
  IsEditing = dt::MacroUnderEdit() != 0;
  // However the command ends: no current item, no phantom, no panel sinks or controls left.
  struct RunCleanup {
    CSegment& s;
    ~RunCleanup() {
      Library().currentItem = nullptr;
      if (const dt::reference group = dt::PhantomGroup(s.phantom); group && dt::ExistObj(group)) dt::DeleteGroup(group);
      s.DropPanelSinks();
      s.ReleaseControls();
    }
  } const cleanup{*this};
  // The cleanup object is declared outside this block, so a COM error is shown first and the
  // cleanup runs afterwards; it also runs when another exception passes through.
  try {
    RunLoop();
  } catch (const com::ComError& error) {
    ShowComError(error);
  }
}

void CSegment::RunLoop() {
  if (CreatePanel()) {
    EnableInputControls(input.creationMode);
    // Settings are applied to new segments only; an edited one keeps its stored parameters.
    if (!IsEditing) ApplySettings();
    while (!cancelPressed) {
      if (!IsEditing) CmdNumber(lengthCtl.get(), kCmdFieldWaiting);
      segPar.ReadDisplayName();
      request.prompt = LoadStr(segPar.displayName.empty() ? panel::kPromptChooseElement : panel::kPromptAny);
      request.callback = &SegmentCallBackP;
      request.libraryObject = this;
      dt::SetCriticalProcess();
      Library().currentItem = this;
      // OnCursor recalculates this for a new segment at each step. For an edited one
      // SegmentCallBackP returns before OnCursor, so this value stays and OK can finish.
      mayFinish = true;
      double x = segPar.basePoint.pos.x, y = segPar.basePoint.pos.y;
      const int ran = dt::CursorWithPanel(request, x, y, &phantom, panel.get());
      // An OK the segment did not let finish (no element chosen, no piece) is no OK.
      if (okPressed && ran == 0) okPressed = false;
      if (okPressed) {
        // Cleared so that a nonzero value after CreateMacro means that a new macro exists to take
        // the edited one's place.
        object = 0;
        const bool connected = ConnectEnds(true, -1);
        CreateMacro(false);
        // An edited communication is redrawn, not drawn twice: the new macro takes the edited one's place.
        if (IsEditing && object != 0) dt::PutInPlaceOfEdited(object);
        if (connected) {
          // Caught here rather than in Run: the macro is already made, and leaving the loop would
          // skip the refresh and end the command instead of starting the next segment.
          try {
            PostRebuild(false);
          } catch (const com::ComError& error) {
            ShowComError(error);
          }
        }
        dt::RefreshDocument();
        if (!IsEditing) {
          // A leftover okPressed would make OnCursor treat the next segment's first complete piece
          // as the finish.
          cancelPressed = okPressed = false;
        } else {
          cancelPressed = true;
        }
      } else if (ran == 0 && !cancelPressed && (IsEditing || (segPar.pieces.empty() && !input.startGiven))) {
        // Esc discards an unfinished segment and the next one starts; Esc with nothing begun (or on a
        // segment under edit, which has nothing unfinished) ends the command as closing the panel does.
        cancelPressed = true;
      }
      if (!IsEditing) {
        // On cancel this is skipped, as the loop ends and Run's cleanup deletes the phantom group.
        if (!cancelPressed) {
          // Nothing of a finished or discarded segment is kept: input state and phantom start afresh.
          ResetInput();
          const dt::reference group = dt::PhantomGroup(phantom);
          if (group && dt::ExistObj(group)) dt::DeleteGroup(group);
          // The deleted group's handle must not stay in the phantom, or the next OnCursor step
          // would hand it to MakePhantomGroup.
          dt::SetPhantomGroup(phantom, 0);
        }
        segPar.pieces.clear();
        // The next segment in the same command needs an id of its own, as segPar is reused for it.
        segPar.NewId();
        current.Init();
      }
    }
  }
}

}  // namespace utilnet
