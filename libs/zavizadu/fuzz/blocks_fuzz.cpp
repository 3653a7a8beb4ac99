// The stored blocks of the reinforcement elements as any values: the input is a list of values (a kind
// byte, then 4 bytes of a whole number, 8 of a real, or a length byte and a text) stored with a macro
// object, then read as the formwork, mesh, opening, cage, bar, rectangle and lintel schedule read theirs.
// Properties: every read ends; sizes, steps and bar counts read stay within what a dialog gives; a
// record read writes and reads back to the same values.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "zavizadu/lintels/lintel_record.h"
#include "zavizadu/base/element_records.h"
#include "zavizadu/objects/bar_model.h"
#include "zavizadu/objects/lib_objects.h"
#include "host/inspect.h"
#include "fuzzing/scratch_file.h"
#include "host/testing/fuzz_document.h"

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
  host::testing::PrepareFuzzHost(fuzzing::ScratchFolder().string());
  host::testing::NewFuzzDocument(dt::kDocFragment);
  appbase::ReleaseHostBindings();
  if (!appbase::AttachActiveDocument()) return 0;
  const dt::reference macro = host::testing::NewFuzzMacro(), copy = host::testing::NewFuzzMacro();
  const std::vector<StoredValue> values = Decode(data, size);
  RawBlock raw(values);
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
  RoundTrip<CRectParams>(macro, copy, 101, [&values](const CRectParams& p) {
    // A block of exactly two reals is a rectangle's: what the hot-point object takes is what was stored.
    if (values.size() != 2 || !std::holds_alternative<double>(values[0]) || !std::holds_alternative<double>(values[1]))
      return;
    if (p.Shortfall() != 0 || p.ValuesLeft() != 0) std::abort();
    if (std::memcmp(&p.length, &std::get<double>(values[0]), sizeof(double)) != 0 ||
        std::memcmp(&p.width, &std::get<double>(values[1]), sizeof(double)) != 0)
      std::abort();
  });
  CLintelSchedule schedule;
  CLintelScheduleData lintels(schedule);
  lintels.ReadFromMacroDoc(macro);
  return 0;
}
