/*
 * Turns the computed values of a room into documents: a 3D part for each computed surface, an
 * isolux macro and a result drawing where levels came through, and the specifications after the
 * last surface. BuildReliefAndDocuments drives the run; BuildSurfaceRelief reports finished levels
 * through onLevel and gets the specification as its collector. The plan is made current again
 * after the steps that work in other documents. Parts and specifications are listed in the
 * returned ReliefDocuments only once saved, and one that fails does not stop the rest.
 */
#include "dadezuvo/forms/pointcalc/relief_documents.h"

#include <cstdio>

#include "appbase/binding/lib_messages.h"
#include "appbase/binding/lib_strings.h"
#include "dadezuvo/forms/group/room_grid.h"
#include "appbase/host/host_documents.h"
#include "appbase/host/spec_objects.h"
#include "dadezuvo/pointcalc/isolux_macro.h"
#include "dadezuvo/pointcalc/isolux_plan.h"
#include "dadezuvo/pointcalc/point_run.h"
#include "dadezuvo/pointcalc/relief_builder.h"
#include "dadezuvo/pointcalc/relief_setup.h"
#include "dadezuvo/pointcalc/result_drawing.h"
#include "dadezuvo/pointcalc/result_names.h"
#include "dadezuvo/pointcalc/value_spec.h"

namespace dadezuvo {

namespace {

constexpr int kTextSketches3D = 9151, kTextSketchesFor = 9152, kTextLoftFor = 9156, kTextCutFor = 9157;
constexpr int kTextWorkWords = 9155, kTextCeilingWords = 9153, kTextWallWords = 9154;
constexpr int kTextCalcFor = 9164, kTextNotDone = 9165, kTextDoneTo = 9269, kTextVisible = 9172;
constexpr int kReliefCaption = 9095;

// One line of a surface's specification: the row, the point along it and the value.
class CValueSpecLine final : public appbase::CSpecObj {
 public:
  // Keeps a reference to the specification, so a line must not outlive it; WriteSpecification uses
  // each line only inside its loop.
  CValueSpecLine(const CValueSpec& spec, std::size_t profile, std::size_t point)
      : spec_(spec), profile_(profile), point_(point) {}
  bool GetColumnValue(int column, dt::automation::IParamStruct& item, int& valueKind) override {
    std::string text;
    int type = 0;
    if (!GetSpecColumnText(spec_, profile_, point_, column, text, type)) return false;
    item.SetProperty(2, text);
    valueKind = dt::automation::kSpcKindText;
    return true;
  }

 private:
  const CValueSpec& spec_;
  std::size_t profile_, point_;
};

// Anything that is neither bottom nor wall takes the third offset.
double LevelOffsetOf(const ReliefDocumentsInput& input, int s) {
  switch (SurfaceSetupOf(s).levelOffset) {
    case LevelOffset::kBottom: return input.levelOffsets[0];
    case LevelOffset::kWall: return input.levelOffsets[1];
    default: return input.levelOffsets[2];
  }
}

void WriteSpecification(const CValueSpec& spec, ReliefDocuments& out) {
  if (appbase::FindOpenSpecDocument(spec.file, false) != 0) appbase::FindOpenSpecDocument(spec.file, true);
  appbase::SpecDocumentDriver document;
  if (!appbase::CreateSpecDocument(document, "Author", "Comment", spec.file, true, false, false, spec.styleLibrary,
                                   spec.style) ||
      !document)
    return;
  for (std::size_t p = 0; p < spec.profiles.size(); ++p) {
    for (std::size_t j = 0; j < spec.profiles[p].points.size(); ++j) {
      // One line is made for each point of each profile: 3 profiles of 10 points give 30 lines.
      CValueSpecLine line(spec, p, j);
      line.library = spec.styleLibrary;
      line.number = spec.style;
      line.columns = 4;
      line.CreateInSpecDocument(document, spec.section, 0);
    }
  }
  // The result is held until the document has been closed, so a failed save still goes through
  // Close before it is reported and kept out of the list.
  const bool saved = document->SaveAs(spec.file);
  if (!document->Close()) appbase::FindOpenSpecDocument(spec.file, true);
  if (!saved) {
    ReportUnwritten(spec.file);
    return;
  }
  out.specifications.push_back(spec.file);
}

// Times one step in the run's log, when there is one.
template <typename Step>
auto Timed(CTickList* log, const char* name, Step step) {
  // Without a log the step still runs and the -1 is not used. The step has to return a value,
  // because its result is stored before the timing stops.
  const int index = log ? log->Start(name) : -1;
  auto result = step();
  if (log) log->Stop(index);
  return result;
}

}  // namespace

// The text starts with a space so that callers can append it directly to a phrase. Any surface
// other than the work surface or the ceiling is named as a wall with its number.
std::string SurfaceWords(int s) {
  if (s == surface::kWork) return " " + appbase::LoadLibString(kTextWorkWords);
  if (s == surface::kCeiling) return " " + appbase::LoadLibString(kTextCeilingWords);
  return " " + appbase::LoadLibString(kTextWallWords) + " " + std::to_string(WallNumber(s));
}

ReliefDocuments BuildReliefAndDocuments(const ReliefDocumentsInput& input) {
  ReliefDocuments out;
  if (!input.result || !input.plan.plan) return out;
  appbase::DocumentDriver plan = input.plan.plan;
  const PointMethodResult& result = *input.result;
  const auto progress = [&](const std::string& text) {
    if (input.progress) input.progress(text);
  };
  std::vector<CValueSpec> specs;
  // What an earlier calculation of the room left on the plan goes first.
  const CRoomRecord* roomRecord = input.plan.rooms ? input.plan.rooms->Room(input.plan.roomIndex) : nullptr;
  // Done once, before the loop: the objects placed below are tagged with the same room key, so a
  // later call would take them for old output.
  if (roomRecord) DeleteRoomOutput(plan, roomRecord->roomKey);
  for (int s = 0; s < surface::kCount; ++s) {
    const SurfaceValues& values = result.surfaces[static_cast<std::size_t>(s)];
    if (!values.computed) continue;
    const std::string words = SurfaceWords(s);
    progress(appbase::LoadLibString(kTextSketches3D) + " " + appbase::LoadLibString(kTextSketchesFor) + words);
    const std::string partFile = input.folder + SurfaceDocName(s, "hpt");
    appbase::FindOpen3DDocument(partFile, true);
    CReliefBuilder builder(partFile);
    CValueSpec spec;
    spec.styleLibrary = input.styleLibrary;
    spec.style = SurfaceSetupOf(s).specStyle;
    ReliefInput relief;
    relief.surfaceIndex = s;
    relief.values = &values;
    relief.axes = &result.axes;
    relief.hw = input.room.hw;
    relief.b = input.room.b;
    relief.params = input.plan.params;
    relief.viewScale = input.plan.viewScale;
    relief.levelOffsetFactor = LevelOffsetOf(input, s);
    relief.file = partFile;
    // The relief gets a pointer to spec, so spec may be moved into specs only after
    // BuildSurfaceRelief has returned.
    relief.collector = &spec;
    // Each finished level comes into the plan; the surface's macro gathers them afterwards.
    std::vector<dt::reference> levels;
    relief.onLevel = [&](const ReliefLevel& level) {
      // With nCountRow 5, level k = 2 is shown as (40%); level 0 gets no percentage.
      char percent[32] = "";
      if (input.plan.params.nCountRow > 0 && level.k > 0)
        std::snprintf(percent, sizeof percent, " (%.0f%%)", 100.0 * level.k / input.plan.params.nCountRow);
      progress(appbase::LoadLibString(kTextCutFor) + words + percent);
      TakeLevelsFromBuffer(plan, levels);
    };
    progress(appbase::LoadLibString(kTextLoftFor) + words);
    const ReliefOutcome outcome =
        Timed(input.timing, "Создать операцию по сечениям", [&] { return BuildSurfaceRelief(builder, relief); });
    const bool partSaved = Timed(input.timing, "Cохранение документа 3D", [&] {
      const bool saved = builder.Save();
      // Close stands first so that the part is closed even when saving failed; with the operands
      // swapped, a failed save would skip it.
      return builder.Close() && saved;
    });
    if (partSaved) out.parts.push_back(partFile);
    else ReportUnwritten(partFile);
    spec.file = input.folder + SurfaceDocName(s, "hsp");
    spec.section = SurfaceSetupOf(s).specSection;
    // The specification is queued before the check for empty levels below, so a surface without a
    // macro or drawing still gets one.
    specs.push_back(std::move(spec));
    appbase::ReactivateDocument(plan);
    if (outcome.built && outcome.levels.empty()) {
      appbase::ShowWarning(appbase::LoadLibString(kTextCalcFor) + words + " " + appbase::LoadLibString(kTextNotDone),
                           kReliefCaption);
    } else if (outcome.stopped && input.plan.params.nCountRow > 0) {
      char share[32];
      // The share is what remains above the last level: with nCountRow 5 and that level at k = 2
      // it is 100 - 40 = 60%.
      std::snprintf(share, sizeof share, " %.0f%%",
                    100.0 - 100.0 * outcome.levels.back().k / input.plan.params.nCountRow);
      appbase::ShowWarning(appbase::LoadLibString(kTextCalcFor) + words + " " + appbase::LoadLibString(kTextDoneTo) +
                               share,
                           kReliefCaption);
    }
    if (levels.empty()) continue;
    const dt::reference isolux = MakeIsoluxMacro(plan, levels, s);
    // The result drawing takes a copy of the macro through the buffer; the plan keeps or drops its own.
    if (plan->BeginGroup(0)) {
      const dt::reference carrier = plan->EndGroup();
      plan->AddToGroup(carrier, isolux);
      // The copy has to be made before onPlan runs: DrawIsoluxOnPlan deletes the macro when the
      // plan is not to show it, and otherwise may add wall marks, which this copy therefore does
      // not contain.
      plan->CopyToBuffer(carrier, 1);
      plan->DissolveGroup(carrier, 0);
    }
    const auto onPlan = [&] { return DrawIsoluxOnPlan(input.plan, isolux, input.plan.options.bWall != 0); };
    if (s == surface::kWork) Timed(input.timing, "Pисовать изолюксы на плане", onPlan);
    else onPlan();
    ResultDrawingInput drawing;
    drawing.surfaceIndex = s;
    drawing.room = input.room;
    drawing.lamps = input.lamps;
    drawing.values = &values;
    drawing.params = input.plan.params;
    drawing.options = input.plan.options;
    drawing.viewScale = input.plan.viewScale;
    drawing.norm = input.norm;
    drawing.normText = input.plan.normText;
    if (roomRecord) drawing.roomKey = roomRecord->roomKey;
    drawing.folder = input.folder;
    drawing.latFile = input.plan.latFile;
    const std::string file = MakeResultDrawing(drawing);
    appbase::ReactivateDocument(plan);
    if (!file.empty()) out.drawings.push_back(file);
  }
  progress(appbase::LoadLibString(kTextVisible));
  for (const CValueSpec& spec : specs) {
    // The lambda returns true only because Timed needs a value to store; WriteSpecification itself
    // returns nothing.
    Timed(input.timing, "Создание Спецификации", [&] {
      WriteSpecification(spec, out);
      return true;
    });
  }
  appbase::ReactivateDocument(plan);
  return out;
}

}  // namespace dadezuvo
