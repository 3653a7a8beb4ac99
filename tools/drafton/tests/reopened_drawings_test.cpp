#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "example_runs.h"
#include "host/model/document.h"
#include "hostapi/types.h"
#include "host/persist/document_json.h"

// Drawings saved by one run and opened by a second, which changes nothing: an unchanged edit, the
// specification command again, a dialog confirmed, or only open and save (the runs reopen.<lib>, see
// tools/drafton/CMakeLists.txt). Each specification object must name what it named before, and an
// unchanged drawing keeps its objects. Some are reopened on another installation, the first one gone:
// the manway nozzle's edit loads its library by the reference its macro keeps.

namespace {

namespace fs = std::filesystem;

struct Reopened {
  const char* library;
  const char* extension;
  bool moved;   // reopened on another installation
  bool linked;  // the drawing has specification objects
};

void PrintTo(const Reopened& r, std::ostream* out) { *out << r.library; }

std::string Texts(const host::Object& o) {
  std::string out;
  auto lines = [&](const std::vector<host::Line>& ls) {
    for (const host::Line& l : ls)
      for (const host::Item& i : l.items) out += i.text;
  };
  if (const auto* t = std::get_if<host::TextData>(&o.data)) lines(t->lines);
  if (const auto* l = std::get_if<host::LeaderData>(&o.data)) lines(l->onShelf);
  return out;
}

// What a drawing's objects are, independent of their references: an object by its type, where its
// macro stands and the texts below it; a specification object by its name and what it names.
class Drawing {
 public:
  explicit Drawing(host::Document doc) : doc_(std::move(doc)) {
    for (const host::Object& o : doc_.objects) {
      byRef_[o.ref.value()] = &o;
      if (o.owner) parts_[o.owner.value()].push_back(&o);
    }
  }
  const host::Document& Doc() const { return doc_; }

  std::string Describe(dt::reference ref) const {
    const auto it = byRef_.find(ref);
    if (it == byRef_.end()) return "nothing";
    const host::Object& o = *it->second;
    std::ostringstream s;
    s << "type " << o.type << (o.owner ? " (a part)" : "");
    if (const auto* m = std::get_if<host::MacroData>(&o.data))
      s << " command " << m->command << " at " << std::lround(m->placement.x) << "," << std::lround(m->placement.y);
    std::vector<std::string> texts;
    Gather(o, texts);
    std::sort(texts.begin(), texts.end());
    for (const std::string& t : texts) s << " \"" << t << "\"";
    return s.str();
  }
  // Every specification object, sorted.
  std::vector<std::string> SpecificationLinks() const {
    std::vector<std::string> out;
    for (const host::Object& o : doc_.objects) {
      const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
      if (!spc) continue;
      std::string line;
      for (const host::SpcColumn& c : spc->columns)
        if (c.type == 5)
          for (const host::SpcItem& i : c.items) line += i.text;
      line += " names";
      for (host::ObjectRef g : spc->geometry) line += " [" + Describe(g.value()) + "]";
      for (host::ObjectRef l : spc->leaders) {
        const auto it = byRef_.find(l.value());
        line += it != byRef_.end() && it->second->type == dt::POSLEADER_OBJ ? " with a leader" : " with a lost leader";
      }
      out.push_back(line);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // The objects of each type, parts included.
  std::map<int, int> Counts() const {
    std::map<int, int> out;
    for (const host::Object& o : doc_.objects) ++out[o.type];
    return out;
  }

 private:
  void Gather(const host::Object& o, std::vector<std::string>& texts) const {
    if (std::string t = Texts(o); !t.empty()) texts.push_back(t);
    const auto it = parts_.find(o.ref.value());
    if (it == parts_.end()) return;
    for (const host::Object* p : it->second) Gather(*p, texts);
  }

  host::Document doc_;
  std::map<dt::reference, const host::Object*> byRef_;
  std::map<dt::reference, std::vector<const host::Object*>> parts_;
};

class ReopenedDrawings : public ::testing::TestWithParam<Reopened> {};

TEST_P(ReopenedDrawings, NameWhatTheyNamedAndGainNothing) {
  const Reopened& r = GetParam();
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / (std::string("reopen.") + r.library);
  const fs::path first = run / (std::string(r.library) + r.extension);
  const fs::path again = run / (std::string(r.library) + "-again" + r.extension);
  std::string error;
  auto before = host::LoadDocumentFile(first, &error);
  ASSERT_TRUE(before) << first << ": " << error;
  auto after = host::LoadDocumentFile(again, &error);
  ASSERT_TRUE(after) << again << ": " << error;
  const Drawing a(std::move(*before)), b(std::move(*after));

  const auto links = a.SpecificationLinks();
  EXPECT_EQ(links.empty(), !r.linked);
  for (const std::string& l : links) EXPECT_EQ(l.find("nothing"), std::string::npos) << l;
  EXPECT_EQ(b.SpecificationLinks(), links);
  EXPECT_EQ(b.Counts(), a.Counts());

  if (r.moved) {
    // Neither installation's path is kept: the second one was another, and the first was gone.
    for (const fs::path& file : {first, again}) {
      const std::string text = drafton_examples::FileText(file);
      EXPECT_EQ(text.find("-installation"), std::string::npos) << file;
      EXPECT_EQ(text.find(fs::path(EXAMPLE_RUNS_DIR).parent_path().parent_path().parent_path().string() + "/drafton/"),
                std::string::npos)
          << file;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, ReopenedDrawings,
                         ::testing::Values(Reopened{"boltset", ".hdw", true, true}, Reopened{"dadezuvo", ".hdw", false, true},
                                           Reopened{"manway", ".hdw", true, false}, Reopened{"roda", ".hdw", false, true},
                                           Reopened{"utilnet", ".hdw", false, true}, Reopened{"valvia", ".hdw", false, true},
                                           Reopened{"zavizadu", ".hdw", true, true}, Reopened{"ziru", ".hfr", false, true},
                                           Reopened{"zavizadu-cage", ".hdw", false, true}),
                         [](const auto& info) {
                           std::string name = info.param.library;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A cage of pieces 400, 265 and 265 edited without a change is stored as it was, byte for byte, and keeps
// its pieces (opening the edit lays nothing out anew).
TEST(ReopenedCage, AnUnchangedEditStoresTheCageByteForByte) {
  const fs::path run = fs::path(EXAMPLE_RUNS_DIR) / "reopen.zavizadu-cage";
  std::vector<host::MacroData> cages;
  for (const char* file : {"zavizadu-cage.hdw", "zavizadu-cage-again.hdw"}) {
    std::string error;
    const auto doc = host::LoadDocumentFile(run / file, &error);
    ASSERT_TRUE(doc) << file << ": " << error;
    for (const host::Object& o : doc->objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == 102) cages.push_back(*m);
  }
  ASSERT_EQ(cages.size(), 2u) << "one cage in each drawing";
  EXPECT_EQ(cages[1].params, cages[0].params);
  EXPECT_TRUE(cages[1] == cages[0]);
  ASSERT_TRUE(cages[1].userParams);
  const std::vector<host::UserValue>& values = cages[1].userParams->values;
  ASSERT_GT(values.size(), 55u);
  EXPECT_EQ(std::vector<int>({values[35].integer, values[45].integer, values[55].integer}),
            std::vector<int>({400, 265, 265}));
}

}  // namespace
