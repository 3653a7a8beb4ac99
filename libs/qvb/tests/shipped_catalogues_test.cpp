// Every catalogue the libraries and programs ship opens in the editor and saves whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fakes.h"
#include "fixed_clock.h"
#include "qvb/reader.h"
#include "qvb/writer.h"

namespace qvb {
namespace {

namespace fs = std::filesystem;

// The shipped catalogues: every .qvb of the sources' libraries and programs, samples of tests,
// harness corpora and the format's own corpus left out.
std::vector<fs::path> ShippedCatalogues() {
  std::vector<fs::path> found;
  for (const char* top : {"libs", "programs"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(SHIPPED_SOURCE_ROOT) / top)) {
      const std::string path = e.path().generic_string();
      if (e.path().extension() != ".qvb" || path.find("/corpus/") != std::string::npos ||
          path.find("/tests/") != std::string::npos || path.find("/fuzz/") != std::string::npos)
        continue;
      found.push_back(e.path());
    }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines that carry data: comments (the writer makes the data sections' own) and empty lines aside.
std::vector<std::string> DataLines(const std::string& bytes) {
  std::vector<std::string> out;
  bool comment = false;
  for (const std::string& line : Lines(bytes)) {
    const bool opens = line.find("/*") != std::string::npos, closes = line.find("*/") != std::string::npos;
    if (comment || opens) {
      comment = !closes;
      continue;
    }
    if (line.find_first_not_of(" \t") != std::string::npos) out.push_back(line);
  }
  return out;
}

const std::regex kNumber(R"(-?\d+([.,]\d+)?)");

TEST(ShippedCatalogues, EachOpensAndSavedUnchangedKeepsEveryValue) {
  test::FixedClock clock;
  const auto files = ShippedCatalogues();
  ASSERT_GE(files.size(), 15u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = test::Slurp(file.string());
    ReadOutcome first = ReadCatalogueBytes(bytes);
    ASSERT_EQ(first.status, ReadStatus::Loaded) << "error " << static_cast<int>(first.error);
    Catalogue& m = first.catalogue;
    // Tree rows: each view in the column its last two digits name.
    for (const TreeRow& row : m.tree)
      for (std::size_t k = 0; k < row.views.size(); ++k)
        if (!row.views[k].empty()) {
          const std::string& view = row.views[k];
          ASSERT_GE(view.size(), 2u) << row.name;
          EXPECT_EQ(view.substr(view.size() - 2), (k < 10 ? "0" : "") + std::to_string(k)) << row.name;
        }
    // Numbers are numbers, not quoted texts the editor would save as 0.
    for (int p = 0; p < m.DatabaseListCount(); ++p) {
      const Database& db = m.DatabaseAt(m.databaseList[static_cast<std::size_t>(p)]);
      for (int r = 0; r < db.TypeSizeCount(); ++r)
        for (int c = 0; c < db.ParameterCount(); ++c)
          if (db.formats[static_cast<std::size_t>(c)] != ParamFormat::Text)
            EXPECT_TRUE(std::regex_match(db.Value(r, c), kNumber)) << "row " << r << " column " << c << ": " << db.Value(r, c);
    }
    // Saved unchanged: every line of data is there again, and the saved file reads back to the same.
    const auto saved = ToFileBytes(BuildCatalogueText(m, m.editingTime, platform::Now()));
    ASSERT_TRUE(saved);
    const auto written = DataLines(*saved);
    const std::multiset<std::string> have(written.begin(), written.end());
    for (const std::string& line : DataLines(bytes))
      EXPECT_TRUE(have.count(line)) << "lost: " << line;
    ReadOutcome again = ReadCatalogueBytes(*saved);
    ASSERT_EQ(again.status, ReadStatus::Loaded);
    const auto resaved = ToFileBytes(BuildCatalogueText(again.catalogue, again.catalogue.editingTime, platform::Now()));
    EXPECT_EQ(resaved, saved);
  }
}

}  // namespace
}  // namespace qvb
