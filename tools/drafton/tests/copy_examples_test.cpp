/*
 * Checks saved example drawings for what a copy must keep and what it must own: its view, its
 * offset from the source, and its own specification objects. Each test loads one saved document by
 * name and pairs copies with sources purely by their place in the document's object list, so the
 * order of objects is part of what is tested. Size assertions come before the indexing that relies
 * on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "example_runs.h"

// The host's copy tool as the examples use it: copies keep their sources' views, and a copied element
// takes its own specification objects, which stay with it through an edit.

namespace {

using drafton_examples::SavedByName;

// Holds bare pointers into the document it was read from, so that document must stay alive and
// unchanged while these lists are used.
struct PlacedElements {
  std::vector<const host::Object*> elements;        // the libraries' top-level macros
  std::vector<const host::Object*> specifications;  // every specification object
};

PlacedElements ElementsAndSpecifications(const host::Document& doc) {
  PlacedElements placed;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    // A macro owned by another object is a part, and one with an empty library name is not a
    // library's; counting either would shift the indices the tests use.
    if (m && !o.owner && !m->library.empty()) placed.elements.push_back(&o);
    if (std::holds_alternative<host::SpcObjectData>(o.data)) placed.specifications.push_back(&o);
  }
  return placed;
}

TEST(CopyExamples, EverySegmentCopiedStaysInItsOwnView) {
  for (const std::string name : {"rizizi-7-copy-view", "sheetgrid-copy-view"}) {
    SCOPED_TRACE(name);
    const auto doc = SavedByName(name);
    if (!doc) continue;
    std::vector<const host::Object*> segments;
    for (const host::Object& o : doc->objects)
      if (!o.owner && std::holds_alternative<host::SegmentData>(o.data)) segments.push_back(&o);
    // The copies come after every original, in the order of their sources.
    ASSERT_FALSE(segments.empty());
    // Pairing by halves needs an even count: with 4 segments n is 2, so segment 0 is matched with
    // 2 and segment 1 with 3.
    ASSERT_EQ(segments.size() % 2, 0u);
    const std::size_t n = segments.size() / 2;
    std::set<host::ViewRef> views;
    for (std::size_t i = 0; i < n; ++i) {
      const host::Object& original = *segments[i];
      const host::Object& copy = *segments[n + i];
      const auto& a = std::get<host::SegmentData>(original.data);
      const auto& b = std::get<host::SegmentData>(copy.data);
      EXPECT_NEAR(b.a.x - a.a.x, 10, 1e-9) << i;
      EXPECT_NEAR(b.a.y - a.a.y, 5, 1e-9) << i;
      EXPECT_EQ(copy.view, original.view) << i;
      views.insert(original.view);
    }
    // Were all originals in one view, the view comparison above would also pass for copies that
    // simply landed in that view.
    EXPECT_GT(views.size(), 1u) << "the originals lie in more than the current view";
  }
}

TEST(CopyExamples, ACopiedValveHasItsOwnSpecificationObjectAlsoAfterAnEdit) {
  const auto doc = SavedByName("valvia-6-copy-edit");
  ASSERT_TRUE(doc);
  const PlacedElements placed = ElementsAndSpecifications(*doc);
  const auto& elements = placed.elements;
  const auto& specifications = placed.specifications;
  ASSERT_EQ(elements.size(), 3u) << "the pipe, the valve and its copy";
  ASSERT_EQ(specifications.size(), 3u) << "one each: the copy's edit found its own";
  const host::Object& valve = *elements[1];
  const host::Object& copy = *elements[2];
  EXPECT_NEAR(std::get<host::MacroData>(copy.data).placement.x - std::get<host::MacroData>(valve.data).placement.x,
              150, 1e-9);
  // Matches only an object whose geometry is exactly this one element, and returns null when there
  // is none. The search runs on after a match so that a second one is reported. The check inside
  // is an EXPECT because ASSERT cannot be used in a lambda that returns a value.
  const auto naming = [&](const host::Object& element) -> const host::SpcObjectData* {
    const host::SpcObjectData* found = nullptr;
    for (const host::Object* s : specifications) {
      const auto& spc = std::get<host::SpcObjectData>(s->data);
      if (spc.geometry == std::vector<host::ObjectRef>{element.ref}) {
        EXPECT_EQ(found, nullptr) << "one object names the element";
        found = &spc;
      }
    }
    return found;
  };
  const host::SpcObjectData* ofValve = naming(valve);
  const host::SpcObjectData* ofCopy = naming(copy);
  ASSERT_NE(ofValve, nullptr);
  ASSERT_NE(ofCopy, nullptr);
  EXPECT_EQ(ofCopy->columns, ofValve->columns);
  EXPECT_EQ(ofCopy->position, ofValve->position) << "the same item";
  EXPECT_EQ(ofValve->leaders.size(), 1u);
  EXPECT_TRUE(ofCopy->leaders.empty()) << "the valve's leader stays the valve's";
}

// The valve copied and its copy edited, then the valve deleted with the host's delete: the copy keeps
// its own specification object with the valve's position, and the valve's went with it.
TEST(CopyExamples, ADeletedValveTakesItsSpecificationObjectAndLeavesItsCopys) {
  const auto doc = SavedByName("valvia-6-copy-delete");
  ASSERT_TRUE(doc);
  const PlacedElements placed = ElementsAndSpecifications(*doc);
  const auto& elements = placed.elements;
  const auto& specifications = placed.specifications;
  ASSERT_EQ(elements.size(), 2u) << "the pipe and the copy";
  ASSERT_EQ(specifications.size(), 2u) << "the pipe's and the copy's";
  // Specification objects are taken in document order, the pipe's first; the geometry checks below
  // confirm that each belongs to the element at the same index.
  const auto& pipe = std::get<host::SpcObjectData>(specifications[0]->data);
  const auto& copy = std::get<host::SpcObjectData>(specifications[1]->data);
  EXPECT_EQ(pipe.geometry, std::vector<host::ObjectRef>{elements[0]->ref});
  EXPECT_EQ(copy.geometry, std::vector<host::ObjectRef>{elements[1]->ref});
  EXPECT_EQ(copy.position, 2) << "the valve's item, its number kept";
}

}  // namespace
