// The database shipped with the library reads through the host's text tables with the columns the
// element types declare.
#include "fitting_fixture.h"

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "platform/files.h"

namespace {

class SampleDatabase : public FittingFixture {};

TEST_F(SampleDatabase, EveryShippedListFileGivesRowsOfItsTypesColumns) {
  // Found from the path of this source file, so the test reads the data folder of the source tree.
  const auto shipped = std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "DBase";
  int types = 0;
  for (int type = 1; type <= vent::files::kListTypeCount; ++type) {
    const auto file = shipped / ("Sample" + vent::files::ListFileExtension(type));
    // Types without a sample file are passed over; the count at the end keeps the test from
    // passing with nothing read.
    if (!std::filesystem::exists(file)) continue;
    ++types;
    // The copy takes the base name T in the fixture's db folder, which is where the reader finds
    // the table.
    std::filesystem::copy_file(file, folder_ / "db" / ("T" + vent::files::ListFileExtension(type)));
    std::vector<std::vector<std::uint8_t>> records;
    ASSERT_TRUE(vent::fit::ReadCatalogRecords(type, records)) << type;
    EXPECT_GT(records.size(), 3u) << type;
    // Each row line holds the type's column count of cells (quoted texts count as one).
    std::string text;
    ASSERT_TRUE(platform::ReadFile(file.string(), text));
    const std::size_t columns = vent::files::ListTableOf(type).columns.size();
    std::size_t rows = 0;
    bool inHeader = false;
    for (const std::string& line : vent::files::SplitLines(text, 1999)) {
      // A comment that opens and closes on one line leaves the flag false. The line with the
      // closing mark is used up by this chain, so it is not counted as a row, and neither are
      // lines of two characters or less.
      if (line.find("/*") != std::string::npos) inHeader = line.find("*/") == std::string::npos;
      else if (inHeader && line.find("*/") != std::string::npos) inHeader = false;
      else if (!inHeader && line.size() > 2) {
        std::size_t cells = 0;
        for (std::size_t i = 0; i < line.size();) {
          if (line[i] == ' ') { ++i; continue; }
          ++cells;
          // Jumps past the closing quote, so blanks within a quoted text do not split the cell.
          if (line[i] == '"') i = line.find('"', i + 1) + 1;
          else while (i < line.size() && line[i] != ' ') ++i;
        }
        EXPECT_EQ(cells, columns) << type << ": " << line;
        ++rows;
      }
    }
    // The rows counted here by hand must equal the records read, which shows that the reader
    // dropped no line.
    EXPECT_EQ(rows, records.size()) << type;
  }
  EXPECT_GE(types, 7);
}

}  // namespace
