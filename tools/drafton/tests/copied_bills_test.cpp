// The whole drawing selected and copied with the host, as a user drags a window over it: the bill of
// the copied drawing is twice the original's, each copy named by its own specification objects and
// leaders, and with the copies deleted the original's bill is back. Each case runs an example's own
// script with those steps after it (and the library's bill command again, where it makes one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "example_runs.h"

namespace copied_bills {
namespace {

namespace fs = std::filesystem;

struct BillCase {
  const char* example;
  double dx, dy;          // the copy's offset, clear of the drawing
  nlohmann::json redo;    // library commands run after the copy and after the delete
  nlohmann::json answers; // what each run of them asks
};

void PrintTo(const BillCase& c, std::ostream* os) { *os << c.example; }

using Bill = std::multiset<std::string>;

// One row of the bill: every column's texts, the position, the mass.
std::string RowOf(const host::SpcObjectData& spc) {
  std::string row = std::to_string(spc.position) + "|" + spc.mass;
  for (const host::SpcColumn& c : spc.columns)
    for (const host::SpcItem& i : c.items) row += "|" + c.name + "=" + i.text;
  return row;
}

struct Drawing {
  std::vector<host::ObjectRef> macros;  // the libraries' top-level macros, in list order
  std::vector<const host::SpcObjectData*> specifications;
  std::size_t leaders = 0;
  std::map<host::ObjectRef, host::ObjectRef> owner;
};

Drawing Read(const host::Document& doc) {
  Drawing d;
  for (const host::Object& o : doc.objects) {
    d.owner[o.ref] = o.owner;
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty()) d.macros.push_back(o.ref);
    if (const auto* s = std::get_if<host::SpcObjectData>(&o.data)) d.specifications.push_back(s);
    if (std::holds_alternative<host::LeaderData>(o.data)) ++d.leaders;
  }
  return d;
}

Bill BillOf(const Drawing& d) {
  Bill bill;
  for (const host::SpcObjectData* s : d.specifications) bill.insert(RowOf(*s));
  return bill;
}

// The library macros each specification object names (by their place in the list), parts counted as
// their macro's.
std::set<std::size_t> MacrosNamed(const Drawing& d, const host::SpcObjectData& spc) {
  std::set<std::size_t> named;
  for (host::ObjectRef r : spc.geometry) {
    while (d.owner.count(r) && d.owner.at(r)) r = d.owner.at(r);
    const auto it = std::ranges::find(d.macros, r);
    if (it != d.macros.end()) named.insert(static_cast<std::size_t>(it - d.macros.begin()));
  }
  return named;
}

class CopiedBills : public ::testing::TestWithParam<BillCase> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("drafton-copied-bills-" + std::to_string(::getpid()) + "-" + GetParam().example);
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  std::optional<host::Document> Load(const std::string& file) {
    std::string error;
    auto doc = host::LoadDocumentFile(work_ / file, &error);
    EXPECT_TRUE(doc) << file << ": " << error;
    return doc;
  }
  fs::path work_;
};

TEST_P(CopiedBills, TheCopiesBillIsTheOriginalsAgainAndGoesWithThem) {
  const BillCase& c = GetParam();
  const auto placed = drafton_examples::SavedByName(c.example);
  ASSERT_TRUE(placed);
  const std::size_t n = Read(*placed).macros.size();
  ASSERT_GT(n, 0u);

  std::ifstream in(fs::path(EXAMPLES_DIR) / (std::string(c.example) + ".json"));
  nlohmann::json script = nlohmann::json::parse(in);
  if (script.contains("command")) {
    script["commands"] = nlohmann::json::array({script["command"]});
    script.erase("command");
  }
  nlohmann::json& commands = script["commands"];
  nlohmann::json copies = nlohmann::json::array();
  for (std::size_t i = n + 1; i <= 2 * n; ++i) copies.push_back(i);
  commands.push_back({{"save", "before.hdw"}});
  commands.push_back({{"select", "all"}});
  commands.push_back({{"copy", {c.dx, c.dy}}});
  for (const auto& command : c.redo) commands.push_back(command);
  commands.push_back({{"save", "copied.hdw"}});
  commands.push_back({{"delete", copies}});
  for (const auto& command : c.redo) commands.push_back(command);
  for (int run = 0; run < 2; ++run)
    for (const auto& answer : c.answers) script["input"].push_back(answer);
  script["save"] = "deleted.hdw";
  script.erase("render");
  std::ofstream(work_ / "copy.json") << script.dump();
  const std::string command = "'" + std::string(std::getenv("DRAFTON_ROOT")) + "/bin/drafton' run '" +
                              (work_ / "copy.json").string() + "' --strict --out '" + work_.string() + "' > '" +
                              (work_ / "run.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << drafton_examples::FileText(work_ / "run.log");

  const auto before = Load("before.hdw"), copied = Load("copied.hdw"), deleted = Load("deleted.hdw");
  ASSERT_TRUE(before && copied && deleted);
  const Drawing original = Read(*before), twice = Read(*copied), again = Read(*deleted);
  ASSERT_EQ(original.macros.size(), n);
  ASSERT_FALSE(original.specifications.empty());
  ASSERT_EQ(twice.macros.size(), 2 * n);

  Bill doubled = BillOf(original);
  for (const std::string& row : BillOf(original)) doubled.insert(row);
  EXPECT_EQ(twice.specifications.size(), 2 * original.specifications.size());
  EXPECT_TRUE(BillOf(twice) == doubled) << "each original counted once, each copy once";
  EXPECT_EQ(twice.leaders, 2 * original.leaders);
  // Each object names originals alone or copies alone, every copy by as many as its source, and the
  // copies' leaders are their own.
  std::vector<int> namedOriginal(n), namedCopy(n), namedBefore(n);
  std::set<host::ObjectRef> originalLeaders, copyLeaders;
  for (const host::SpcObjectData* s : original.specifications)
    for (const std::size_t m : MacrosNamed(original, *s)) ++namedBefore[m];
  for (const host::SpcObjectData* s : twice.specifications) {
    const std::set<std::size_t> named = MacrosNamed(twice, *s);
    if (named.empty()) continue;
    const bool ofCopies = *named.begin() >= n;
    EXPECT_EQ(ofCopies, *named.rbegin() >= n) << RowOf(*s) << ": names an original and a copy";
    for (const std::size_t m : named) ++(ofCopies ? namedCopy[m - n] : namedOriginal[m]);
    (ofCopies ? copyLeaders : originalLeaders).insert(s->leaders.begin(), s->leaders.end());
  }
  EXPECT_EQ(namedOriginal, namedBefore);
  EXPECT_EQ(namedCopy, namedBefore);
  for (const host::ObjectRef l : copyLeaders) EXPECT_FALSE(originalLeaders.count(l)) << "an original's leader";

  EXPECT_EQ(again.macros.size(), n);
  EXPECT_EQ(again.specifications.size(), original.specifications.size());
  EXPECT_TRUE(BillOf(again) == BillOf(original)) << "the copies deleted, the original's bill";
  EXPECT_EQ(again.leaders, original.leaders);
}

const nlohmann::json kCableBillAnswers = nlohmann::json::parse(R"([{"form": "Создать объект спецификации"}, {"click": "#1"}])");

// A pipe and a valve, each with its position leader; pipes of three objects each; lintels of four, with
// their leaders; cables, whose bill is made again after the copy and after the delete.
INSTANTIATE_TEST_SUITE_P(
    Libraries, CopiedBills,
    ::testing::Values(BillCase{"valvia-12-6-spc-objects", 0, -120, nlohmann::json::array(), nlohmann::json::array()},
                      BillCase{"utilnet-4-specification", 0, -100, nlohmann::json::array(), nlohmann::json::array()},
                      BillCase{"zavizadu-111-lintels", 0, -120, nlohmann::json::array(), nlohmann::json::array()},
                      BillCase{"dadezuvo-109-cablespec", 0, -4000, nlohmann::json::array({109}), kCableBillAnswers}),
    [](const ::testing::TestParamInfo<BillCase>& info) {
      std::string name = info.param.example;
      std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

}  // namespace
}  // namespace copied_bills
