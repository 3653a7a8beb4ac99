// Elements with two specification objects edited through drafton's session runs: an OK with nothing
// changed leaves both objects as they were (in the session that placed them and in a reopened
// drawing), a changed element updates each in its own section, and clearing "Cоздать объект
// спецификации" removes both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace ziru::spc_objects_edit_runs {
namespace {

using nlohmann::json;

// Runs scripted sessions on elements that carry two specification objects and compares the
// drawings they save. The first run places an element and edits it twice, saving after each stage;
// two further runs open the drawing saved right after placement, so they depend on the first one.
// Saved drawings are read back as JSON and reduced to the top-level macros and the bill data. The
// table of elements supplies the command, the dialog and the steps that differ from one element to
// the next.
struct Element {
  int command;
  const char* form;
  json withTwo;   // the steps that give it its second object
  json change;    // a change of its own in the edit
  // How many specification objects remain after the change, and so also how many leader dialogs
  // the script has to cancel: 2 if both stay, 1 if the change unticks the box behind the second.
  int changedCount;
};

// GoogleTest finds this by argument-dependent lookup and prints the command number for a failing
// parameter instead of raw bytes.
void PrintTo(const Element& e, std::ostream* os) { *os << e.command; }

// withTwo is an array of steps, empty where the element has two objects from the start, while
// change is a single step object. The extra pair of braces in the last two rows makes that
// difference.
const std::vector<Element>& Elements() {
  static const std::vector<Element> elements = {
      {28, "TOpr3283Dlg", json::array(), {{"choose", "radCombo"}, {"index", 1}}, 2},
      {29, "TOpr3283_428Dlg", json::array(), {{"choose", "radCombo"}, {"index", 1}}, 2},
      {42, "TOpr26_2091Dlg", json::array(), {{"choose", "TypeCombo"}, {"index", 1}}, 2},
      {30, "TTenon3283Dlg", {{{"check", "SheetCheck"}}}, {{"check", "SheetCheck"}, {"value", false}}, 1},
      {32, "TL26296Dlg", {{{"check", "LCheck"}}}, {{"check", "LCheck"}, {"value", false}}, 1},
  };
  return elements;
}

// Two steps for each expected dialog, so a count of 2 gives four. The count must equal the number
// of objects, or the later steps no longer line up with the dialogs.
json NoLeaders(int count) {
  json steps = json::array();
  for (int i = 0; i < count; ++i) {
    steps.push_back({{"form", "TPosLeaderDlg"}});
    steps.push_back({{"click", "pCancelButton"}});
  }
  return steps;
}

// Adds the steps one by one; pushing the array itself would nest it as a single step. An empty
// array adds nothing.
void Append(json& steps, const json& more) {
  for (const json& s : more) steps.push_back(s);
}

// What the bill shows of a specification object, and the objects it names.
struct Bill {
  int section = 0;
  double attrType = 0;
  std::string mass;
  std::string columns;
  std::vector<long> geometry;
  // geometry is left out, since references may differ between two drawings; ExpectOwnObjects
  // checks them against the macro of the same drawing.
  bool operator==(const Bill& o) const {
    return section == o.section && attrType == o.attrType && mass == o.mass && columns == o.columns;
  }
};

struct Saved {
  std::vector<long> macros;  // the top-level macros
  std::vector<Bill> bills;
};

Saved Read(const std::filesystem::path& drawing) {
  Saved out;
  const json doc = json::parse(libkit::testing::ReadBytes(drawing));
  for (const json& o : doc["objects"]) {
    // A missing owner counts as 0, meaning top level.
    if (o["kind"] == "macro" && o.value("owner", 0L) == 0) out.macros.push_back(o["ref"]);
    if (o["kind"] != "specification") continue;
    const json& d = o["data"];
    // section, attrType and mass fall back to defaults, but columns has to be present. Its dumped
    // text makes any change in a column show up in the comparison.
    Bill b{d.value("section", 0), d.value("attrType", 0.0), d.value("mass", std::string()), d["columns"].dump(), {}};
    for (const json& g : d["geometry"]) b.geometry.push_back(g);
    out.bills.push_back(std::move(b));
  }
  return out;
}

// Each object names the one element, and no two share a section and an attribute type.
void ExpectOwnObjects(const Saved& saved, std::size_t count) {
  // Has to come first, because macros[0] is used below.
  ASSERT_EQ(saved.macros.size(), 1u);
  ASSERT_EQ(saved.bills.size(), count);
  std::set<std::pair<int, double>> kinds;
  for (const Bill& b : saved.bills) {
    EXPECT_EQ(b.geometry, std::vector<long>{saved.macros[0]});
    kinds.insert({b.section, b.attrType});
  }
  // The set merges equal pairs: two objects with the same section and attribute type would leave
  // one entry where 2 are expected.
  EXPECT_EQ(kinds.size(), count) << "two objects of one kind";
}

class SpcObjectsEditRuns : public libkit::testing::DamagedInputTest, public ::testing::WithParamInterface<Element> {
 protected:
  SpcObjectsEditRuns() : DamagedInputTest("ziru-spc-edit") {}
  // The ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // before reading a drawing that was not written.
  void Run(const char* name, const json& script) {
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << run.error;
  }
  json Script(json document, json commands, json input, const char* save) const {
    return {{"document", std::move(document)}, {"library", "Ziru"},     {"commands", std::move(commands)},
            {"input", std::move(input)},       {"save", save}};
  }
};

TEST_P(SpcObjectsEditRuns, EachObjectKeepsItsOwnBillThroughAnEdit) {
  const Element& e = GetParam();
  json input = {{{"form", e.form}}, {{"check", "spcCheck"}}};
  Append(input, e.withTwo);
  input.push_back({{"click", "pButtonOk"}});
  input.push_back({{"request", "placement"}, {"value", {{"pick", {100, 100}}, {"angle", 0}}}});
  Append(input, NoLeaders(2));
  input.push_back({{"request", "placement"}, {"cancel", true}});
  // The same session: an unchanged OK, then a change of the element's own.
  input.push_back({{"form", e.form}});
  input.push_back({{"click", "pButtonOk"}});
  Append(input, NoLeaders(2));
  input.push_back({{"form", e.form}});
  input.push_back(e.change);
  input.push_back({{"click", "pButtonOk"}});
  Append(input, NoLeaders(e.changedCount));
  // The input is one stream for the placement and both edits. The saves between the commands
  // capture each stage, and the final save holds the result of the second edit.
  ASSERT_NO_FATAL_FAILURE(Run("place.json", Script({{"new", "fragment"}},
                                                   {e.command, {{"save", "placed.hfr"}}, {{"edit", 1}},
                                                    {{"save", "unchanged.hfr"}}, {{"edit", 1}}},
                                                   input, "changed.hfr")));
  const Saved placed = Read(Out() / "placed.hfr");
  ExpectOwnObjects(placed, 2);
  {
    SCOPED_TRACE("unchanged");
    const Saved unchanged = Read(Out() / "unchanged.hfr");
    ExpectOwnObjects(unchanged, 2);
    // Vector comparison, so the objects must also keep their order.
    EXPECT_EQ(unchanged.bills, placed.bills);
  }
  {
    SCOPED_TRACE("changed");
    ExpectOwnObjects(Read(Out() / "changed.hfr"), static_cast<std::size_t>(e.changedCount));
  }
  {
    SCOPED_TRACE("reopened, unchanged");
    json edit = {{{"form", e.form}}, {{"click", "pButtonOk"}}};
    Append(edit, NoLeaders(2));
    // An edit in a fresh session: the steps hold no placement request, so the element is rebuilt
    // without asking for one.
    ASSERT_NO_FATAL_FAILURE(Run("reopen.json", Script({{"open", "placed.hfr"}}, {{{"edit", 1}}}, edit, "reopened.hfr")));
    const Saved reopened = Read(Out() / "reopened.hfr");
    ExpectOwnObjects(reopened, 2);
    EXPECT_EQ(reopened.bills, placed.bills);
  }
  {
    SCOPED_TRACE("the box cleared");
    // With the box cleared no leader steps follow OK, while the macro itself has to survive.
    const json edit = {{{"form", e.form}}, {{"check", "spcCheck"}, {"value", false}}, {{"click", "pButtonOk"}}};
    ASSERT_NO_FATAL_FAILURE(Run("clear.json", Script({{"open", "placed.hfr"}}, {{{"edit", 1}}}, edit, "cleared.hfr")));
    const Saved cleared = Read(Out() / "cleared.hfr");
    EXPECT_EQ(cleared.macros.size(), 1u);
    EXPECT_TRUE(cleared.bills.empty()) << cleared.bills.size() << " left";
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, SpcObjectsEditRuns, ::testing::ValuesIn(Elements()),
                         [](const ::testing::TestParamInfo<Element>& info) {
                           // Test names must be unique, which holds as the commands in the table
                           // differ; the first case ends in "/28".
                           return std::to_string(info.param.command);
                         });

}  // namespace
}  // namespace ziru::spc_objects_edit_runs
