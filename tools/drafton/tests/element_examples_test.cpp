/*
 * Goes through the examples that were run, picks those whose name carries an element command
 * number, and looks in each saved document for a macro of the type a fixed table gives for that
 * name. The table and the set of examples are checked against each other both ways, so adding,
 * renaming or removing an element example means changing the table too. A separate test looks
 * inside one edited diffuser, at the circles it directly owns.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "vediruvavor/dbfiles/element_types.h"
#include "example_runs.h"

// Each ventilation element example leaves the element it is named after in its saved document: a
// refused pick or a broken placement fails here even when the run itself passes.

namespace {

namespace types = vent::types;

// Every example of an element command (1-30), by name.
const std::map<std::string, int>& ElementOfExample() {
  // Built once, on the first call, and returned by reference, so iterators from separate calls
  // belong to the same map and can be compared. Several examples may share a type, but each name
  // has one row.
  static const std::map<std::string, int> map{
      {"vediruvavor-1-duct-by-points", types::kRectDuct},
      {"vediruvavor-1-rect-duct", types::kRectDuct},
      {"vediruvavor-1-rect-duct-edit-ok", types::kRectDuct},
      {"vediruvavor-2-rect-bend", types::kRectBend90},
      {"vediruvavor-3-rect-tee", types::kRectTee},
      {"vediruvavor-3-tee-mirror-edit", types::kRectTee},
      {"vediruvavor-3-tee-mirror-move", types::kRectTee},
      {"vediruvavor-4-rect-transition", types::kRectTransition},
      {"vediruvavor-5-rect-round-transition", types::kCirRectTransition},
      {"vediruvavor-6-round-duct", types::kRoundDuct},
      {"vediruvavor-7-round-bend", types::kRoundBend90},
      {"vediruvavor-8-round-tee", types::kRoundTee},
      {"vediruvavor-9-round-transition", types::kCirCirTransition},
      {"vediruvavor-10-diffuser", types::kDiffuser},
      {"vediruvavor-10-diffuser-on-chamber-edit", types::kDiffuser},
      {"vediruvavor-11-rect-damper", types::kRectDamper},
      {"vediruvavor-12-round-damper", types::kRoundDamper},
      {"vediruvavor-13-rect-bend45", types::kRectBend45},
      {"vediruvavor-14-round-bend45", types::kRoundBend45},
      {"vediruvavor-15-radial-fan", types::kRadialFan},
      {"vediruvavor-15-radial-fan-section", types::kRadialFan},
      {"vediruvavor-15-radial-fan-edit-size", types::kRadialFan},
      {"vediruvavor-15-radial-fan-host-steps", types::kRadialFan},
      {"vediruvavor-15-radial-fan-host-mirror-scale", types::kRadialFan},
      {"vediruvavor-15-radial-fan-section-four-views", types::kRadialFan},
      {"vediruvavor-16-rect-insert", types::kFlexRect},
      {"vediruvavor-17-round-insert", types::kFlexRound},
      {"vediruvavor-18-cut-in", types::kRectCutIn},
      {"vediruvavor-18-cut-in-move", types::kRectCutIn},
      {"vediruvavor-19-round-cut-in", types::kRoundCutIn},
      {"vediruvavor-20-s-bend", types::kSBend},
      {"vediruvavor-21-grille", types::kGrille},
      {"vediruvavor-22-chamber", types::kChamber},
      {"vediruvavor-23-axial-fan", types::kAxialFan},
      {"vediruvavor-23-axial-fan-section", types::kAxialFan},
      {"vediruvavor-23-axial-fan-edit-size", types::kAxialFan},
      {"vediruvavor-23-axial-fan-edit-size-one-insert", types::kAxialFan},
      {"vediruvavor-24-roof-fan", types::kRoofFan},
      {"vediruvavor-24-roof-fan-section", types::kRoofFan},
      {"vediruvavor-25-duct-fan", types::kDuctFan},
      {"vediruvavor-25-duct-fan-section", types::kDuctFan},
      {"vediruvavor-26-duct-fan-round", types::kRoundDuctFan},
      {"vediruvavor-26-duct-fan-round-section", types::kRoundDuctFan},
      {"vediruvavor-27-fire-damper", types::kRectFireDamper},
      {"vediruvavor-27-fire-damper-break-section", types::kRectFireDamper},
      {"vediruvavor-28-fire-damper-round", types::kRoundFireDamper},
      {"vediruvavor-29-silencer", types::kRectSilencer},
      {"vediruvavor-30-silencer-round", types::kRoundSilencer},
  };
  return map;
}

bool IsElementExample(const std::string& name) {
  // The whole name must match, with a hyphen after the digits: "vediruvavor-10-diffuser" yields 10
  // and is accepted, while "vediruvavor-103-system-duct" yields 103 and is turned down by the
  // range below.
  static const std::regex element(R"(vediruvavor-([0-9]+)-.*)");
  std::smatch m;
  if (!std::regex_match(name, m, element)) return false;
  // The group matched digits only, so the conversion always has a number to read.
  const int command = std::stoi(m[1]);
  return command >= 1 && command <= 30;
}

// Counts macros at any depth and from any library, since only the command number is compared, not
// the owner or the library name.
int MacrosOfType(const host::Document& doc, int type) {
  int n = 0;
  for (const host::Object& o : doc.objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == type) ++n;
  return n;
}

// Problems with one example are recorded without ending the test, so a single run reports all of
// them.
TEST(ElementExamples, EachLeavesItsElement) {
  int checked = 0;
  for (const drafton_examples::Example& e : drafton_examples::Examples()) {
    if (!IsElementExample(e.name)) continue;
    const auto it = ElementOfExample().find(e.name);
    // Without this check a new element example would go untested unnoticed. The lookup must not
    // fall through, as the iterator is dereferenced below.
    if (it == ElementOfExample().end()) {
      ADD_FAILURE() << e.name << ": an element example the table does not name";
      continue;
    }
    std::string error;
    const std::optional<host::Document> doc = drafton_examples::SavedDocument(e, &error);
    if (!doc) {
      ADD_FAILURE() << e.name << ": " << error;
      continue;
    }
    // Several macros of the type are fine; only none at all fails. The example is counted as
    // checked either way, because it was found and could be read.
    EXPECT_GT(MacrosOfType(*doc, it->second), 0) << e.name << " saved no element of type " << it->second;
    ++checked;
  }
  // Catches the opposite mismatch, a row with no example behind it. An example renamed within
  // commands 1-30 shows up twice: once above as a name the table lacks, and here as a count one
  // short. A document that could not be loaded also lowers the count.
  EXPECT_EQ(checked, static_cast<int>(ElementOfExample().size())) << "examples of the table that no longer exist";
}

// A diffuser placed on its chamber and edited with OK in the same run: its neck stays hidden in the
// chamber, so its drawing holds one circle, the face, as placed (the neck's circle came back once
// the edit read the diffuser as a plain one).
TEST(ElementExamples, ADiffuserOnItsChamberEditedWithOkKeepsItsNeckHidden) {
  const auto doc = drafton_examples::SavedByName("vediruvavor-10-diffuser-on-chamber-edit");
  ASSERT_TRUE(doc);
  // Exactly one of each is required, so the search below can settle on only one diffuser.
  ASSERT_EQ(MacrosOfType(*doc, types::kChamber), 1);
  ASSERT_EQ(MacrosOfType(*doc, types::kDiffuser), 1);
  host::ObjectRef diffuser;
  for (const host::Object& o : doc->objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == types::kDiffuser) diffuser = o.ref;
  std::vector<double> circles;
  // Only circles owned directly by the diffuser count; those of the chamber or of other objects
  // are left out.
  for (const host::Object& o : doc->objects)
    if (const auto* c = std::get_if<host::CircleData>(&o.data); c && o.owner == diffuser) circles.push_back(c->r);
  ASSERT_EQ(circles.size(), 1u) << "the neck's circle is drawn";
  // The record holds a radius, so a face 500 across is stored as 500 / 2 = 250. The size assertion
  // above must come first, as it guards this index.
  EXPECT_DOUBLE_EQ(circles[0], 250) << "the face of 500";
}

}  // namespace
