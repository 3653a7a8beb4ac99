// The stored blocks of the reinforcement elements as any values: the input is a list of values (a kind
// byte, then 4 bytes of a whole number, 8 of a real, or a length byte and a text) stored with a macro
// object, then read as the formwork, mesh, opening, cage, bar and lintel schedule read theirs.
// Properties: every read ends; sizes, steps and bar counts read stay within what a dialog gives; a
// record read writes and reads back to the same values.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/lintels/lintel_record.h"
#include "zavizadu/entry/element_records.h"
#include "zavizadu/objects/bar_model.h"
#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "platform/host_executable.h"
#include "platform/paths.h"
#include "fuzzing/scratch_file.h"

namespace {

using namespace zavizadu;

using StoredValue = std::variant<std::int32_t, double, std::string>;

constexpr std::size_t kMostValues = 400;

std::vector<StoredValue> Decode(const std::uint8_t* data, std::size_t size) {
  std::vector<StoredValue> values;
  std::size_t at = 0;
  while (at < size && values.size() < kMostValues) {
    const std::uint8_t kind = data[at++] % 3;
    if (kind == 0 && at + 4 <= size) {
      std::int32_t v;
      std::memcpy(&v, data + at, 4);
      values.emplace_back(v);
      at += 4;
    } else if (kind == 1 && at + 8 <= size) {
      double v;
      std::memcpy(&v, data + at, 8);
      values.emplace_back(v);
      at += 8;
    } else if (kind == 2 && at < size) {
      const std::size_t wanted = data[at++] % 32;
      const std::size_t n = std::min(wanted, size - at);
      values.emplace_back(std::string(reinterpret_cast<const char*>(data + at), n));
      at += n;
    } else {
      break;
    }
  }
  return values;
}

// Writes the values as they come, each with the exchange of its kind.
class RawBlock : public appbase::CMacroParam {
 public:
  explicit RawBlock(std::vector<StoredValue> values) : values_(std::move(values)) {}
  void Exchange() override {
    for (StoredValue& v : values_) {
      if (auto* i = std::get_if<std::int32_t>(&v)) ExchangeInt(*i);
      if (auto* d = std::get_if<double>(&v)) ExchangeReal(*d);
      if (auto* t = std::get_if<std::string>(&v)) ExchangeText(*t);
    }
  }

 private:
  std::vector<StoredValue> values_;
};

dt::reference NewMacro() {
  dt::Macro(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  return dt::EndObj();
}

bool Store(appbase::CMacroParam& block, dt::reference macro, int command) {
  return block.WriteToMacroDoc(macro, command, kLibraryFile, "", true, false, false);
}

void CheckForm(const CFormworkRecord& f) {
  for (std::int32_t size : {f.nWxf, f.nHyf, f.nHzf})
    if (size < 0 || size > kMostFormSize) std::abort();
}

void CheckBar(const CArmStepItem& a) {
  if (a.nStep < 0 || a.nStep > kMostBarValue || a.nCount < 0 || a.nCount > kMostBarCount) std::abort();
}

// An item's value is the property of its kind; the others keep what the item carried before.
bool SameValue(const host::UserValue& a, const host::UserValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case 2: return a.text == b.text;
    case 3:
    case 4: return a.integer == b.integer;
    case 5: return a.longValue == b.longValue;
    case 6: return std::memcmp(&a.single, &b.single, sizeof(double)) == 0;
    case 7: return std::memcmp(&a.real, &b.real, sizeof(double)) == 0;
    default: return true;
  }
}

// A record read from the macro, stored on a second one and read from there, stores the same values.
template <class Record>
void RoundTrip(dt::reference macro, dt::reference copy, int command, const auto& check) {
  Record read;
  if (!read.ReadFromMacroDoc(macro)) return;
  check(read);
  if (!Store(read, copy, command)) return;
  Record again;
  if (!again.ReadFromMacroDoc(copy)) std::abort();
  const auto stored = std::get<host::MacroData>(host::inspect::FindObject(copy)->data).userParams->values;
  if (!Store(again, copy, command)) std::abort();
  const auto second = std::get<host::MacroData>(host::inspect::FindObject(copy)->data).userParams->values;
  if (stored.size() != second.size()) std::abort();
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (!SameValue(stored[i], second[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
    const char* root = std::getenv("DRAFTON_ROOT");
    platform::SetHostExecutablePath(std::string(root ? root : "") + "/bin/drafton");
    // The binding loads the host's automation module and frees it at once; kept loaded here, so that
    // its coverage counters stay mapped between runs.
    dlopen((std::string(root ? root : "") + "/bin/dtAPI5.dll").c_str(), RTLD_NOW | RTLD_NODELETE);
    return true;
  }();
  (void)once;
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  if (!appbase::AttachActiveDocument()) return 0;
  const dt::reference macro = NewMacro(), copy = NewMacro();
  RawBlock raw(Decode(data, size));
  if (!Store(raw, macro, 101)) return 0;

  RoundTrip<CFormParam>(macro, copy, 103, [](const CFormParam& p) { CheckForm(p.form); });
  RoundTrip<CGridParam>(macro, copy, 101, [](const CGridParam& p) {
    CheckForm(p.form);
    if (p.arm1.nStep > kMostBarValue || p.arm2.nStep > kMostBarValue) std::abort();
  });
  RoundTrip<CAmbrasureParam>(macro, copy, 108, [](const CAmbrasureParam& p) {
    CheckForm(p.form);
    for (const CArmParam& a : p.arm) CheckBar(a);
  });
  CSkeletonParam cage;
  if (ReadSkeleton(cage, macro)) {
    CheckForm(cage.form);
    CheckBar(cage.armA);
    CheckBar(cage.armB);
    if (cage.pieces.size() > kMostValues) std::abort();
    for (const CSkeletonPiece& piece : cage.pieces) CheckBar(piece.arm1);
  }
  CBarModel bar;
  if (bar.LoadFromMacro(macro) && bar.points.size() > kMostValues) std::abort();
  CLintelSchedule schedule;
  CLintelScheduleData lintels(schedule);
  lintels.ReadFromMacroDoc(macro);
  return 0;
}
