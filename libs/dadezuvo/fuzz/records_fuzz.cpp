// A board's stored records as any values: its group-line rows (group, level, addition, bundle, laying,
// two flags), its outgoing-line rows of twelve texts, its cooling coefficient and a catalogue record.
// Properties: every read ends; the group-line rows read store on another board and read back the same;
// each line's row, level text and bundle item are made from what was read without harm.
#include <cmath>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/boards/board_records.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/group_line_records.h"
#include "appbase/host/lib_attr.h"
#include "dadezuvo/records/attr_handles.h"
#include "fuzzing/scratch_file.h"
#include "host/testing/fuzz_document.h"

namespace {

using namespace dadezuvo;

// The input read as values; past its end every value is 0 or empty.
class Values {
 public:
  Values(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Int() {
    std::int32_t v = 0;
    Take(&v, sizeof v);
    return v;
  }
  double Real() {
    double v = 0;
    Take(&v, sizeof v);
    return v;
  }
  std::string Text() {
    const std::size_t wanted = Byte() % 24;
    const std::size_t n = std::min(wanted, size_ - at_);
    std::string t(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return t;
  }

 private:
  void Take(void* into, std::size_t n) {
    if (at_ + n > size_) {
      at_ = size_;
      return;
    }
    std::memcpy(into, data_ + at_, n);
    at_ += n;
  }
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

bool Same(const CGroupLineRecord& a, const CGroupLineRecord& b) {
  return a.group == b.group && a.level == b.level && std::memcmp(&a.additional, &b.additional, sizeof(double)) == 0 &&
         a.bundle == b.bundle && a.laying == b.laying && a.first == b.first && a.second == b.second;
}

// The first record of the group among rows read, or one of the group alone (as the lookup by group).
CGroupLineRecord RecordOf(const std::vector<CGroupLineRecord>& rows, int group) {
  for (const CGroupLineRecord& row : rows)
    if (row.group == group) return row;
  CGroupLineRecord record;
  record.group = group;
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::testing::PrepareFuzzHost(fuzzing::ScratchFolder().string());
  host::testing::NewFuzzDocument(dt::kDocSheetStandard);
  appbase::ReleaseHostBindings();
  if (!appbase::AttachActiveDocument()) return 0;
  App().settings.latPath = host::testing::FuzzRoot() + "/libs/Dadezuvo/Sys/dovozoze.lat";

  Values in(data, size);
  const int groupRows = in.Byte() % 12, lineRows = in.Byte() % 12;
  const dt::reference board = host::testing::NewFuzzMacro(), other = host::testing::NewFuzzMacro();
  std::vector<CGroupLineRecord> stored;
  for (int i = 0; i < groupRows; ++i) {
    CGroupLineRecord g;
    g.group = in.Int();
    g.level = in.Int();
    g.additional = in.Real();
    g.bundle = in.Int();
    g.laying = in.Text();
    g.first = in.Byte();
    g.second = in.Byte();
    stored.push_back(g);
  }
  StoreGroupLineRecords(board, stored);
  CBoardRecord record;
  record.object = board;
  record.cooling = in.Byte() & 1;
  record.coolingFactor = in.Real();
  for (int i = 0; i < lineRows; ++i) {
    CBoardLine line;
    for (auto& cell : line.cells) cell = in.Text();
    record.lines.push_back(line);
  }
  StoreBoardLines(record);

  const std::vector<CGroupLineRecord> read = ReadGroupLineRecords(board);
  StoreGroupLineRecords(other, read);
  const std::vector<CGroupLineRecord> back = ReadGroupLineRecords(other);
  if (back.size() > read.size()) std::abort();
  // Every group's record of both boards, as the lookup by group finds it; the lookup itself reads the
  // board's rows whole, so it runs once per board here and the rest are found in the rows read.
  if (!read.empty() && !Same(GroupLineRecordOf(other, read.front().group), GroupLineRecordOf(board, read.front().group)))
    std::abort();
  for (const CGroupLineRecord& g : read)
    if (!Same(RecordOf(back, g.group), RecordOf(read, g.group))) std::abort();
  CBoardRecord loaded;
  loaded.object = board;
  loaded.lines = ReadBoardLines(board);
  ReadBoardCooling(loaded);
  if (!std::isfinite(loaded.coolingFactor) && loaded.cooling) std::abort();
  const std::vector<std::string> bundles{"1", "2", "4"};
  for (const CBoardLine& line : loaded.lines) {
    CGroupLineRecord g = RecordOf(read, line.groupNumber);
    ApplyGroupLineDefaults(g, CGroupLineDefaults{});
    GroupLineRowOf(line, g, loaded.coolingFactor);
    LevelText(g.level);
    SelectBundleItem(g, bundles);
  }
  std::vector<std::string> catalogue;
  while (catalogue.size() < 40) catalogue.push_back(in.Text());
  CBoardRecord fromCatalogue;
  BoardFromValues(catalogue, catalogue[boardfield::kKind], fromCatalogue);
  AttrHandles().FreeCommandObjects();
  return 0;
}
