// Pipelines the host copied: each copy is a pipeline of its own, its group holding the copied
// elements and what 16 placed on it, with the pipeline record under an identity of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "example_runs.h"

namespace drafton_examples {
namespace {

// Reads saved example documents and checks which pipelines they hold. PipeLines starts from the
// attributes under this key, finds the group that owns each one and gathers the macro placements
// among that group's members. The tests assert the number of pipelines first, since they index the
// result afterwards.
constexpr std::int64_t kPipeLineAttr = 140902446828;

struct PipeLine {
  std::int32_t id = 0;
  std::string name;
  std::set<double> heights;  // the y of its elements' placements
  int elements = 0;
};

// A record whose owner matches no group still yields an entry, with no heights and zero elements.
std::vector<PipeLine> PipeLines(const host::Document& doc) {
  std::map<std::int32_t, const host::Object*> objects;
  for (const host::Object& o : doc.objects) objects[o.ref.value()] = &o;
  std::vector<PipeLine> found;
  for (const host::Attribute& a : doc.attributes) {
    if (a.key != kPipeLineAttr) continue;
    PipeLine p;
    p.id = a.keys[1];
    // The name ends at the first zero byte; without one, find gives npos and the whole raw value
    // is taken.
    p.name = a.raw.substr(0, a.raw.find('\0'));
    for (const auto& g : doc.groups) {
      if (g.ref.value() != a.owner.value()) continue;
      for (const host::ObjectRef member : g.objects) {
        // A member that names no object gets a null entry here, hence the null test below.
        const host::Object* o = objects[member.value()];
        if (const auto* m = o ? std::get_if<host::MacroData>(&o->data) : nullptr) {
          // Equal heights merge while the count still rises: two elements at y 100 give {100} and
          // 2.
          p.heights.insert(m->placement.y);
          ++p.elements;
        }
      }
    }
    found.push_back(p);
  }
  return found;
}

// "Трубопровод Т1" as the record keeps it (Windows-1251).
const std::string kT1 = "\xD2\xF0\xF3\xE1\xEE\xEF\xF0\xEE\xE2\xEE\xE4 \xD2\x31";

TEST(ValviaPipeLineCopies, ACopyWhoseOriginalIsDeletedIsListedAndContinuedAsTheOriginal) {
  const auto doc = SavedByName("valvia-16-continue-copy");
  ASSERT_TRUE(doc);
  const auto lines = PipeLines(*doc);
  ASSERT_EQ(lines.size(), 1u) << "the original's group went with its last element";
  EXPECT_EQ(lines[0].name, kT1);
  EXPECT_EQ(lines[0].heights, std::set<double>{100}) << "the copy and the pipe 16 placed on it";
  EXPECT_EQ(lines[0].elements, 2);
}

TEST(ValviaPipeLineCopies, ACopyBesideItsOriginalIsAPipeLineOfItsOwn) {
  const auto doc = SavedByName("valvia-16-continue-copy-beside");
  ASSERT_TRUE(doc);
  const auto lines = PipeLines(*doc);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].id, lines[1].id);
  // Being a set, this ignores the order of the records; two pipelines at equal heights would merge
  // and fail the comparison.
  std::set<std::set<double>> heights;
  for (const PipeLine& p : lines) {
    EXPECT_EQ(p.name, kT1) << "the copy keeps the name the user gave";
    EXPECT_EQ(p.elements, 2) << "each continued by one pipe";
    heights.insert(p.heights);
  }
  EXPECT_EQ(heights, (std::set<std::set<double>>{{100}, {200}})) << "each group holds its own elements only";
}

TEST(ValviaPipeLineCopies, ACopyDeletedAgainTakesItsPipeLineAlong) {
  const auto doc = SavedByName("valvia-15-pipeline-copy-delete");
  ASSERT_TRUE(doc);
  const auto lines = PipeLines(*doc);
  ASSERT_EQ(lines.size(), 1u) << "the copied bend's pipeline went with the bend";
  EXPECT_EQ(lines[0].elements, 3);
  // Counted on the document itself, as PipeLines would not show a group without a record.
  EXPECT_EQ(doc->groups.size(), 1u) << "no empty group is left";
}

}  // namespace
}  // namespace drafton_examples
