// A caller of the helper as the concrete library calls it: loads Distribu.dll for each command, runs
// DISTRIBUTION with a block and PLATE with a slab record whose PlaceSlab draws the slab's outline and
// records the call.
#include <vector>

#include "fake_caller_calls.h"
#include "hostapi/automation.h"
#include "hostapi/automation_params.h"
#include "hostapi/boundary.h"
#include "hostapi/export.h"
#include "platform/module.h"

namespace {

using distribu_fake::SlabCall;

constexpr std::int32_t kSlabSpan = 6300;
constexpr std::int32_t kWidths[] = {1000, 1200, 1500};

std::vector<SlabCall>& Calls() {
  static std::vector<SlabCall> calls;
  return calls;
}

int& Edits() {
  static int edits = 0;
  return edits;
}

zavizadu::DistribParam& Block() {
  static zavizadu::DistribParam block;
  return block;
}

class FakePlate final : public zavizadu::CPlateParam {
 public:
  explicit FakePlate(bool bothEndsAsked) : bothEndsAsked_(bothEndsAsked) {}
  void Assign(const CPlateParam& other) override {
    if (&other != this) CPlateParam::operator=(other);
  }
  // The dialog's choice: two of 1000, two of 1200 and one of 1500, or five of 1000 from both ends.
  bool EditParams() override {
    ++Edits();
    slabSpan = kSlabSpan;
    for (int k = 0; k < 3; ++k) sizes[k] = kWidths[k];
    counts[0] = bothEndsAsked_ ? 5 : 2;
    counts[1] = bothEndsAsked_ ? 0 : 2;
    counts[2] = bothEndsAsked_ ? 0 : 1;
    bothEnds = bothEndsAsked_ ? 1 : 0;
    ready = 1;
    return true;
  }
  void PlaceSlab(double x, double y, std::int32_t width, std::int32_t* slab) override {
    Calls().push_back({x, y, width, slab ? *slab : -1});
    const auto root = dt::automation::CreateDraftonObject();
    const auto document = root ? root->ActiveDocument2D() : nullptr;
    const auto record = root ? root->NewParamStruct(dt::automation::param::kRectangle) : nullptr;
    if (!document || !record) return;
    // The slab's outline: its width along the area, its span across it, from its far edge back.
    record->Init();
    record->SetProperty(1, x);
    record->SetProperty(2, y);
    record->SetProperty(3, angle + 90.0);
    record->SetProperty(4, static_cast<double>(width));
    record->SetProperty(5, static_cast<double>(slabSpan));
    record->SetProperty(6, std::int32_t{1});
    const dt::reference made = document->DrawRectangle(*record, 0);
    if (slab) *slab = made;
  }

 private:
  bool bothEndsAsked_;
};

template <class Entry, class Arg>
void CallHelper(const char* name, Arg argument) {
  platform::Module helper;
  if (!helper.Open(DISTRIBU_DLL)) return;
  if (const auto entry = helper.Function<Entry>(name)) entry(argument);
  helper.Close();
}

}  // namespace

DT_LIBRARY_EXPORT const char* LIBRARYNAME() { return "Distribu caller"; }

DT_LIBRARY_EXPORT void LIBRARYENTRY(unsigned command) {
  dt::Guarded("LIBRARYENTRY", [&] {
    switch (command) {
      case distribu_fake::kCmdDistribution:
        CallHelper<void (*)(zavizadu::DistribParam*)>("DISTRIBUTION", &Block());
        break;
      case distribu_fake::kCmdDistributionNullBlock:
        CallHelper<void (*)(zavizadu::DistribParam*)>("DISTRIBUTION", static_cast<zavizadu::DistribParam*>(nullptr));
        break;
      case distribu_fake::kCmdPlate:
      case distribu_fake::kCmdPlateBothEnds: {
        FakePlate plate(command == distribu_fake::kCmdPlateBothEnds);
        CallHelper<void (*)(zavizadu::CPlateParam*)>("PLATE", static_cast<zavizadu::CPlateParam*>(&plate));
        break;
      }
      default:
        break;
    }
  });
}

DT_LIBRARY_EXPORT int FakeCallerSlabCount() { return static_cast<int>(Calls().size()); }
DT_LIBRARY_EXPORT const SlabCall* FakeCallerSlab(int i) { return &Calls().at(static_cast<std::size_t>(i)); }
DT_LIBRARY_EXPORT int FakeCallerEdits() { return Edits(); }
DT_LIBRARY_EXPORT zavizadu::DistribParam* FakeCallerBlock() { return &Block(); }
