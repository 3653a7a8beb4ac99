// Running the member dialog over a work copy: the extra marking lines are parked while it runs and
// reconciled with the copy's when it closes.
#include "girdex/forms/profile_dialog.h"

#include <cmath>

#include "girdex/forms/member_dialog.h"
#include "girdex/forms/param_prof_dialog.h"
#include "hostapi/objects.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

constexpr double kLinesParkShift = 100000.0;
constexpr double kLineSameOffset = 0.1;
constexpr std::uint8_t kStateDetailDrawing = 0x10;

}  // namespace

// The uniform hole diameter belongs to detail drawings (dialog 249 edits it, their holes are drawn
// with it); dialog 99 neither shows nor uses it, so an edit there leaves the stored value alone: a
// confirmed edit without a change must leave the block as it was.
bool RunProfileDialog(Profile& member, void* parent, bool isNew) {
  if (member.state & kStateDetailDrawing) {
    // Detail mode: only what the detail drawing shows.
    Profile copy;
    copy.Assign(member);
    ParamProfDialog dialog(static_cast<ui::owl::TWindow*>(parent), copy);
    const bool ok = dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
    if (ok) {
      member.Assign(copy);
    } else {
      member.outlineGroup = copy.outlineGroup;
      member.holeGroup = copy.holeGroup;
    }
    return ok;
  }
  for (const AddMarkStruct& e : member.extraLines)
    if (e.line != 0) dt::MoveObj(e.line, kLinesParkShift, kLinesParkShift);
  Profile copy;
  copy.Assign(member);
  for (AddMarkStruct& e : copy.extraLines) e.line = 0;
  copy.DrawExtraLines();
  TPDialog dialog(static_cast<ui::owl::TWindow*>(parent), copy, isNew);
  const bool ok = dialog.Execute() == ui::owl::TDialog::IDOK_CODE;
  if (ok) {
    // A new line at an old line's offset gives way to the old object.
    for (auto old = member.extraLines.rbegin(); old != member.extraLines.rend();) {
      bool taken = false;
      for (AddMarkStruct& e : copy.extraLines) {
        if (std::fabs(e.offset - old->offset) >= kLineSameOffset) continue;
        if (e.line != 0 && e.line != old->line) DeleteWithAttrs(e.line);
        e.line = old->line;
        if (old->line != 0) dt::MoveObj(old->line, -kLinesParkShift, -kLinesParkShift);
        taken = true;
        break;
      }
      if (taken) {
        old = decltype(old)(member.extraLines.erase(std::next(old).base()));
      } else {
        ++old;
      }
    }
    for (const AddMarkStruct& e : member.extraLines)
      if (e.line != 0) DeleteWithAttrs(e.line);
    for (const AddMarkStruct& e : dialog.removedLines)
      if (e.line != 0 && dt::ExistObj(e.line)) DeleteWithAttrs(e.line);
    member.Assign(copy);
  } else {
    for (const AddMarkStruct& e : copy.extraLines)
      if (e.line != 0) DeleteWithAttrs(e.line);
    for (const AddMarkStruct& e : member.extraLines)
      if (e.line != 0) dt::MoveObj(e.line, -kLinesParkShift, -kLinesParkShift);
    member.outlineGroup = copy.outlineGroup;
    member.holeGroup = copy.holeGroup;
  }
  return ok;
}

}  // namespace girdex
