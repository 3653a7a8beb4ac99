/*
 * Finds the slab series in the library folder, files their database rows by load, length and
 * width, and keeps the dialog's lists and the layout record in step with them. The choices depend
 * on each other in the order series, load, length: each step sets a current index that the next
 * one reads, so a change higher up means refilling what lies below. A value the catalogue does not
 * hold is replaced by one it does, where there is one, and written back to the record.
 * GetObjectSpec finally turns the current choice and a width into the text used for insertion.
 */
#include "zavizadu/forms/commands/slabs/slab_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "appbase/binding/lib_strings.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/folder_walker.h"
#include "zavizadu/slabs/slab_strings.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/qvb_file.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "appbase/text/text_lines.h"
#include "ui/combobox.h"
#include "zavizadu/plate_param.h"

namespace zavizadu {
namespace {

// Loads closer than this are filed as one, so 4.5 and 4.55 share an entry while 4.7 gets its own.
// The lookup tolerance below is tighter, and a search has to use nearly the filed value.
constexpr double kLoadFilingTolerance = 0.1;
constexpr double kLoadLookupTolerance = 0.01;
constexpr double kLoadShownTolerance = 0.001;
// A design load below this counts as not set and gives way to the smallest load of the series.
constexpr double kNoLoad = 0.01;
constexpr const char* kSlabLibRoot = "Libs\\plandir\\";
constexpr const char* kLfr = ".lfr";

// Collects series while the folder is walked. It keeps a reference to the caller's vector, which
// must outlive the walker.
class CSlabFolderWalker final : public CFolderWalker {
 public:
  explicit CSlabFolderWalker(std::vector<std::unique_ptr<CSlabSeries>>& series) : series_(series) {}
  bool OnFolder(const std::string& name) override {
    const std::string library = platform::JoinPath(Folder(), name + kLfr);
    // Only the name and the lower-cased path are stored here; the database is read later by
    // CSlabSeries::Load.
    if (platform::FileExists(library)) series_.push_back(std::make_unique<CSlabSeries>(name, platform::ToLowerUtf8(library)));
    return true;
  }

 private:
  std::vector<std::unique_ptr<CSlabSeries>>& series_;
};

double ComboNumber(const ui::TComboBox& combo) {
  double value = 0;
  platform::ParseLeadingDouble(combo.Text(), value, true);
  return value;
}

// An empty or unknown name falls back to the first series, so -1 means that there are no series at
// all.
int SeriesIndexFor(const std::vector<std::unique_ptr<CSlabSeries>>& series, const std::string& name) {
  if (name.empty()) return series.empty() ? -1 : 0;
  for (std::size_t i = 0; i < series.size(); ++i)
    if (series[i]->Name() == name) return static_cast<int>(i);
  return series.empty() ? -1 : 0;
}

// The '#'-separated field n of a line; "" when there is none.
std::string HashField(const std::string& line, int n) {
  // Fields count from 0: in "a#b#c" field 0 is "a" and field 2 is "c", while field 3 gives "". The
  // last field runs to the end of the line.
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const auto at = line.find('#', start);
    if (at == std::string::npos) return {};
    start = at + 1;
  }
  const auto end = line.find('#', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::string FormatSlabLoad(double load) {
  std::string text = platform::FormatFixed(load, 3);
  while (!text.empty() && text.back() == '0') text.pop_back();
  // Zeros are stripped only as far as the point, which keeps those of the whole part: 10 goes
  // "10.000", "10.", "10".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

CSlabSeries::CSlabSeries(std::string name, std::string libraryPath)
    : name_(std::move(name)), seriesLibrary_(std::move(libraryPath)) {}

void CSlabSeries::Load(const std::string& folder) {
  // The path is set before reading, so even a database that yields no loads is not read a second
  // time.
  if (!databasePath_.empty() || !loadValues_.empty()) return;
  // The path found by the folder scan is preferred; the name within the given folder is used when
  // that file does not exist.
  databasePath_ = platform::FileExists(seriesLibrary_) ? seriesLibrary_ : platform::JoinPath(folder, name_ + kLfr);
  SetLibraryPath(databasePath_);
  // Reset before the read because OnRecord numbers the rows from this counter.
  recordsRead_ = 0;
  CQvbSectionReader::Load(true);
  // Only the value lists are sorted. loads_ and lengths keep their order of first appearance, so a
  // position in a value list is not an index into them.
  std::sort(loadValues_.begin(), loadValues_.end());
  for (SlabLoadRecord& load : loads_) std::sort(load.lengthValues.begin(), load.lengthValues.end());
}

void CSlabSeries::OnRecord(std::vector<std::string> row) {
  // A row too short for the field gives an empty string instead of reading past its end.
  const auto field = [&row](int n) { return static_cast<std::size_t>(n) < row.size() ? row[static_cast<std::size_t>(n)] : std::string(); };
  double load = 0;
  platform::ParseLeadingDouble(field(kFieldLoad), load, true);
  const std::int32_t length = platform::ParseLeadingInt(field(kFieldLength));
  const std::int32_t width = platform::ParseLeadingInt(field(kFieldWidth));
  // The row is moved away here, so the three fields have to be taken from it beforehand.
  CQvbSectionReader::OnRecord(std::move(row));
  // The counter advances for every row, even one dropped as a duplicate, so the number stays the
  // row's position in reading order, starting at 0.
  AddSlabRecord(load, length, width, recordsRead_++);
}

// Files one record in the tree, adding the load, length or width that is still lacking. After
// (4.5, 6000, 1200, 0), the record (4.55, 6000, 1500, 1) adds a second width under load 4.5. A
// further 6000 by 1200 slab of that load is ignored, so the first record of a width wins. Record
// -1 is not filed.
void CSlabSeries::AddSlabRecord(double load, std::int32_t length, std::int32_t width, std::int32_t record) {
  if (record == -1) return;
  auto found = std::find_if(loads_.begin(), loads_.end(),
                            [load](const SlabLoadRecord& l) { return std::fabs(l.load - load) < kLoadFilingTolerance; });
  if (found == loads_.end()) {
    loads_.push_back({load, {}, {}});
    loadValues_.push_back(load);
    // The push_back may have moved the vector's storage, so the iterator is taken afresh.
    found = loads_.end() - 1;
  }
  SlabLoadRecord& entry = *found;
  auto lengthIt = std::find_if(entry.lengths.begin(), entry.lengths.end(),
                               [length](const SlabLengthRecord& l) { return l.length == length; });
  if (lengthIt == entry.lengths.end()) {
    entry.lengths.push_back({length, {{width, record}}});
  } else if (std::none_of(lengthIt->widths.begin(), lengthIt->widths.end(),
                          [width](const SlabWidthRecord& w) { return w.width == width; })) {
    lengthIt->widths.push_back({width, record});
  }
  if (std::find(entry.lengthValues.begin(), entry.lengthValues.end(), length) == entry.lengthValues.end())
    entry.lengthValues.push_back(length);
}

std::string CSlabSeries::RecordCode(std::int32_t record) const { return GetRowField(0, record, 0); }

CSlabCatalogue::CSlabCatalogue(std::string folder) : folder_(std::move(folder)) {
  CSlabFolderWalker walker(series_);
  walker.Walk(folder_, "*.*");
}

std::string CSlabCatalogue::DefaultFolder() {
  std::string root;
  if (!appbase::GetHostRootDir(root)) return {};
  return root + kSlabLibRoot + EnsureCfg().LoadSlabLibDir();
}

// Gives null when the index is outside the list, which includes the initial -1; callers test for
// it.
CSlabSeries* CSlabCatalogue::CurrentSeries() const {
  return currentSeries >= 0 && currentSeries < static_cast<int>(series_.size())
             ? series_[static_cast<std::size_t>(currentSeries)].get()
             : nullptr;
}

// The result indexes Loads(), not the sorted LoadValues(). If a database lists 8 before 4.5, the
// load 4.5 is first in the sorted values but has index 1 here.
int CSlabCatalogue::FindLoad(int series, double load) const {
  if (series < 0 || series >= static_cast<int>(series_.size())) return -1;
  const auto& loads = series_[static_cast<std::size_t>(series)]->Loads();
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (std::fabs(loads[i].load - load) < kLoadLookupTolerance) return static_cast<int>(i);
  return -1;
}

// The result indexes the lengths in order of first appearance, not lengthValues; a series or load
// index out of range also gives -1.
int CSlabCatalogue::FindLength(int series, int load, std::int32_t length) const {
  if (series < 0 || series >= static_cast<int>(series_.size())) return -1;
  const auto& loads = series_[static_cast<std::size_t>(series)]->Loads();
  if (load < 0 || load >= static_cast<int>(loads.size())) return -1;
  const auto& lengths = loads[static_cast<std::size_t>(load)].lengths;
  for (std::size_t i = 0; i < lengths.size(); ++i)
    if (lengths[i].length == length) return static_cast<int>(i);
  return -1;
}

// Checks each of the three current indices and falls back to the empty member list, so the
// returned reference stays valid as long as the catalogue and its series do.
const std::vector<SlabWidthRecord>& CSlabCatalogue::CurrentWidths() const {
  const CSlabSeries* series = CurrentSeries();
  if (!series || currentLoad < 0 || currentLength < 0 || currentLoad >= static_cast<int>(series->Loads().size()))
    return noWidths_;
  const auto& lengths = series->Loads()[static_cast<std::size_t>(currentLoad)].lengths;
  if (currentLength >= static_cast<int>(lengths.size())) return noWidths_;
  return lengths[static_cast<std::size_t>(currentLength)].widths;
}

std::vector<std::int32_t> CSlabCatalogue::CurrentWidthValues() const {
  std::vector<std::int32_t> out;
  for (const SlabWidthRecord& w : CurrentWidths()) out.push_back(w.width);
  return out;
}

// Writes the name of the series really chosen back to the record. The current load and length are
// left as they were and still refer to the former series until the load and length lists are
// refilled.
int CSlabCatalogue::SelectSeriesByName(CPlateParam& record) {
  currentSeries = SeriesIndexFor(series_, record.seriesName);
  if (currentSeries < 0) {
    record.seriesName.clear();
    return -1;
  }
  record.seriesName = series_[static_cast<std::size_t>(currentSeries)]->Name();
  return currentSeries;
}

// Returns the number of series listed, not the selected index.
int CSlabCatalogue::FillSeriesCombo(ui::TComboBox& combo, CPlateParam& record) {
  combo.Items().Clear();
  for (const auto& series : series_) combo.Items().Add(series->Name());
  const int selected = SelectSeriesByName(record);
  combo.SetItemIndex(selected);
  return combo.Items().Count();
}

// Brings the list, the record's design load and currentLoad into agreement. With initial set the
// list is rebuilt from the current series; otherwise its items are kept and only the selection may
// change.
void CSlabCatalogue::FillLoadCombo(ui::TComboBox& combo, bool initial, CPlateParam& record) {
  const CSlabSeries* series = CurrentSeries();
  const std::vector<double> none;
  const std::vector<double>& values = series ? series->LoadValues() : none;
  const auto indexWithin = [&values](double load, double tolerance) {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (std::fabs(values[i] - load) < tolerance) return static_cast<int>(i);
    return -1;
  };
  if (initial) {
    combo.Items().Clear();
    for (const double v : values) combo.Items().Add(FormatSlabLoad(v));
    const int at = indexWithin(record.designLoad, kLoadLookupTolerance);
    if (at >= 0) {
      // The items were added in the order of values, so an index into values is also the item
      // index.
      combo.SetItemIndex(at);
    } else {
      record.designLoad = ComboNumber(combo);
      combo.SetItemIndex(values.empty() ? -1 : 0);
    }
  }
  if (record.designLoad < kNoLoad && series && !values.empty()) {
    record.designLoad = values.front();
    combo.SetItemIndex(0);
  }
  currentLoad = FindLoad(currentSeries, record.designLoad);
  // The series has no such load, so its smallest is taken: a record asking for 6 where the series
  // offers 4.5 and 8 ends with 4.5. For a series without loads currentLoad stays -1.
  if (currentLoad < 0) {
    record.designLoad = ComboNumber(combo);
    combo.SetItemIndex(values.empty() ? -1 : 0);
    if (!values.empty()) record.designLoad = values.front();
    currentLoad = FindLoad(currentSeries, record.designLoad);
  }
  // The box is touched only when its number differs from the record, so a text that already agrees
  // is left as it stands.
  if (!initial && std::fabs(ComboNumber(combo) - record.designLoad) > kLoadShownTolerance) {
    const int at = indexWithin(record.designLoad, kLoadShownTolerance);
    if (at >= 0) combo.SetItemIndex(at);
  }
}

// Settles the slab length, currentLength and the bearing shown. With initial set it first rebuilds
// the list of lengths that fit and enables the dependent controls; otherwise it works with the
// list already there.
void CSlabCatalogue::FillLengthCombo(ui::TComboBox& lengths, ui::TComboBox& loads, bool initial, CPlateParam& record,
                                     const SlabLengthControls& controls) {
  const auto enable = [&controls](int id, bool on) {
    if (controls.enable) controls.enable(id, on);
  };
  const CSlabSeries* series = CurrentSeries();
  if (initial) {
    // Lengths are listed under a load, so a load has to be current before they can be gathered.
    if (currentLoad < 0) FillLoadCombo(loads, true, record);
    std::vector<std::int32_t> candidates;
    if (series && currentLoad >= 0 && currentLoad < static_cast<int>(series->Loads().size())) {
      for (const std::int32_t length : series->Loads()[static_cast<std::size_t>(currentLoad)].lengthValues) {
        // In reals: a catalogue length at the foot of the whole numbers less the bearing is below them.
        const double effective = record.supportMode != 0 ? length : static_cast<double>(length) - record.supportOffset2;
        // Only lengths strictly greater than record.width qualify. With a width of 5800 and a
        // typed bearing of 120, 6000 leaves 5880 and fits, but 5900 leaves 5780 and does not. When
        // aligned the full length is compared, and 5900 would fit too.
        if (effective > record.width) candidates.push_back(length);
      }
    }
    if (!candidates.empty()) {
      lengths.Items().Clear();
      for (const std::int32_t length : candidates) lengths.Items().Add(std::to_string(length));
      lengths.SetItemIndex(0);
      // lengthValues is ascending, so the first candidate is the shortest slab that fits.
      record.slabSpan = candidates.front();
    } else {
      // A span of 0 stands for "no slab fits" and is what the branch further down tests.
      record.slabSpan = 0;
    }
    const bool chosen = record.slabSpan != 0;
    enable(kLengthBox, chosen);
    // The bearing can be typed only when it is not derived from the slab length.
    enable(kBearingBox, chosen && record.supportMode == 0);
    for (const int id : {kAlignCheck, kAlignLabel1, kAlignLabel2}) enable(id, chosen);
  }
  if (record.slabSpan == 0) {
    // With -1 here CurrentWidths() is empty, so no widths are offered for a length that does not
    // exist.
    currentLength = -1;
    const std::string none = appbase::LoadLibString(kStrNone);
    if (controls.bearing) controls.bearing->SetText(none);
    lengths.Items().Clear();
    lengths.Items().Add(none);
    lengths.SetItemIndex(0);
    return;
  }
  currentLength = FindLength(currentSeries, currentLoad, record.slabSpan);
  // A length missing under the current load is replaced by the first one in the list and looked up
  // again; that second search can still give -1 if the list was filled for another load.
  if (currentLength < 0 && lengths.Items().Count() > 0) {
    record.slabSpan = platform::ParseLeadingInt(lengths.Items()[0]);
    lengths.SetItemIndex(0);
    currentLength = FindLength(currentSeries, currentLoad, record.slabSpan);
  }
  if (!initial && platform::ParseLeadingInt(lengths.Text()) != record.slabSpan) {
    const int at = lengths.Items().IndexOf(std::to_string(record.slabSpan));
    if (at >= 0) lengths.SetItemIndex(at);
  }
  // When aligned, what the slab has over the width is halved between the two ends: 6000 over 5800
  // gives 100. The cast drops a half, so an excess of 205 gives 102. It comes before the text
  // below, which shows this value.
  if (record.supportMode != 0)
    record.supportOffset1 = static_cast<std::int32_t>((record.slabSpan - record.width) * 0.5);
  if (controls.bearing)
    controls.bearing->SetText(std::to_string(record.supportMode != 0 ? record.supportOffset1 : record.supportOffset2));
}

// Yields an empty text with record -1 when there is no current series or the current length has no
// slab of this width.
std::pair<std::string, std::int32_t> CSlabCatalogue::GetObjectSpec(std::int32_t width) const {
  const CSlabSeries* series = CurrentSeries();
  if (!series) return {"", -1};
  // Width 0 skips the search among the current widths and takes record 0 of the series.
  std::int32_t record = 0;
  if (width != 0) {
    record = -1;
    for (const SlabWidthRecord& w : CurrentWidths())
      if (w.width == width) {
        record = w.record;
        break;
      }
    if (record < 0) return {"", record};
  }
  // The leading marks and the trailing space fence the code in, so a code of "7" does not match a
  // row holding "#0#75 ".
  const std::string pattern = "#0#" + series->RecordCode(record) + " ";
  std::string text = series->DatabasePath();
  for (const std::string& line : series->TreeRows()) {
    if (line.find(pattern) == std::string::npos) continue;
    // For a row "12#0#7 x#y" fields 2 and 3 are "7 x" and "y", giving "<library>|7 x|y". Only the
    // first matching row counts.
    text += "|" + HashField(line, 2) + "|" + HashField(line, 3);
    break;
  }
  // If no row matched, the text is the library path alone, still with the record index.
  return {text, record};
}

}  // namespace zavizadu
