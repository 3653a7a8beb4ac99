// A slab series read from its catalogue database, then the slab dialog's steps on a layout record: the
// input's first line is the record as the layout helper and the dialog leave it (section length and
// width, joint, typed bearing, align bearing, from start, from end, design load), the rest the series'
// database. Properties: every read ends; loads, lengths and widths are filed once each, in order, by
// records that exist; the chosen slab length is one the catalogue offers; every width gives an
// insertion text of the series; the fitted groups are candidate widths, used first, distinct, counted
// within what fits, and leave the remainder they say.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzzing/scratch_file.h"
#include "platform/numtext.h"
#include "ui/combobox.h"
#include "zavizadu/forms/commands/slabs/plate_record.h"
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"
#include "zavizadu/forms/commands/slabs/slab_variant_grid.h"
#include "zavizadu/slabs/slab_fitting.h"

namespace {

using namespace zavizadu;

constexpr const char* kSeries = "s";
// What the dialog's boxes take: the joint and the typed bearing are range-checked there.
constexpr int kMostJoint = 500, kMostBearing = 1000;
constexpr double kFitTolerance = 0.1;
// The dialog's grid: two data rows below the header, four groups and the infill beside the titles.
constexpr int kGridRows = 2, kGridColumns = 6;

// The blank-separated numbers of the first line, 0 past the last.
class Numbers {
 public:
  explicit Numbers(const std::string& line) : line_(line) {}
  double Next() {
    while (at_ < line_.size() && line_[at_] == ' ') ++at_;
    const std::size_t end = std::min(line_.find(' ', at_), line_.size());
    double value = 0;
    platform::ParseLeadingDouble(std::string_view(line_).substr(at_, end - at_), value);
    at_ = end;
    return std::isfinite(value) ? value : 0;
  }
  int Whole(int least, int most, int fallback) {
    const double v = Next();
    return v >= least && v <= most ? static_cast<int>(v) : fallback;
  }

 private:
  const std::string& line_;
  std::size_t at_ = 0;
};

void CheckTree(const CSlabSeries& series) {
  const auto& loads = series.Loads();
  if (loads.size() != series.LoadValues().size() || !std::is_sorted(series.LoadValues().begin(), series.LoadValues().end()))
    std::abort();
  for (const SlabLoadRecord& load : loads) {
    if (!std::is_sorted(load.lengthValues.begin(), load.lengthValues.end()) ||
        std::adjacent_find(load.lengthValues.begin(), load.lengthValues.end()) != load.lengthValues.end() ||
        load.lengthValues.size() != load.lengths.size())
      std::abort();
    for (const SlabLengthRecord& length : load.lengths) {
      if (!std::binary_search(load.lengthValues.begin(), load.lengthValues.end(), length.length)) std::abort();
      for (std::size_t i = 0; i < length.widths.size(); ++i) {
        const SlabWidthRecord& w = length.widths[i];
        if (w.record < 0 || series.RecordCode(w.record) != series.GetRowField(0, w.record, 0)) std::abort();
        for (std::size_t j = i + 1; j < length.widths.size(); ++j)
          if (length.widths[j].width == w.width) std::abort();
      }
    }
  }
}

void CheckLayout(const CPlateParamBase& record, const CSlabVariantGrid& grid) {
  const std::vector<std::int32_t>& candidates = grid.CandidateWidths();
  SlabGroups groups;
  bool ended = false;
  for (int k = 0; k < kSlabGroupCount; ++k) {
    const std::int32_t w = record.sizes[k];
    groups.widths[k] = w;
    groups.counts[k] = record.counts[k];
    if (w == 0) {
      ended = true;
      continue;
    }
    if (ended || !std::binary_search(candidates.begin(), candidates.end(), w)) std::abort();
    for (int g = 0; g < k; ++g)
      if (record.sizes[g] == w) std::abort();
    if (record.counts[k] < 1 || record.counts[k] > record.largestCounts[k]) std::abort();
  }
  if (!grid.fitted) return;
  const SlabSection section{record.length, record.gap, record.Centred()};
  const double left = Remainder(section, groups);
  if (left < -kFitTolerance || std::fabs(left - record.remainder) > kFitTolerance) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string head = input.substr(0, lineEnd);
  const std::size_t from = std::min(lineEnd + 1, input.size());
  const auto folder = fuzzing::ScratchFolder() / "plates";
  std::filesystem::create_directories(folder / kSeries);
  fuzzing::WriteScratch("plates/s.lfr", nullptr, 0);
  fuzzing::WriteScratch("plates/s/s.qvb", data + from, size - from);

  CPlateParamBase record;
  Numbers numbers(head);
  // The layout helper measures the section between picked points: any distance.
  record.length = std::fabs(numbers.Next());
  record.width = std::fabs(numbers.Next());
  record.gap = numbers.Whole(0, kMostJoint, record.gap);
  record.supportOffset2 = numbers.Whole(0, kMostBearing, record.supportOffset2);
  record.supportMode = numbers.Whole(0, 1, record.supportMode);
  record.fromStart = static_cast<std::uint8_t>(numbers.Whole(0, 1, record.fromStart));
  record.bothEnds = static_cast<std::uint8_t>(numbers.Whole(0, 1, record.bothEnds));
  record.designLoad = numbers.Next();

  CSlabCatalogue catalogue(folder.string() + "/");
  if (catalogue.Series().size() != 1 || catalogue.SelectSeriesByName(record) != 0) std::abort();
  CSlabSeries& series = *catalogue.CurrentSeries();
  series.Load(catalogue.Folder());
  CheckTree(series);

  ui::TComboBox loads(nullptr), lengths(nullptr), bearing(nullptr);
  catalogue.FillLoadCombo(loads, true, record);
  catalogue.FillLengthCombo(lengths, loads, true, record, {&bearing, {}});
  if (record.slabSpan != 0) {
    const int load = catalogue.FindLoad(0, record.designLoad);
    if (load < 0 || catalogue.FindLength(0, load, record.slabSpan) < 0) std::abort();
  }
  const std::vector<std::int32_t> widths = catalogue.CurrentWidthValues();
  for (const std::int32_t w : widths) {
    const auto [text, index] = catalogue.GetObjectSpec(w);
    if (index < 0 || text.rfind(series.DatabasePath(), 0) != 0) std::abort();
  }

  CSlabVariantGrid grid(nullptr, record);
  grid.SetRowCount(kGridRows);
  grid.SetColCount(kGridColumns - 1);
  grid.Setup();
  grid.SetCandidateWidths(widths, true);
  grid.FitOrFill();
  CheckLayout(record, grid);
  return 0;
}
