/*
 * Reads remembered cables without a dialog by running a cable view over each listed library
 * section. The settings supply three lists linked by text: files, lines whose first '|' field
 * names a file and whose second names a section, and pairs of a line and a mark. The view refuses
 * rows with other marks before the base class tests the current. What passes is collected across
 * all lines in the caller's containers.
 */
#include "dadezuvo/forms/cables/cable_extracts.h"

#include <algorithm>

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/forms/catalog/lamp_extracts.h"
#include "appbase/files/host_paths.h"
#include "dadezuvo/settings/cfg_dovozoze.h"

namespace dadezuvo {

namespace {

constexpr int kTextExtractsNotFound = 9330;

// The cable view of one listed line: only the marks listed for that line are records.
class CQvbCableExtracts final : public CQvbCableView {
 public:
  CQvbCableExtracts(CCableTables& tables, double designCurrent, std::vector<CMarkCurrent>& accepted,
                    const std::vector<std::string>& marks, std::vector<appbase::CObjLibRecord>& sources)
      : CQvbCableView(tables, designCurrent, accepted), marks_(marks), sources_(sources) {}

  // Refusing a mark makes OnDataRow drop the whole row, so an unlisted cable is refused before its
  // later columns are looked at.
  bool AcceptColumn(const std::string& value, int column) override {
    if (column == kCableMarkColumn && std::find(marks_.begin(), marks_.end(), value) == marks_.end()) return false;
    return CQvbCableView::AcceptColumn(value, column);
  }
  // Runs right after a record is stored, which keeps one source per record in the same order.
  void AfterRecord() override { sources_.push_back(source); }

 private:
  // Held by reference: the marks and the sources must outlive the reader.
  const std::vector<std::string>& marks_;
  std::vector<appbase::CObjLibRecord>& sources_;
};

std::string FirstField(const std::string& line) { return line.substr(0, line.find('|')); }

// The text between the first two bars: "a|b|c" and "a|b" both give "b", while "a" gives an empty
// string.
std::string SecondField(const std::string& line) {
  const std::size_t first = line.find('|');
  if (first == std::string::npos) return {};
  const std::size_t second = line.find('|', first + 1);
  return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

bool LoadCableExtracts(double designCurrent, CCfgDovozoze& settings, CCableTables& tables,
                       std::vector<appbase::CObjLibRecord>& sources, std::vector<CatalogRecord>& records,
                       std::vector<CMarkCurrent>& currents) {
  sources.clear();
  records.clear();
  currents.clear();
  AcceptedCables().clear();
  std::vector<std::pair<std::string, std::string>> pairs;
  std::vector<std::string> files, lines;
  settings.ReadCableExtracts(kCableExtractsSection, pairs, files, lines);
  if (pairs.empty() || files.empty()) {
    appbase::ShowHostMessage(kTextExtractsNotFound);
    return false;
  }
  std::string root = settings.rootDir;
  for (const std::string& listed : files) {
    // The path is resolved in a copy, because the lines below are matched against the file name
    // exactly as listed.
    std::string library = listed;
    appbase::MakeRootPath(library, root);
    if (!LocateLibrary(library)) return false;
    for (const std::string& line : lines) {
      if (FirstField(line) != listed) continue;
      std::vector<std::string> marks;
      for (const auto& [pairLine, mark] : pairs)
        if (pairLine == line) marks.push_back(mark);
      // A new reader for each line starts with no records and not yet loaded, so nothing carries
      // over from the previous section. It has no lists attached, hence ApplyCriteria returns at
      // once.
      CQvbCableExtracts reader(tables, designCurrent, currents, marks, sources);
      reader.typeId = settings.typeIdCable;
      // The value -1 stands for no picture and no document column; such a column reads as empty
      // text.
      reader.Setup(library, SecondField(line), kCableRecordTypes, kCableColumns, kCableMarkColumn, -1, -1);
      reader.LoadTree(nullptr, library, "");
      // The result is not tested: a section that yields no cable adds nothing and the next line is
      // read.
      reader.LoadSection();
      for (CatalogRecord& record : reader.records) records.push_back(std::move(record));
    }
  }
  return true;
}

}  // namespace dadezuvo
