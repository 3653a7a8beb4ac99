// A stored segment edited by its hot points, and the value panels that finish a drag by typed values.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "utilnet/host/panel_object.h"
#include "utilnet/host/library_state.h"
#include "hostapi/boundary.h"
#include "utilnet/host/services.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/view_params.h"
#include "utilnet/items/panel_ids.h"
#include "utilnet/items/segment.h"
#include "platform/module.h"
#include "ui/messagebox.h"

namespace utilnet {

namespace {

namespace app7 = dt::app7;
namespace com = dt::com;

constexpr int kHotMaxIndex = 255;
constexpr std::size_t kHotTextMax = 255;
constexpr double kHotPi = 3.141592653589793;

std::string HotFormat(const char* format, double a, double b = 0) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// Bounded like the host's 255-character buffers, cut at a whole character.
std::string HotBounded(const std::string& text) { return FieldText(text, kHotTextMax + 1); }

// v along the direction of `degrees`.
coord HotAlong(double degrees, double v) { return {CosDeg(degrees) * v, SinDeg(degrees) * v}; }

}  // namespace

bool CSegment::GetHotPoint(dt::LibHotPoint& point, int k) {
  const int n = static_cast<int>(segPar.pieces.size());
  if (k < 0 || k > kHotMaxIndex || n == 0 || k > 2 * n) return false;
  const auto piece = [&](int i) -> const CElementLine& { return segPar.pieces[static_cast<std::size_t>(i)]; };
  point.cursor = panel::kHotPointCursor;
  point.module = reinterpret_cast<const void*>(&SegmentCallBackP);
  point.hint.clear();
  if (k > n) {
    const CElementLine& p = piece(k - n - 1);
    const coord m = p.Midpoint();
    point.x = m.x;
    point.y = m.y;
    if (!p.IsVertical()) point.hint = "[" + std::to_string(k - n) + "]";
  } else if (k < n) {
    const CElementLine& p = piece(k);
    point.x = p.start.pos.x;
    point.y = p.start.pos.y;
    if (k > 0 && piece(k - 1).IsVertical()) {
      // The run's text stands at its first joint.
    } else if (p.IsVertical()) {
      int last = k;
      while (last + 1 < n && piece(last + 1).IsVertical()) ++last;
      point.hint = HotFormat("%.3f; %.3f", (p.start.z + Level()) / 1000, (Level() + piece(last).end.z) / 1000);
    } else {
      point.hint = HotFormat("\n%.3f", (p.start.z + Level()) / 1000);
    }
  } else {
    const CElementLine& p = piece(n - 1);
    point.x = p.end.pos.x;
    point.y = p.end.pos.y;
    if (!p.IsVertical()) point.hint = HotFormat("%.3f", (p.end.z + Level()) / 1000);
  }
  point.hint = HotBounded(point.hint);
  // The host takes hot points in the object's frame, mirror included.
  const coord local = loadedFrame.ToLocal({point.x, point.y});
  point.x = local.x;
  point.y = local.y;
  return true;
}

bool CSegment::GetHotPointHint(int k, char* text) {
  const int n = static_cast<int>(segPar.pieces.size());
  if (!text || k < 0 || k > kHotMaxIndex || n == 0 || k > 2 * n) return false;
  const auto piece = [&](int i) -> const CElementLine& { return segPar.pieces[static_cast<std::size_t>(i)]; };
  std::string hint;
  if (k > n) {
    hint = segPar.displayName;
  } else if (k < n) {
    const CElementLine& p = piece(k);
    if (k == 0 && segPar.IsLengthPoint(0)) {
      hint = HotFormat("L=%.3f", p.planLength / 1000);
    } else if (k >= 1 && p.IsVertical()) {
      hint = HotFormat("H1=%.3f\nH2=%.3f", (p.start.z + Level()) / 1000, (p.end.z + Level()) / 1000);
    } else {
      hint = HotFormat("H=%.3f", (p.start.z + Level()) / 1000);
    }
  } else {
    const CElementLine& p = piece(n - 1);
    hint = segPar.IsLengthPoint(n) ? HotFormat("L=%.3f", p.planLength / 1000)
                                   : HotFormat("H=%.3f", (p.end.z + Level()) / 1000);
  }
  hint = FieldText(hint, dt::kHotPointHintSize);
  std::memcpy(text, hint.c_str(), hint.size() + 1);
  return true;
}

bool CSegment::BeginHotPointEdit(int k) {
  const int n = static_cast<int>(segPar.pieces.size());
  if (k == 0) {
    hotKind = 1;
  } else if (k == n) {
    hotKind = 2;
  } else if (k == 1 || k == n - 1) {
    hotKind = 3;
  } else if (k > n && k <= 2 * n) {
    hotKind = 4;
  } else {
    hotKind = 0;
  }
  if (n > 0 && (hotKind == 1 || hotKind == 2)) {
    const bool atStart = hotKind == 1;
    SegPt& end = atStart ? segPar.pieces.front().start : segPar.pieces.back().end;
    if (!end.IsFree()) UpdateNeighbour(end, atStart ? 0 : n - 1, Level(), false, atStart);
  }
  if (n > 0 && segPar.pieces.back().end.pos == segPar.pieces.front().start.pos) {
    segPar.pieces.back().end.Disconnect(segPar.pieces.front().start);
    Recompute();
  }
  savedPar = segPar;
  drawnWhileEditing = false;
  return true;
}

bool CSegment::MoveHotPoint(const dt::LibHotPoint& point, int k) {
  const coord p = loadedFrame.ToDocument({point.x, point.y});
  bool moved = segPar.IsLengthPoint(k) ? segPar.SlideEnd(p, k) : segPar.MoveJoint(p, k);
  if (!moved) moved = segPar.MoveMiddle(p, k);
  if (moved) {
    Recompute();
    RedrawInPlace(true);
  }
  return true;
}

void CSegment::RedrawInPlace(bool temporary) {
  const dt::reference old = object;
  CreateMacro(temporary);
  ReplaceObject(old);
  drawnWhileEditing = temporary;
}

bool CSegment::ShowLengthPanel() {
  if (!MakePanel(panel::kLengthPanel, {{{panel::kPageCommunication, true, true}, {}}})) return false;
  try {
    currentLengthCtl = AddControlKind3Set(3, 1, 0, 7);
    SetupControl(currentLengthCtl.get(), panel::kCurrentLength, panel::kCurrentLength, panel::kCurrentLength, true, 0,
                 true);
    lengthIncrementCtl = AddControlKind3Set(3, 0, 0, 7);
    SetupControl(lengthIncrementCtl.get(), panel::kLengthIncrement, panel::kLengthIncrement, panel::kLengthIncrement,
                 true, 0, true);
    newLengthCtl = AddControlKind3Set(3, 0, 0, 7);
    SetupControl(newLengthCtl.get(), panel::kNewLength, panel::kNewLength, panel::kNewLength, true, 0, true);
  } catch (const com::ComError& error) {
    ShowComError(error);
    return false;
  }
  return true;
}

// The value panel's cursor process: OK or Cancel ends it; OK keeps the typed state.
bool CSegment::RunValuePanel() {
  mayFinish = true;
  okPressed = cancelPressed = false;
  dt::RequestInfo valueRequest;
  valueRequest.prompt = LoadStr(panel::kPromptAny);
  valueRequest.callback = &SegmentCallBackHPP;
  valueRequest.libraryObject = this;
  double x = segPar.basePoint.pos.x, y = segPar.basePoint.pos.y;
  CBaseItem* const before = Library().currentItem;
  Library().currentItem = this;
  dt::SetCriticalProcess();
  dt::CursorWithPanel(valueRequest, x, y, &phantom, panel.get());
  Library().currentItem = before;
  const bool ok = okPressed;
  if (!ok) segPar.CopyFrom(savedPar);
  return ok;
}

bool CSegment::EndStayed(int k) const {
  const std::size_t n = segPar.pieces.size();
  if (n == 0 || savedPar.pieces.size() != n || (hotKind != 1 && hotKind != 2) || (k != 0 && k != static_cast<int>(n)))
    return false;
  const SegPt& now = hotKind == 1 ? segPar.pieces.front().start : segPar.pieces.back().end;
  const SegPt& was = hotKind == 1 ? savedPar.pieces.front().start : savedPar.pieces.back().end;
  return now.pos == was.pos && now.z == was.z;
}

bool CSegment::EndHotPointEdit(int k, int byValue) {
  const int n = static_cast<int>(segPar.pieces.size());
  const bool lengthPoint = segPar.IsLengthPoint(k);
  bool ok = false;
  if (byValue && n > 0 && k > n && segPar.HasCollinearNeighbour(k - n - 1)) return false;
  if (byValue && n > 0) try {
    std::memset(&phantom, 0, sizeof phantom);
    phantom.kind = dt::kPhantomGroupOnly;
    const auto finish = [&] {
      Recompute();
      RedrawInPlace(true);
      dt::RefreshDocument();
      DropPanelSinks();
      PropertyManagerObject::ReleaseControls();
    };
    if (lengthPoint) {
      const std::size_t i = k == n ? static_cast<std::size_t>(n - 1) : 0;
      if (dt::ResultCode() == 0 && ShowLengthPanel()) {
        const double before = savedPar.pieces[i].planLength, now = segPar.pieces[i].planLength;
        com::Check(app7::kIidEditControl, currentLengthCtl->SetValue(before));
        com::Check(app7::kIidEditControl, lengthIncrementCtl->SetValue(now - before));
        com::Check(app7::kIidEditControl, newLengthCtl->SetValue(now));
        ok = RunValuePanel();
        finish();
      }
    } else if (hotKind == 4) {
      hotIndex = k;
      const std::size_t i = static_cast<std::size_t>(k - n - 1);
      const coord d = segPar.pieces[i].Midpoint() - savedPar.pieces[i].Midpoint();
      offsetAngle = std::atan2(d.y, d.x) * 180 / kHotPi - 180;
      offsetValue = std::hypot(d.x, d.y);
      if (dt::ResultCode() == 0 && ShowOffsetPanel()) {
        offsetCtl = AddControlKind3Set(3, 0, 0, 7);
        SetupControl(offsetCtl.get(), panel::kOffsetPanel, panel::kOffsetPrompt, panel::kOffsetPrompt, true, 0, true);
        com::Check(app7::kIidEditControl, offsetCtl->SetValue(offsetValue));
        ok = RunValuePanel();
        finish();
      }
    }
  } catch (const com::ComError& error) {
    // The panel's failure leaves the dragged state; the host never sees the error.
    ShowComError(error);
    DropPanelSinks();
    PropertyManagerObject::ReleaseControls();
  }
  // A drag that leaves its end where the edit found it (by nothing, or a cancelled panel) changes
  // nothing: the join the edit let go at its start holds again.
  const bool endStayed = EndStayed(k);
  if (ok || !lengthPoint || endStayed) {
    if (n > 0 && (hotKind == 1 || hotKind == 2)) {
      const bool atStart = hotKind == 1;
      SegPt& end = atStart ? segPar.pieces.front().start : segPar.pieces.back().end;
      UpdateNeighbour(end, atStart ? 0 : n - 1, Level(), true, atStart);
    } else if (n > 0 && hotKind == 3) {
      if (k == 1) UpdateNeighbour(segPar.pieces.front().start, 0, Level(), true, true);
      if (k == n - 1) UpdateNeighbour(segPar.pieces.back().end, n - 1, Level(), true, false);
    }
  }
  // The drag drew the pipe without its fill; now it is drawn as stored (its fill only when it has one),
  // with the cuts its ends took again.
  if (drawnWhileEditing && object != 0 && dt::ExistObj(object)) {
    Recompute();
    RedrawInPlace(false);
    dt::RefreshDocument();
  }
  drawnWhileEditing = false;
  hotKind = 0;
  return true;
}

namespace {

// A typed value refused as command 2 refuses it: a negative length with its message, no length
// (0) silently; the field shows again what the pipe has.
void RefuseValue(const libkit::ComPtr<dt::app7::IEditControl>& field, double shown, bool negative) {
  if (negative) LibMessageId(panel::kNegativeLength, ui::MB_ICONWARNING);
  if (field) com::Check(app7::kIidEditControl, field->SetValue(shown));
}

// Whether a piece of `after` would lie backwards along its line, or shrink to nothing, where
// `before` had it with a length: the pipe would fold over itself.
bool FoldsBack(const CSegmentPar& before, const CSegmentPar& after) {
  for (std::size_t i = 0; i < before.pieces.size() && i < after.pieces.size(); ++i) {
    const CElementLine& was = before.pieces[i];
    const CElementLine& now = after.pieces[i];
    if (was.IsVertical()) continue;
    const coord a = was.end.pos - was.start.pos, b = now.end.pos - now.start.pos;
    if (now.planLength == 0 || a.x * b.x + a.y * b.y < 0) return true;
  }
  return false;
}

}  // namespace

// The value panels' fields (the increment, the new length, the offset). Only the end piece's length
// changes, along its own direction; a length that would go below 0 turns the piece to the other side
// of its fixed end, so it is refused.
bool SegmentValueChange(CSegment& s, int controlId, const dt::app7::Variant& value) {
  const int n = static_cast<int>(s.segPar.pieces.size());
  if (n == 0 || s.savedPar.pieces.size() != s.segPar.pieces.size()) return false;
  const std::size_t i = s.hotKind == 2 ? static_cast<std::size_t>(n - 1) : 0;
  CElementLine& piece = s.segPar.pieces[i];
  const CElementLine& saved = s.savedPar.pieces[i];
  const double v = ControlReal(value);
  switch (controlId) {
    case panel::kLengthIncrement: {
      const double length = saved.planLength + v;
      if (length < kTolerance) {
        RefuseValue(s.lengthIncrementCtl, piece.planLength - saved.planLength, length < 0);
        return false;
      }
      if (s.hotKind == 1) piece.start.pos = saved.start.pos - HotAlong(saved.angle, v);
      else piece.end.pos = saved.end.pos + HotAlong(saved.angle, v);
      piece.Recompute();
      if (s.newLengthCtl) com::Check(app7::kIidEditControl, s.newLengthCtl->SetValue(piece.planLength));
      s.Recompute();
      return true;
    }
    case panel::kNewLength:
      if (v < kTolerance) {
        RefuseValue(s.newLengthCtl, piece.planLength, v < 0);
        return false;
      }
      if (s.hotKind == 1) piece.start.pos = saved.end.pos - HotAlong(saved.angle, v);
      else piece.end.pos = saved.start.pos + HotAlong(saved.angle, v);
      piece.Recompute();
      if (s.lengthIncrementCtl)
        com::Check(app7::kIidEditControl, s.lengthIncrementCtl->SetValue(piece.planLength - saved.planLength));
      s.Recompute();
      return true;
    case panel::kOffsetPanel: {
      const std::size_t m = static_cast<std::size_t>(s.hotIndex - n - 1);
      if (m >= s.segPar.pieces.size()) return false;
      // The neighbours meet the moved piece on their own lines: moved too far, one would run back.
      CSegmentPar moved;
      moved.CopyFrom(s.savedPar);
      const coord p = moved.pieces[m].Midpoint() - HotAlong(s.offsetAngle, v);
      moved.MoveMiddle(p, s.hotIndex);
      if (FoldsBack(s.savedPar, moved)) {
        RefuseValue(s.offsetCtl, s.offsetValue, true);
        return false;
      }
      s.offsetValue = v;
      s.segPar.CopyFrom(moved);
      return true;
    }
    default:
      return false;
  }
}

int SegmentCallBackHPP(int, double*, double*, dt::RequestInfo*, void*, int) {
  return dt::Guarded("CSegment::CallBackHPP", 0, [] {
    auto* item = Library().currentItem;
    return item && !item->okPressed && !item->cancelPressed ? 1 : 0;
  });
}

}  // namespace utilnet
