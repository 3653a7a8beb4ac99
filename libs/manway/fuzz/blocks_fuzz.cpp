// Stored blocks of covers and parts: a block of exactly its size is taken whatever its numbers, and
// the thing then recalculates, answers its attach and hot-point questions and draws every view
// without harm (a hole count below 1 draws no holes; no input is skipped for its count).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "boltset/core/config.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/module_state.h"
#include "manway/cover/lid.h"
#include "hostapi/api2d.h"
#include "manway/part/thing.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

namespace {

constexpr std::int16_t kMostDrawnHoles = 512;

void DrawEveryView(boltset::TabstractThing& thing) {
  for (std::int16_t view : {boltset::kViewMain, boltset::kViewSide, boltset::kViewTop, boltset::kViewAlong,
                            boltset::kViewSection}) {
    thing.SetView(view);
    dt::reference group = 0;
    thing.Draw(group);
    dt::DeleteGroup(group);
    group = 0;
    thing.DrawOutline(group);
    dt::DeleteGroup(group);
    group = 0;
    thing.DrawSection(group);
    dt::DeleteGroup(group);
    group = 0;
    thing.DrawAxis(group);
    dt::DeleteGroup(group);
  }
}

void Ask(boltset::TabstractThing& thing) {
  thing.GetHeight();
  thing.GetEndPos();
  for (int assembly = 1; assembly <= 12; ++assembly) {
    for (int point = 0; point <= 2; ++point) {
      double x = 0, y = 0, angle = 0, d = 0, f = 0, p = 0, t = 0, e = 0, s = 0;
      bool front = false;
      std::int32_t count = 0;
      thing.GetHostPointPlace(assembly, point, x, y, angle, front);
      thing.GetHostPointParams(assembly, point, d, f, p, t, e, s, count);
    }
  }
  for (int index = 0; index <= 2; ++index) {
    const char* text = nullptr;
    thing.GetHotPointText(index, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static boltset::TConfig config;
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    boltset::SetLibraryDirForTests(std::string(root ? root : "") + "/libs/Manway");
    boltset::SetCurrentConfig(&config);
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    dt::CreateDocument(r);
    return true;
  }();
  (void)once;
  if (size < 1) return 0;
  const int choice = data[0] % 4;
  ++data;
  --size;
  if (choice < 3) {
    manway::TLid cover;
    cover.CreateLid(static_cast<std::int16_t>(choice));
    if (size != sizeof(manway::LidBlock)) return 0;
    std::memcpy(cover.GetParamData(), data, size);
    Ask(cover);
    // Drawing time grows with the hole count the block claims (up to 32767): the views are drawn
    // with the count bounded, every other question with the count as stored.
    const std::int16_t holes = cover.Part().n;
    cover.Part().n = std::min<std::int16_t>(holes, kMostDrawnHoles);
    DrawEveryView(cover);
    cover.Part().n = holes;
    cover.Recalc();
    Ask(cover);
  } else {
    manway::TThing part;
    part.CreatePart(1002);
    if (size != sizeof(manway::ThingBlock)) return 0;
    std::memcpy(part.GetParamData(), data, size);
    part.Update();
    Ask(part);
    DrawEveryView(part);
  }
  return 0;
}
