// Command 4 over 1,000 communications and 500 elements, each listing three specification styles (goal
// under 1 s), and the annotation leaders of a frame holding 1,000 objects (goal under 300 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "utilnet/commands/annotation_panel.h"
#include "utilnet/commands/specification_command.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/draw.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "utilnet/items/elem_par.h"
#include "utilnet/items/segment.h"
#include "utilnet/settings/lib_param.h"
#include "ui/driver.h"

namespace {

using utilnet::coord;

constexpr const char* kBenchSection = "Технология (ТХ)";
constexpr const char* kBenchSystem = "Т5 - Трубопровод горячей воды (технологический), подающий";

// An element as the commands read it: its block and a small square.
class BenchElement : public utilnet::CBaseItem {
 public:
  // An object of 0 means a new element, and nothing is loaded. When the parameters of an existing
  // object cannot be loaded, the reference is set back to 0, which BenchItem reads as failure.
  explicit BenchElement(dt::reference o) : CBaseItem(o, utilnet::kFittingKind) {
    par = &elemPar;
    elemPar.kind = utilnet::kFittingKind;
    if (object != 0 && !LoadParameters()) object = 0;
  }
  // Stores the block under the kFittings command, the same number for which BenchItem makes a
  // BenchElement.
  void StoreParameters() override {
    const auto bytes = elemPar.Store();
    dt::SetMacroParam(object, bytes.data(), static_cast<int>(bytes.size()), "Utilnet\\Utilnet.dtw",
                      utilnet::LoadStr(utilnet::ids::kLibraryTitle), utilnet::cmd::kFittings);
  }
  void Run() override {}
  dt::reference Draw(bool temporary) override {
    // The lines up to EndGroup are gathered into this group, so each NewGroup needs its EndGroup
    // before the return.
    const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
    const coord c = elemPar.basePoint.pos;
    dt::LineSeg(c.x - 10, c.y, c.x + 10, c.y, 1);
    dt::LineSeg(c.x, c.y - 10, c.x, c.y + 10, 1);
    dt::EndGroup();
    return group;
  }
  utilnet::CElemPar elemPar;
};

// The factory handed to both the specification command and the annotation panel. It makes the
// bench's own element for kFittings and leaves other commands to CreateItem; null tells the caller
// that the object's parameters did not load.
std::unique_ptr<utilnet::CBaseItem> BenchItem(int command, dt::reference object) {
  if (command == utilnet::cmd::kFittings) {
    auto e = std::make_unique<BenchElement>(object);
    if (e->Object() == 0) return nullptr;
    return e;
  }
  return utilnet::CreateItem(command, object);
}

// Gives each item the same three styles and texts, plus one mass parameter, so pipes and elements
// carry equal specification data.
void BenchStyles(utilnet::CBasePar& par) {
  par.sectionName = kBenchSection;
  par.systemName = kBenchSystem;
  for (int style : {700, 704, 714}) par.specMap.bySpecStyle[style].texts = {"Изделие", "ГОСТ", "шт", "", "1"};
  utilnet::CQvbParam mass;
  mass.value = 4.62;
  mass.propRef = "M";
  par.paramMap.params[utilnet::ShortText("Масса")] = mass;
}

// A sheet of `pipes` communications and `elements` elements in a grid, with the built-in settings.
void BenchDrawing(int pipes, int elements) {
  ui::TheDriver().SetStrict(false);
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
  utilnet::CLibParam& settings = utilnet::Settings();
  settings.SetDefaults();
  settings.libProp.specStyleFile = std::string(DRAFTON_ROOT_DEFAULT) + "/libs/Utilnet/Utilnet.lyt";
  for (int i = 0; i < pipes; ++i) {
    // Forty items to a row: item 41 is in column 1 of row 1, at x = 500, y = 400.
    const double x = (i % 40) * 500.0, y = (i / 40) * 400.0;
    utilnet::CSegment s(0);
    BenchStyles(s.segPar);
    s.segPar.diameter = 20;
    utilnet::CElementLine piece;
    piece.start.pos = {x, y};
    piece.end.pos = {x + 300, y};
    // Called once both ends are set, since it works from them; the joints are then recomputed from
    // the finished piece list.
    piece.Recompute();
    s.segPar.pieces = {piece};
    s.segPar.RecomputeJoints();
    s.CreateMacro(false);
  }
  for (int i = 0; i < elements; ++i) {
    BenchElement e(0);
    BenchStyles(e.elemPar);
    // Offset by 400 and 200 from the grid point, which puts the small cross 100 past the end of
    // the 300-long pipe and midway between rows, clear of the pipes. Element 41 is at (900, 600).
    e.elemPar.basePoint.pos = {(i % 40) * 500.0 + 400, (i / 40) * 400.0 + 200};
    e.CreateMacro(false);
  }
}

void BM_SpecificationOfAThousandCommunicationsAndFiveHundredElements(benchmark::State& state) {
  // Built outside the loop, so the drawing's construction is not timed.
  BenchDrawing(1000, 500);
  for (auto _ : state) benchmark::DoNotOptimize(utilnet::UpdateSpecification(BenchItem));
}
BENCHMARK(BM_SpecificationOfAThousandCommunicationsAndFiveHundredElements)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_FrameAnnotationOfAThousandObjects(benchmark::State& state) {
  // 600 pipes and 400 elements make up the 1,000 objects.
  BenchDrawing(600, 400);
  utilnet::CAnndPanel panel;
  panel.make = BenchItem;
  panel.annotation = true;
  panel.method = utilnet::kAnnotateByFrame;
  for (auto _ : state) {
    // The frame has to enclose the whole grid. The elements reach x = 19,910 and the last pipe row
    // is at y = 5,600, so a larger drawing may need a larger frame.
    panel.SelectInFrame({-1000, -1000}, {21000, 11000});
    panel.MakeLeaders();
    benchmark::DoNotOptimize(panel.items.size());
    // Empties the panel so that the next iteration does not start with this one's items.
    panel.ClearItems();
  }
}
// A fixed iteration count replaces the benchmark library's own search for one.
BENCHMARK(BM_FrameAnnotationOfAThousandObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
