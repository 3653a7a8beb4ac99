// Edits of the element commands as the host runs them: an unchanged edit closes without asking for a
// point, on a drawing just made or reopened; a changed one keeps the element's designation and leaves
// no formwork group of the old element behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "zavizadu/base/commands.h"
#include "host/inspect.h"
#include "host/macro_editing.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

// One row per element command; Begin selects a row and the fixture's helpers read it through
// Param. The form title must match the window the command opens, and change holds the text of one
// driver step that is parsed only when the changed edit runs.
struct ElementCase {
  unsigned command;
  const char* form;
  const char* designation;
  const char* change;  // a choice that builds the element anew
};

// The designations are compared byte by byte, so the letters matter: the cage's mark starts with a
// Latin K, and the Cyrillic letter that looks the same would not match.
const ElementCase kElements[] = {
    {kCmdMesh, "Создание арматурной сетки", "С-1", R"({"choose": "#9043/#8024", "item": "200"})"},
    {kCmdCage, "Создание арматурного каркаса", "K-1", R"({"choose": "#8047/#9039", "item": "3"})"},
    {kCmdOpening, "Армирование проёмов в монолитных конструкциях", "СП-1", R"({"type": "#9027/#9038", "text": "1200"})"},
};

class ElementEditTest : public testing::ZavizaduTest {
 protected:
  // The base SetUp runs first because folder_ belongs to it. copy_file without options throws if
  // the target exists, so the folder must not already hold a graphic.lyt. A failed ASSERT in SetUp
  // makes the framework skip the test body, so library_ is not null in the tests.
  void SetUp() override {
    ZavizaduTest::SetUp();
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  // The whole dialogue is loaded before the command runs, since Run returns only after the dialog
  // is over. A Pending count of zero afterwards proves that the command went through every
  // scripted step.
  void Insert() {
    ui::TheDriver().Load(json::array({{{"form", Param().form}}, {{"click", "#9002"}},
                                      {{"request", "cursor"}, {"value", {{"pick", {0, 0}}}}}, {{"click", "#2"}}}));
    library_->Run(Param().command);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  // The same command is run as for an insertion, but inside EditMacro with the element's macro,
  // which is what makes it an edit. Element() is looked up before the edit starts, so it must find
  // the element already placed.
  void Edit(const json& steps) {
    ui::TheDriver().Load(steps);
    host::EditMacro(Element(), [&] { library_->Run(Param().command); });
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  // Returns the first macro that stores the current command's number, or 0 when there is none.
  // This is unambiguous only while the drawing holds one element of the kind, which is why Begin
  // starts a new fragment.
  dt::reference Element() const {
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (const auto* m = std::get_if<host::MacroData>(&o.data); m && m->command == static_cast<int>(Param().command))
        return o.ref.value();
    return 0;
  }
  // The document as its file holds it.
  json Saved(const std::string& name) const {
    // The file stays in folder_ under the given name, and the reopening step relies on that. A
    // failed save is only recorded, but parsing a missing file then throws and ends the test.
    const std::string file = (folder_ / name).string();
    EXPECT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
    return json::parse(std::ifstream(file));
  }
  const ElementCase& Param() const { return *case_; }
  // Each element on a fragment of its own.
  void Begin(const ElementCase& c) {
    // Only the address is kept, so the argument has to outlive the test body; the rows of
    // kElements do.
    case_ = &c;
    NewFragment();
  }
  std::unique_ptr<host::testing::Library> library_;
  const ElementCase* case_ = &kElements[0];
};

TEST_F(ElementEditTest, OkOnAnUnchangedEditClosesWithoutAskingForAPoint) {
  for (const ElementCase& c : kElements) {
    SCOPED_TRACE(c.form);
    Begin(c);
    Insert();
    // The element is first edited as placed, then saved, reopened and edited again, so the second
    // pass sees only what the file preserved.
    for (const bool reopened : {false, true}) {
      if (reopened) {
        const std::string placed = "placed-" + std::to_string(c.command) + ".hdw";
        Saved(placed);
        ASSERT_NE(dt::OpenDocument((folder_ / placed).string(), false), 0);
      }
      ASSERT_NE(Element(), 0);
      // This is a copy, not a reference; a reference would show the drawing after the edit and the
      // comparison below could never fail.
      const auto before = host::inspect::ActiveDocument()->objects;
      // Insert has already asked for a cursor point, so its trace must go before the edit or the
      // check for a request would find that one.
      trace_.clear();
      // The script has neither a cursor step nor a closing click: the command has to end by itself
      // after the one click.
      Edit(json::array({{{"form", Param().form}}, {{"click", "#9002"}}}));
      EXPECT_FALSE(Traced("request cursor")) << (reopened ? "reopened" : "as placed");
      EXPECT_FALSE(host::inspect::LibraryWindowOpen());
      EXPECT_EQ(host::inspect::ActiveDocument()->objects, before);
    }
    // No group made to find the element's views stays behind.
    EXPECT_EQ(Saved("after.hdw")["groups"].size(), 2u) << "the element's own group and its formwork";
  }
}

TEST_F(ElementEditTest, AChangedEditKeepsTheDesignationAndLeavesNoEmptyFormworkGroup) {
  for (const ElementCase& c : kElements) {
    SCOPED_TRACE(c.form);
    Begin(c);
    Insert();
    // The change makes the element differ from its stored record, so unlike the unchanged edit
    // this one asks for a point and the script has to supply it.
    Edit(json::array({{{"form", Param().form}}, json::parse(Param().change), {{"click", "#9002"}},
                      {{"request", "cursor"}, {"value", {{"pick", {0, 0}}}}}, {{"click", "#2"}}}));
    const json saved = Saved("edited.hdw");
    std::vector<long long> owners;
    for (const auto& a : saved["attributes"]) owners.push_back(a["owner"].get<long long>());
    int formworks = 0;
    for (const auto& g : saved["groups"]) {
      EXPECT_FALSE(g["objects"].empty()) << "group " << g["ref"];
      // A group counts as a formwork if it owns at least one attribute, and counts once however
      // many it owns. With owners 5, 5, 9 and groups 5 and 7, the sum is 1.
      formworks += std::count(owners.begin(), owners.end(), g["ref"].get<long long>()) > 0 ? 1 : 0;
    }
    EXPECT_EQ(formworks, 1);
    // The mark stays in the element's record and in its formwork's name.
    const host::MacroData* macro = nullptr;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (o.ref.value() == Element()) macro = std::get_if<host::MacroData>(&o.data);
    ASSERT_TRUE(macro && macro->userParams);
    bool marked = false;
    for (const auto& v : macro->userParams->values) marked = marked || v.text == Param().designation;
    EXPECT_TRUE(marked);
    bool named = false;
    // The tilde is part of the prefix looked for, so "K-1~" does not match a name that begins with
    // "K-10~".
    for (const auto& a : saved["attributes"])
      for (const auto& row : a["rows"])
        named = named || row[0].get<std::string>().rfind(std::string(Param().designation) + "~", 0) == 0;
    EXPECT_TRUE(named);
  }
}

// The designations of the drawing's formworks of every kind, without their identities.
std::multiset<std::string> Designations() {
  // A multiset keeps duplicates, so two elements given the same number would show up. Only the
  // first cell of an attribute's first row is read, and it is cut at the tilde.
  std::multiset<std::string> out;
  for (const auto& a : host::inspect::ActiveDocument()->attributes)
    if (!a.rows.empty() && !a.rows[0].empty() && a.rows[0][0].find('~') != std::string::npos)
      out.insert(a.rows[0][0].substr(0, a.rows[0][0].find('~')));
  return out;
}

// The name attribute whose designation is the given one gets another designation.
void Rename(const std::string& from, const std::string& to) {
  // The inspection interface gives a read-only document, so the cast lets the test alter the name
  // in place. What follows the old designation is kept, so the identity after the tilde survives.
  for (auto& a : const_cast<host::Document*>(host::inspect::ActiveDocument())->attributes)
    if (!a.rows.empty() && !a.rows[0].empty() && a.rows[0][0].rfind(from + "~", 0) == 0)
      a.rows[0][0] = to + a.rows[0][0].substr(from.size());
}

// Here several elements share one drawing, because numbering depends on what is already there; x
// sets them apart.
class DesignationTest : public testing::ZavizaduTest {
 protected:
  void SetUp() override {
    ZavizaduTest::SetUp();
    std::filesystem::copy_file(testing::InstalledRoot() + "/sys/graphic.lyt", folder_ / "graphic.lyt");
    NewFragment();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  void Insert(unsigned command, const char* form, double x) {
    ui::TheDriver().Load(json::array({{{"form", form}}, {{"click", "#9002"}},
                                      {{"request", "cursor"}, {"value", {{"pick", {x, 0}}}}}, {{"click", "#2"}}}));
    library_->Run(command);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(DesignationTest, ANewElementIsNumberedBesideTheDrawingsFormworksOfItsKind) {
  Insert(kCmdMesh, "Создание арматурной сетки", 0);
  Insert(kCmdMesh, "Создание арматурной сетки", 3000);
  EXPECT_EQ(Designations(), (std::multiset<std::string>{"С-1", "С-2"}));

  // A cage named with the Cyrillic look-alike of its prefix counts, in a reopened drawing too.
  Insert(kCmdCage, "Создание арматурного каркаса", 6000);
  Rename("K-1", "К-1");
  // Saving comes after the renaming, so the next cage is numbered from names read back from the
  // file.
  const std::string file = (folder_ / "named.hdw").string();
  ASSERT_TRUE(dt::SaveDocument(dt::ActiveDocument(), file));
  ASSERT_NE(dt::OpenDocument(file, false), 0);
  Insert(kCmdCage, "Создание арматурного каркаса", 9000);
  Insert(kCmdOpening, "Армирование проёмов в монолитных конструкциях", 12000);
  Insert(kCmdOpening, "Армирование проёмов в монолитных конструкциях", 15000);
  EXPECT_EQ(Designations(), (std::multiset<std::string>{"С-1", "С-2", "К-1", "K-2", "СП-1", "СП-2"}));

  // The formwork drawing takes the first number free.
  Insert(kCmdFormwork, "Формирование опалубки", 18000);
  Insert(kCmdFormwork, "Формирование опалубки", 21000);
  // The numbers in use become 1 and 3. The next formwork must fill the gap with 2; counting on
  // from the highest would give 4.
  Rename("Опалубка-2", "Опалубка-3");
  Insert(kCmdFormwork, "Формирование опалубки", 24000);
  const auto names = Designations();
  EXPECT_EQ(names.count("Опалубка-1"), 1u);
  EXPECT_EQ(names.count("Опалубка-2"), 1u);
  EXPECT_EQ(names.count("Опалубка-3"), 1u);
}

}  // namespace
}  // namespace zavizadu
