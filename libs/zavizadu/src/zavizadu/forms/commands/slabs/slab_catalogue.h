#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zavizadu/catalogue/qvb_section_reader.h"

namespace ui {
class TComboBox;
}

namespace zavizadu {

class CPlateParam;

// A slab of one width under a length of a load: the width and the catalogue record it came from.
struct SlabWidthRecord {
  std::int32_t width = 0;
  std::int32_t record = -1;
};

struct SlabLengthRecord {
  std::int32_t length = 0;
  std::vector<SlabWidthRecord> widths;
};

struct SlabLoadRecord {
  double load = 0;
  std::vector<SlabLengthRecord> lengths;  // in order of first appearance
  std::vector<std::int32_t> lengthValues;  // ascending after reading
};

// One slab series: a fragment library beside a same-named sub-folder holding its catalogue database,
// read into a tree design load -> slab length -> slab width.
class CSlabSeries : public CQvbSectionReader {
 public:
  // The database fields a slab record is filed by.
  static constexpr int kFieldLength = 5;
  static constexpr int kFieldWidth = 6;
  static constexpr int kFieldLoad = 13;

  CSlabSeries(std::string name, std::string libraryPath);

  // Reads the database once (a series already read, or holding loads, stays as it is).
  void Load(const std::string& folder);
  void OnRecord(std::vector<std::string> row) override;
  void AddSlabRecord(double load, std::int32_t length, std::int32_t width, std::int32_t record);

  const std::string& Name() const { return name_; }
  const std::string& SeriesLibraryPath() const { return seriesLibrary_; }
  const std::string& DatabasePath() const { return databasePath_; }
  const std::vector<SlabLoadRecord>& Loads() const { return loads_; }
  const std::vector<double>& LoadValues() const { return loadValues_; }
  // Field 0 of a catalogue record ("" for none).
  std::string RecordCode(std::int32_t record) const;

 private:
  std::string name_;
  std::string seriesLibrary_;
  std::string databasePath_;
  std::vector<SlabLoadRecord> loads_;
  std::vector<double> loadValues_;
  std::int32_t recordsRead_ = 0;
};

// The controls of the slab dialog that choosing a slab length enables and shows into.
struct SlabLengthControls {
  ui::TComboBox* bearing = nullptr;
  std::function<void(int id, bool enable)> enable;
};

// The slab series of the slab-library folder and the current series, load and length the slab
// dialog chose.
class CSlabCatalogue {
 public:
  // The controls FillLengthCombo enables besides the length box.
  static constexpr int kBearingBox = 8009;
  static constexpr int kAlignCheck = 8078;
  static constexpr int kAlignLabel1 = 8079;
  static constexpr int kAlignLabel2 = 8080;
  static constexpr int kLengthBox = 9046;

  // Scans the folder: every sub-folder beside which a file of its name and ".lfr" stands is a series.
  explicit CSlabCatalogue(std::string folder);
  // The folder under the host root: Libs\plandir\ and the settings' slab-library sub-folder.
  static std::string DefaultFolder();

  const std::string& Folder() const { return folder_; }
  const std::vector<std::unique_ptr<CSlabSeries>>& Series() const { return series_; }
  CSlabSeries* CurrentSeries() const;
  int currentSeries = -1;
  int currentLoad = -1;
  int currentLength = -1;

  int FindLoad(int series, double load) const;
  int FindLength(int series, int load, std::int32_t length) const;
  const std::vector<SlabWidthRecord>& CurrentWidths() const;
  // The widths of the current length alone, in catalogue order.
  std::vector<std::int32_t> CurrentWidthValues() const;

  int SelectSeriesByName(CPlateParam& record);
  int FillSeriesCombo(ui::TComboBox& combo, CPlateParam& record);
  void FillLoadCombo(ui::TComboBox& combo, bool initial, CPlateParam& record);
  void FillLengthCombo(ui::TComboBox& lengths, ui::TComboBox& loads, bool initial, CPlateParam& record,
                       const SlabLengthControls& controls);
  // The insertion text of a slab of the width ("<library>|<group>|<element>") and its record index.
  std::pair<std::string, std::int32_t> GetObjectSpec(std::int32_t width) const;

 private:
  std::string folder_;
  std::vector<std::unique_ptr<CSlabSeries>> series_;
  std::vector<SlabWidthRecord> noWidths_;
};

// A load written with up to three decimals ("4.5", "8").
std::string FormatSlabLoad(double load);

}  // namespace zavizadu
