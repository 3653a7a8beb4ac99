/*
 * Makes plan drawings from the model's system views, either one per system view or one per
 * building level with its checked systems. Run saves the states of the model's views, picks the
 * route and puts the states back. PlanOfSystemView and PlanOfLevel gather underlay, elements and
 * temporary callouts into a group and hand over a copy of it; CreatePlanDocument takes that copy
 * into a new document, centres it, completes, saves, and shows or closes it. The model has to be
 * the active document again before its view states are written, so both CreatePlanDocument and its
 * callers switch back to it.
 */
#include "vediruvavor/documents/floor_plans.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "vediruvavor/documents/vent_callouts.h"
#include "vediruvavor/base/database_list.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/documents/document_helpers.h"
#include "vediruvavor/documents/document_ids.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/drawing_dlg.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/documents.h"
#include "hostapi/geometry.h"
#include "hostapi/group_transfer.h"
#include "hostapi/object_extent.h"
#include "hostapi/objects.h"
#include "hostapi/open_documents.h"
#include "hostapi/selection.h"
#include "hostapi/view_params.h"
#include "vediruvavor/documents/object_lists.h"
#include "vediruvavor/documents/plan_names.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/documents/sheet_placement.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

// View state words while the plans are made: what goes into a plan, the underlay, the rest.
constexpr std::int16_t kFloorStateInPlan = 0;
constexpr std::int16_t kFloorStateUnderlay = 1;
constexpr std::int16_t kFloorStateOther = 2;
constexpr int kFloorShowFinished = 2;  // the host shows the finished plan

struct SavedViewState {
  int view;
  std::int16_t state;
};

bool FloorViewHasLibraryObjects(int view) { return !docs::MacrosOfView(view).empty(); }

// The fittings whose plan form depends on how they stand.
bool RefreshedOnPlan(int type) {
  return type == types::kRectBend90 || type == types::kRectTee || type == types::kRoundDuct ||
         type == types::kRoundBend90 || type == types::kRoundTee;
}

std::string FloorViewName(const ViewRecord& r) { return docs::FieldText(r.systemText, sizeof r.systemText); }

// The length is given by kNoteName because the field arrives as a plain pointer, whose sizeof
// would be that of the pointer and not of the array.
std::string FloorNoteName(const char* field) { return docs::FieldText(field, kNoteName); }

// The extent of a group in the model; false for an empty one.
bool FloorGroupExtent(dt::reference group, PlanExtent& e) {
  return dt::GetObjGabaritRect(group, e.x0, e.y0, e.x1, e.y1);
}

}  // namespace

FloorPlans::FloorPlans(CDocVent& command) : c_(command) {}

// The dialog gets the command's levels and levelSystems to work on, and Run reads them right
// after. A current view without a system stops the command here, whichever route would follow.
bool FloorPlans::ShowDocumentDialog() {
  Dictionary& dic = c_.GetFrame().Dic();
  ViewRecord record{};
  int state = kNoRow;
  if (ReadViewRecord(Host().CurrentView(), state, record, dic) != 1 || state != kWithSystem) {
    ErrorMsg(docs::kNotDefined);
    return false;
  }
  std::string base;
  c_.GetFrame().Config().GetBaseName(base);
  return ShowDrawingDialog(base, c_.levels, c_.levelSystems);
}

int FloorPlans::Run() {
  if (!c_.CheckDocKind(kModel, true) || !ShowDocumentDialog()) return 0;
  Dictionary& dic = c_.GetFrame().Dic();
  const ConfigRecord& config = c_.GetFrame().Config().record;
  const bool allSystems = config.switches[0] != 0;
  const int current = Host().CurrentView();
  std::vector<int> systemViews;
  std::vector<SavedViewState> saved;
  // One pass does two jobs. It lists the plan views that have a system, leaving sections out, and
  // it remembers the states to restore later. A view whose parameters can't be read is neither
  // saved nor switched.
  for (const int view : Host().ViewNumbers()) {
    ViewRecord record{};
    int state = kNoRow;
    if (ReadViewRecord(view, state, record, dic) == 1 && state == kWithSystem && record.sectionFlag == 0)
      systemViews.push_back(view);
    ViewParams params{};
    if (!Host().ReadViewParams(view, params)) continue;
    saved.push_back({view, params.state});
    if (allSystems) {
      params.state = kFloorStateOther;
      Host().WriteViewParams(view, params);
    }
  }
  const dt::reference model = dt::ActiveDocument();
  c_.currentDocument = model;
  dt::DocumentRecord modelRecord;
  dt::ZeroRecord(modelRecord);
  dt::GetObjParam(model, &modelRecord, sizeof modelRecord, -1);

  std::int32_t levelPlan = 0;
  // Levels take precedence over the all-systems switch. Without levels, one plan is made from the
  // current view, or one from every view in systemViews.
  if (!c_.levels.empty()) {
    for (std::size_t i = 0; i < c_.levels.size(); ++i) {
      if (c_.levels[i].selected != 0) levelPlan = PlanOfLevel(i, modelRecord);
    }
  } else if (!allSystems) {
    // This way may return before the states are restored below: with the switch off the loop above
    // changed none, and PlanOfSystemView puts back the underlay it changes. It also leaves the
    // finished plan active, which the code below would undo.
    PlanOfSystemView(current, modelRecord);
    return 1;
  } else {
    for (const int view : systemViews) {
      Host().SetCurrentView(view);
      PlanOfSystemView(view, modelRecord);
    }
  }
  // The model's views get their states back before a plan is shown: the states are the model's.
  dt::SetActiveDocument(model);
  Host().SetCurrentView(current);
  // The parameters are read afresh and only the state is replaced, so other changes made to a view
  // in the meantime are kept.
  for (const SavedViewState& s : saved) {
    ViewParams params{};
    if (!Host().ReadViewParams(s.view, params)) continue;
    params.state = s.state;
    Host().WriteViewParams(s.view, params);
  }
  // With several levels the model stays active. A single plan is brought up only if it still
  // exists, as CreatePlanDocument closes it when it isn't to be shown.
  if (c_.levels.size() == 1 && levelPlan != 0 && dt::ExistObj(levelPlan)) dt::SetActiveDocument(levelPlan);
  return 1;
}

// The callout is drawn in the model only so that it can be copied into the plan. It is remembered
// in drawnCallouts_ for DeleteDrawnCallouts, which has to run after the group is handed over. An
// element without the flag gives 0.
std::int32_t FloorPlans::MarkedCallout(int type, const CElemData& r) {
  if (r.optionFlag == 0) return 0;
  const dt::reference callout =
      DrawCallout(SchemeSettingsOf(c_.GetFrame().Config(), c_.scale), {}, type, r, kCalloutOnPlan, false, {});
  if (callout != 0) drawnCallouts_.push_back(callout);
  return callout;
}

// Clearing the list matters as much as deleting the objects: the same FloorPlans object may make
// several plans in one run, and the next one must start with no callouts.
void FloorPlans::DeleteDrawnCallouts() {
  for (const std::int32_t o : drawnCallouts_) {
    if (dt::ExistObj(o)) dt::DeleteObj(o);
  }
  drawnCallouts_.clear();
}

void FloorPlans::DeleteType20Objects(int view) {
  std::vector<std::int32_t> marks;
  docs::CollectViewObjects(marks, dt::CONNECTION_MARK_OBJ, view);
  for (const std::int32_t m : marks) dt::DeleteObj(m);
}

void FloorPlans::UnlightDucts(int view) {
  if (const dt::reference v = dt::ViewByNumber(view)) c_.SetAirFlowMarks(v, -1, false);
}

// Underlay and system view are put into one group. Checks and questions come before the view
// states are touched, so that a refusal leaves the model's states as they were. Returns 1 when a
// plan was made and 0 otherwise.
int FloorPlans::PlanOfSystemView(int view, const dt::DocumentRecord& model) {
  const dt::reference document = dt::ActiveDocument();
  if (document == 0 || !docs::IsGraphicDocumentType(dt::DocumentType(document))) {
    ErrorMsg(docs::kNoGraphicDocument);
    return 0;
  }
  Dictionary& dic = c_.GetFrame().Dic();
  ViewRecord record{};
  int state = kNoRow;
  if (ReadViewRecord(view, state, record, dic) != 1 || state != kWithSystem || record.sectionFlag != 0 ||
      record.baseView < 0) {
    ErrorMsg(docs::kNotBuilt);
    return 0;
  }
  std::string system;
  c_.SystemName(system, record.systemKind, record.systemNumber);
  const bool fragment = model.type == dt::kDocFragment;
  const std::string path = c_.ProjectFilePath(
      PlanOfViewFileName(c_, system, record.firstValue, FloorViewName(record), fragment));
  if (!AirFlowMarksForView()) return 0;
  UnlightDucts(view);
  if (!c_.ConfirmReplaceOpenDocument(path)) return 0;

  const int underlay = record.baseView;
  ViewParams underlayParams{};
  const bool underlaySaved = Host().ReadViewParams(underlay, underlayParams);
  SetViewState(underlay, kFloorStateInPlan);
  Host().SetCurrentView(view);
  RefreshPlanFittings(view);

  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  Host().SetCurrentView(underlay);
  // The objects are gathered first and the iterator is deleted before the group is filled, so the
  // view isn't walked while the group changes.
  if (const dt::reference it = dt::CreateIterator(0, dt::ViewByNumber(underlay))) {
    std::vector<dt::reference> objects;
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
      objects.push_back(o);
    dt::DeleteIterator(it);
    for (const dt::reference o : objects) dt::AddObjGroup(group, o);
  }
  Host().SetCurrentView(view);
  int elements = 0;
  for (const std::int32_t object : docs::MacrosOfView(view)) {
    const int type = VentObjectType(object);
    if (type < types::kFirstType) continue;
    // Only library elements count. An underlay on its own leaves this at 0, and no plan is made
    // even though the group isn't empty.
    ++elements;
    CElemData r = EmptyElemData();
    ElementParamsOfObject(type, object, r, 1);
    dt::AddObjGroup(group, object);
    // Only straight ducts with the flag set get a callout. The group is already closed, so the
    // callout has to be added by hand.
    if (!docs::IsStraightDuct(type) || r.optionFlag == 0) continue;
    dt::LightObj(object, 0);
    if (const std::int32_t callout = MarkedCallout(type, r)) dt::AddObjGroup(group, callout);
  }
  PlanExtent extent;
  // The order matters: the copy is handed over first, then the group is cleared and the callouts
  // and marks are deleted from the model. Deleting them earlier would leave them out of the plan.
  const bool handed = elements > 0 && FloorGroupExtent(group, extent) && dt::HandOverGroup(group, dt::kTransferCopy);
  dt::ClearGroup(group);
  DeleteDrawnCallouts();
  DeleteType20Objects(view);
  std::int32_t plan = 0;
  if (!handed) {
    ErrorMsg(docs::kNotBuilt);
  } else {
    plan = CreatePlanDocument(extent, model, path, system, TitleKind::kPlan, record.firstValue);
  }
  // The saved underlay state belongs to the model, so the model is made active before it is
  // written back. This also happens when no plan was made.
  dt::SetActiveDocument(c_.currentDocument);
  if (underlaySaved) SetViewState(underlay, underlayParams.state);
  if (plan == 0) return 0;
  // In an all-systems run the model stays active, because the next system view is taken from it.
  // The plan may already be closed, hence the test that it exists.
  if (c_.GetFrame().Config().record.switches[0] == 0 && dt::ExistObj(plan)) dt::SetActiveDocument(plan);
  return 1;
}

// Each fitting is redrawn by its own class, and types for which no class is created are passed
// over. The result is false only when the view's objects can't be collected.
bool FloorPlans::RefreshPlanFittings(int view) {
  std::vector<std::int32_t> objects;
  if (!docs::CollectViewObjects(objects, dt::MACRO_OBJ, view)) return false;
  for (const std::int32_t object : objects) {
    const int type = VentObjectType(object);
    if (!RefreshedOnPlan(type)) continue;
    const std::unique_ptr<CElement> element(CreateElementByType(type));
    if (element) element->RedrawPlaced(object);
  }
  return true;
}

// Draws the callouts straight into the view and adds them to no group, since PlanOfLevel fills its
// group after all views are prepared. An empty view is reported, but PlanOfLevel goes on with the
// others.
bool FloorPlans::PrepareLevelSystemView(int view) {
  Host().SetCurrentView(view);
  RefreshPlanFittings(view);
  const std::vector<std::int32_t> objects = docs::MacrosOfView(view);
  bool found = false;
  for (const std::int32_t object : objects) {
    const int type = VentObjectType(object);
    if (type < types::kFirstType) continue;
    found = true;
    CElemData r = EmptyElemData();
    ElementParamsOfObject(type, object, r, 1);
    // The flag byte is the air-flow mark of straight ducts only.
    if (!docs::IsStraightDuct(type) || r.optionFlag == 0) continue;
    dt::LightObj(object, 0);
    MarkedCallout(type, r);
  }
  if (!found) ErrorMsg(docs::kNotBuilt);
  return found;
}

std::int32_t FloorPlans::PlanOfLevel(std::size_t index, const dt::DocumentRecord& model) {
  const CLevelNote& level = c_.levels[index];
  const int underlay = level.view;
  std::vector<int> views;
  std::vector<std::string> systems;
  // A system joins the plan when it stands on this level's underlay and is checked. Views and
  // names are added together, so the same index means the same system in both; a level with no
  // such system makes no plan and gives no message.
  for (const CSystemNote& s : c_.levelSystems) {
    if (s.floorView != underlay || s.checked == 0) continue;
    views.push_back(int{s.view});
    systems.push_back(FloorNoteName(s.name));
  }
  if (views.empty()) return 0;
  const std::string levelName = FloorNoteName(level.name);
  const std::string path = c_.ProjectFilePath(PlanOfLevelFileName(c_, levelName, level.level, systems));
  if (!c_.ConfirmReplaceOpenDocument(path)) return 0;

  bool allHaveObjects = true;
  for (const int view : Host().ViewNumbers()) {
    const bool ofLevel = std::find(views.begin(), views.end(), view) != views.end();
    // With systems in views 3 and 4 over underlay 2, views 3 and 4 get state 0, view 2 gets 1 and
    // the rest get 2. Run restores the saved states after the last level.
    SetViewState(view, ofLevel ? kFloorStateInPlan : view == underlay ? kFloorStateUnderlay : kFloorStateOther);
    if (ofLevel && !FloorViewHasLibraryObjects(view)) allHaveObjects = false;
  }
  // The marks are switched with an empty view current, so that every view of the level is picked from.
  const int scratch = docs::FreeViewNumber();
  dt::MakeViewNumberCurrent(scratch);
  const bool marked = AirFlowMarksForViews(views, !allHaveObjects);
  for (const int view : views) UnlightDucts(view);
  // The scratch view is current until here, so another view is made current before it is deleted.
  // The result of the marking is looked at only afterwards, so that the scratch view goes away on
  // a cancel too.
  Host().SetCurrentView(underlay);
  if (const dt::reference v = dt::ViewByNumber(scratch)) dt::DeleteObj(v);
  if (!marked) return 0;

  // The fittings and callouts have to be in place before the group is filled below, or the copy
  // would lack them.
  for (const int view : views) PrepareLevelSystemView(view);
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  Host().SetCurrentView(underlay);
  dt::FillGroup(group, dt::kFillWholeView, 0, 0, 0, 0.0001, 0.0001);
  PlanExtent extent;
  const bool handed = FloorGroupExtent(group, extent) && dt::HandOverGroup(group, dt::kTransferCopy);
  dt::ClearGroup(group);
  DeleteDrawnCallouts();
  for (const int view : views) DeleteType20Objects(view);
  if (!handed) {
    ErrorMsg(docs::kNotBuilt);
    return 0;
  }
  const PlanTitle title = PlanOfLevelTitle(c_, levelName, systems);
  return CreatePlanDocument(extent, model, path, title.text, title.kind, level.level, views);
}

// Expects a group handed over by the caller while the model is still active. Returns the new
// document's reference, or 0 when none was created; the reference may belong to a closed document,
// so callers test it before use. An empty views list means that the plan has a single view to
// treat.
std::int32_t FloorPlans::CreatePlanDocument(const PlanExtent& extent, const dt::DocumentRecord& model,
                                            const std::string& path, const std::string& title, TitleKind kind,
                                            double height, const std::vector<int>& views) {
  Frame& frame = c_.GetFrame();
  const ConfigRecord& config = frame.Config().record;
  // The absolute values make the order of the corners irrelevant: x0 = 500 and x1 = 100 still give
  // a width of 400.
  const SheetChoice sheet = ChooseSheetFormatFor(std::fabs(extent.x1 - extent.x0), std::fabs(extent.y1 - extent.y0));
  const bool fragment = model.type == dt::kDocFragment;
  dt::ViewRecord view{};
  // The view's parameters are taken from the model, so they must be read before the new document
  // is created and becomes the current one.
  if (!fragment) dt::GetViewParam(dt::CurrentView(), view);
  const dt::reference plan = CreateDocumentOnSheet(c_, model, sheet);
  if (plan == 0) return 0;
  if (!fragment) {
    view.number = 0;
    view.state = 1;  // the plan's view is its current one
    dt::CreateSheetView(view);
  }
  // The shift found while centring is kept, because the document's kind row written below records
  // how far the plan was moved on its sheet.
  const dt::reference group = dt::TakeOverGroup();
  dt::StoreTmpGroup(group);
  const SchemeShift shift = CentreOnSheet(group, sheet);
  dt::ClearGroup(group);

  c_.FillTitleBlock(title, kind, height);
  // Open ends of vertical runs show as riser marks on the plan, in each system's view where the plan
  // has it.
  const dt::reference firstView = dt::CurrentView();
  bool shown = false;
  // A number that the plan doesn't have is skipped. If none is found, as with the empty list from
  // PlanOfSystemView, ShowConnections runs once in the view that is already current.
  for (const int number : views) {
    if (dt::ViewByNumber(number) == 0) continue;
    Host().SetCurrentView(number);
    c_.ShowConnections();
    shown = true;
  }
  if (!shown) c_.ShowConnections();
  // The loop may have left another view current, so the one from before it is set again.
  if (firstView != 0) dt::MakeViewCurrent(firstView);
  WriteDocKindRow(plan, kPlan, shift, frame.Dic());
  DatabaseList& databases = frame.Config().databases;
  // The table is created only when there is at least one database, and the entries are written
  // only if that succeeded.
  if (databases.Count() > 0 && c_.CreateDatabaseTable()) {
    for (int i = 0; i < databases.Count(); ++i) {
      std::string basePath = databases.Path(i);
      DocBase(databases.Name(i), basePath, false);
    }
  }
  // Saving comes before the choice below, so the file is written whether the plan stays open or is
  // closed.
  dt::SaveDocument(plan, platform::ResolvePathForWrite(path));
  if (config.switches[1] != 0) {
    dt::ShowDocument(kFloorShowFinished);
  } else {
    dt::CloseDocument(plan);
  }
  // Callers write view states or make the next plan right after this, and both need the model
  // active.
  dt::SetActiveDocument(c_.currentDocument);
  return plan;
}

}  // namespace vent
