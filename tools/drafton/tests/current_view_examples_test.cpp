#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "drafton_run.h"
#include "example_runs.h"
#include "host/model/document.h"

// A sheet of two views, the main one at 1:1 and "Вид 2" at 1:2 at (250, 150): the user makes a view
// current with the session's step and runs a command there; what the command adds goes into that view,
// where the user picked it on the sheet.

// Named, since the unity build puts this file beside other example tests.
namespace current_view_examples {
namespace {

const host::View* ViewOf(const host::Document& doc, const host::Object& o) {
  for (const host::View& v : doc.views)
    if (v.ref == o.view) return &v;
  return nullptr;
}

// The document's top-level library macros, in the order made.
std::vector<const host::Object*> Macros(const host::Document& doc) {
  std::vector<const host::Object*> macros;
  for (const auto& o : doc.objects)
    if (!o.owner && std::holds_alternative<host::MacroData>(o.data)) macros.push_back(&o);
  return macros;
}

TEST(CurrentViewExamples, ACommandRunInTheViewMadeCurrentPlacesItsSymbolThere) {
  // A slope mark picked at (100, 200) with "Вид 2" current, another at (165, 115) in the main view.
  const auto doc = drafton_examples::SavedByName("symdoc-17-slope-current-view");
  ASSERT_TRUE(doc);
  const auto macros = Macros(*doc);
  ASSERT_EQ(macros.size(), 2u);
  struct Want {
    const char* view;
    host::Pt placement;
  };
  const Want wants[] = {{"Вид 2", {100, 200}}, {"Системный вид", {165, 115}}};
  for (std::size_t i = 0; i < 2; ++i) {
    const host::View* view = ViewOf(*doc, *macros[i]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, wants[i].view) << "macro " << i + 1;
    const auto& macro = std::get<host::MacroData>(macros[i]->data);
    EXPECT_NEAR(macro.placement.x, wants[i].placement.x, 1e-9) << "macro " << i + 1;
    EXPECT_NEAR(macro.placement.y, wants[i].placement.y, 1e-9) << "macro " << i + 1;
    for (const auto& part : doc->objects)
      if (part.owner == macros[i]->ref) EXPECT_EQ(part.view, macros[i]->view) << "a part of macro " << i + 1;
  }
  EXPECT_EQ(doc->currentView, doc->views.back().ref) << "\"Вид 2\" made current again, by its number";
}

// The segments of a view (by name) by their ends, in the order saved.
std::vector<std::pair<host::Pt, host::Pt>> SegmentsOf(const host::Document& doc, const std::string& view) {
  std::vector<std::pair<host::Pt, host::Pt>> out;
  for (const auto& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s && !o.owner && ViewOf(doc, o) && ViewOf(doc, o)->name == view) out.emplace_back(s->a, s->b);
  }
  return out;
}

TEST(CurrentViewExamples, ABreakLineInTheDetailCutsTheDetailAndLeavesTheMainViewWhole) {
  // Both views hold the lines (60, 200)-(200, 200) and (60, 100)-(200, 120) at their own numbers; the
  // break line picked over (100..160, 230) of "Вид 2" with its area down to y = 180 there.
  const auto doc = drafton_examples::SavedByName("symdoc-11-breakline-other-view");
  ASSERT_TRUE(doc);
  using Segments = std::vector<std::pair<host::Pt, host::Pt>>;
  const Segments whole = {{{60, 200}, {200, 200}}, {{60, 100}, {200, 120}}};
  EXPECT_EQ(SegmentsOf(*doc, "Системный вид"), whole);
  Segments detail = SegmentsOf(*doc, "Вид 2");
  ASSERT_EQ(detail.size(), 3u);
  EXPECT_EQ(detail[1], whole[1]) << "the slanted line lies below the area";
  std::vector<double> ends;
  for (const auto& [a, b] : {detail[0], detail[2]}) {
    EXPECT_EQ(a.y, 200);
    EXPECT_EQ(b.y, 200);
    ends.push_back(a.x), ends.push_back(b.x);
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<double>{60, 99, 161, 200})) << "cut 1 mm beyond the break line's ends";
  const auto macros = Macros(*doc);
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(ViewOf(*doc, *macros[0])->name, "Вид 2");
}

// What a saved drawing holds outside its system view, by view name, kind and record, in no order.
std::multiset<std::string> OutsideTheSystemView(const std::filesystem::path& drawing) {
  std::multiset<std::string> out;
  const nlohmann::json doc = nlohmann::json::parse(drafton_examples::FileText(drawing));
  std::map<int, std::string> names;
  for (const auto& v : doc.at("views"))
    if (v.at("number") != 0) names[v.at("ref").get<int>()] = v.at("name").get<std::string>();
  for (const auto& o : doc.at("objects")) {
    const auto name = names.find(o.at("view").get<int>());
    if (name != names.end()) out.insert(name->second + " " + o.at("kind").dump() + " " + o.at("data").dump());
  }
  return out;
}

TEST(CurrentViewExamples, ADuctPickedWhereItStandsInTheMainViewIsDevelopedAsWithTheMainViewCurrent) {
  // The duct of the main view picked at (110, 150) of the sheet with "Вид 2" (1:2 at (250, 150))
  // current, at (-280, 0) of it: the development's views as when picked with the main view current.
  drafton_examples::DraftonRun run("current-view");
  ASSERT_TRUE(run.Run("vediruvavor-113-other-view.json"));
  std::multiset<std::string> developed;
  for (const std::string& o : OutsideTheSystemView(run.Out("developed.hdw")))
    if (!o.starts_with("Вид 2 ")) developed.insert(o);
  std::filesystem::path saved;
  for (const auto& e : drafton_examples::Examples())
    if (e.name == "vediruvavor-113-development") saved = e.document;
  ASSERT_TRUE(std::filesystem::exists(saved)) << "the example vediruvavor-113-development ran";
  const auto control = OutsideTheSystemView(saved);
  ASSERT_FALSE(control.empty());
  EXPECT_EQ(developed, control);
}

}  // namespace
}  // namespace current_view_examples
