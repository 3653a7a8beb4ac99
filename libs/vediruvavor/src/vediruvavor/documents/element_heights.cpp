/*
 * Raises or lowers the library elements of a plan view by one increment that the user types in.
 * The view's record is read first, so a section or a view without a system row ends the command
 * before a question is asked. The elements come from the selection or from the whole view; each is
 * read, shifted in z and rebuilt. After a whole-view change the height kept in the view's record
 * moves by the same amount.
 */
#include <cmath>
#include <vector>

#include "vediruvavor/dialogs/dialog_texts.h"
#include "vediruvavor/documents/doc_vent.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dialogs/form_input.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "vediruvavor/moves/move_vent.h"
#include "vediruvavor/base/resource_ids.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr double kSmallestIncrement = 0.1;  // mm
constexpr int kYes = 1;
constexpr int kCancelled = -1;

std::vector<std::int32_t> SelectedMacros() {
  std::vector<std::int32_t> out;
  for (const dt::reference o : dt::SelectedObjects()) {
    if (dt::ObjectType(o) == dt::MACRO_OBJ) out.push_back(o);
  }
  return out;
}

}  // namespace

bool CDocVent::ChangeLevels(int command) {
  if (command == cmd::kChangeLevels117) return CMainVent2::ChangeLevels(command);
  if (!CheckDocKind(0, true)) return false;
  if (command == cmd::kChangeLevels) ChangeElementHeights();
  return true;
}

int CDocVent::ChangeElementHeights() {
  Dictionary& dic = frame_.Dic();
  const int view = Host().CurrentView();
  ViewRecord record{};
  int state = kNoRow;
  const bool hasRecord = ReadViewRecord(view, state, record, dic) == 1 && state == kWithSystem;
  if (hasRecord && record.sectionFlag != 0) {
    ErrorMsg(docs::kOnlyInPlan);
    return 0;
  }
  if (!hasRecord) {
    ErrorMsg(docs::kNotDefined);
    return 0;
  }
  bool wholeView = true;
  if (dt::SelectionCount() > 0) {
    // The question comes up only when something is selected. Cancel ends the command with nothing
    // changed, Yes limits it to the selected macros, and another answer takes the whole view.
    const int answer = YesNoMsg(docs::kOnlySelected);
    if (answer == kCancelled) return 0;
    wholeView = answer != kYes;
  }
  const std::vector<std::int32_t> objects = wholeView ? docs::MacrosOfView(view) : SelectedMacros();
  std::string text;
  if (!dialogs::InputValueDlgById(docs::kHeightCaption, docs::kHeightPrompt, "0.0", text)) return 0;
  const double increment = dialogs::ParseThousandths(text);
  int changed = 0;
  // An increment of 0.05 either way skips the loop, leaves changed at 0 and ends in the
  // kNotChanged message, while -250 passes and lowers the elements.
  if (std::fabs(increment) >= kSmallestIncrement) {
    if (objects.empty()) return 0;
    for (const std::int32_t object : objects) {
      const int type = VentObjectType(object);
      if (type < types::kFirstType) continue;
      CElemData data = EmptyElemData();
      ElementParamsOfObject(type, object, data, 1);
      data.z += increment;
      RebuildElement(type, object, data, true);
      ++changed;
    }
  }
  if (changed == 0) {
    ErrorMsg(docs::kNotChanged);
    return 0;
  }
  // The record's height follows only when the whole view moved: 3000 with an increment of 250
  // becomes 3250. After a partial move the other elements still stand at the old height, so the
  // record stays.
  if (wholeView) {
    record.firstValue += increment;
    WriteViewRecord(view, kWithSystem, record, dic);
  }
  InfoMsg(docs::kChanged);
  return 1;
}

}  // namespace vent
