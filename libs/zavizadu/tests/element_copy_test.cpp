// The host's copy of the library's elements, through drafton's session runs: a copied formwork, mesh,
// cage or opening is an element of its own. Edited, the copy's views change together and the
// original's stay; the original edited, the copy's stay; the copy keeps the original's designation
// under an identity of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libkit/testing/damaged_inputs.h"

namespace zavizadu {
namespace element_copy {

namespace fs = std::filesystem;
using nlohmann::json;

// The name attribute types of the four kinds of formwork.
constexpr double kNameTypes[] = {129353942438.0, 170560895940.0, 215104305446.0, 216944841134.0};

struct Box {
  double x1 = 1e18, y1 = 1e18, x2 = -1e18, y2 = -1e18;
  void Add(const json& p) {
    const double x = p[0], y = p[1];
    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  }
  double Width() const { return x2 - x1; }
};

// A saved drawing's top-level element macros by their boxes, its groups and its formworks' names.
struct Saved {
  json doc;
  explicit Saved(const fs::path& file) : doc(json::parse(libkit::testing::ReadBytes(file))) {}
  std::vector<json> List(const char* key) const {
    return doc.contains(key) && doc[key].is_array() ? doc[key].get<std::vector<json>>() : std::vector<json>{};
  }
  // The box of each top-level macro, from the points its parts name.
  std::map<int, Box> MacroBoxes() const {
    std::map<int, int> owner;
    std::map<int, std::string> kind;
    for (const json& o : List("objects")) owner[o["ref"]] = o.value("owner", 0), kind[o["ref"]] = o["kind"];
    const auto top = [&](int r) {
      while (owner.count(r) && owner[r] != 0 && owner.count(owner[r])) r = owner[r];
      return r;
    };
    std::map<int, Box> boxes;
    for (const json& o : List("objects")) {
      const int t = top(o["ref"]);
      if (kind[t] != "macro" || !o.contains("data")) continue;
      const json& d = o["data"];
      for (const char* k : {"a", "b", "p", "p1", "p2"})
        if (d.contains(k) && d[k].is_array() && d[k].size() == 2 && d[k][0].is_number()) boxes[t].Add(d[k]);
      if (d.contains("points"))
        for (const json& p : d["points"])
          if (p.is_array() && p.size() == 2) boxes[t].Add(p);
    }
    return boxes;
  }
  // The widths of the macros lying above the line y (the copies) or below it (the originals).
  std::vector<double> Widths(bool above, double y = 5000) const {
    std::vector<double> out;
    for (const auto& [ref, box] : MacroBoxes())
      if ((box.y1 >= y) == above) out.push_back(std::round(box.Width()));
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<std::string> FormworkNames() const {
    std::vector<std::string> out;
    for (const json& a : List("attributes"))
      if (std::find(std::begin(kNameTypes), std::end(kNameTypes), a["key"].get<double>()) != std::end(kNameTypes))
        out.push_back(a["rows"][0][0]);
    std::sort(out.begin(), out.end());
    return out;
  }
  // The bill's bar rows "length x count" of the specification objects.
  std::vector<std::string> Bill() const {
    std::vector<std::string> out;
    for (const json& o : List("objects")) {
      if (o["kind"] != "specification") continue;
      std::string row;
      for (const json& c : o["data"]["columns"])
        for (const json& item : c["items"]) row += item["text"].get<std::string>() + "|";
      out.push_back(row);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

std::string Designation(const std::string& name) { return name.substr(0, name.find('~')); }

class ElementCopy : public libkit::testing::DamagedInputTest {
 protected:
  ElementCopy() : DamagedInputTest("zavizadu-element-copy") {}
  void Run(const char* name, const json& document, const json& commands, const json& input, const char* save) {
    const json script = {{"document", document}, {"library", "Zavizadu"}, {"commands", commands},
                         {"input", input}, {"save", save}};
    const auto run = libkit::testing::RunScriptJson(Out() / name, script, Out());
    ASSERT_TRUE(run.ok) << name << ": " << run.error;
  }
};

json Cursor(double x, double y) { return {{"request", "cursor"}, {"value", {{"pick", {x, y}}}}}; }

// A formwork of 3000 by 1500 by 400: its top view at (0, 0), front at (0, 3000), side at (4000, 3000).
json ThreeViewFormwork() {
  return json::array({{{"form", "Формирование опалубки"}},
                      {{"type", "#8043/#9038"}, {"text", "3000"}},
                      {{"type", "#8043/#8003"}, {"text", "1500"}},
                      {{"type", "#8043/#8005"}, {"text", "400"}},
                      {{"click", "#9002"}}, Cursor(0, 0),
                      {{"click", "#8037/#8036"}}, {{"click", "#9002"}}, Cursor(0, 3000),
                      {{"click", "#8037/#8041"}}, {{"click", "#9002"}}, Cursor(4000, 3000),
                      {{"click", "#2"}}});
}

// The formwork edit to a length of 2000: the dialog ends once every view of the formwork is drawn
// again, and stays open (closed then) when the formwork has the edited view alone.
json EditFormworkLength(bool closeAfter) {
  json steps = json::array({{{"form", "Формирование опалубки"}},
                            {{"type", "#8043/#9038"}, {"text", "2000"}},
                            {{"click", "#9002"}}, Cursor(0, 0)});
  if (closeAfter) steps.push_back({{"click", "#2"}});
  return steps;
}

json Concat(json a, const json& b) {
  for (const json& step : b) a.push_back(step);
  return a;
}

// The formwork's views copied (the top view alone, or all three) and the copy edited: the copy's views
// take the new length together, the original's keep theirs; then the original edited: the copy keeps
// its own.
TEST_F(ElementCopy, ACopiedFormworkEditsAsAFormworkOfItsOwn) {
  Run("formwork.json", {{"new", "fragment"}}, {103}, ThreeViewFormwork(), "fw3.hdw");
  struct Case {
    const char* what;
    json select;
    std::vector<double> copiedBefore, copiedAfter;
  };
  for (const Case& c : {Case{"the top view alone", {1}, {3000}, {2000}},
                        Case{"all three views", {1, 2, 3}, {1500, 3000, 3000}, {1500, 2000, 2000}}}) {
    SCOPED_TRACE(c.what);
    Run("copy.json", {{"open", "fw3.hdw"}},
        json::array({{{"select", c.select}}, {{"copy", {0, 6000}}}, {{"save", "copied.hdw"}}, {{"edit", 4}},
                     {{"save", "copy-edited.hdw"}}, {{"edit", 1}}}),
        Concat(EditFormworkLength(c.select.size() == 1), EditFormworkLength(false)), "both-edited.hdw");
    const Saved copied(Out() / "copied.hdw"), copyEdited(Out() / "copy-edited.hdw"), bothEdited(Out() / "both-edited.hdw");
    const std::vector<double> originals = {1500, 3000, 3000}, edited = {1500, 2000, 2000};
    EXPECT_EQ(copied.Widths(false), originals);
    EXPECT_EQ(copied.Widths(true), c.copiedBefore);
    EXPECT_EQ(copyEdited.Widths(true), c.copiedAfter);
    EXPECT_EQ(copyEdited.Widths(false), originals);
    EXPECT_EQ(bothEdited.Widths(true), c.copiedAfter);
    EXPECT_EQ(bothEdited.Widths(false), edited);

    // Two formworks of one designation, each of its own identity.
    for (const Saved* s : {&copied, &copyEdited, &bothEdited}) {
      const std::vector<std::string> names = s->FormworkNames();
      ASSERT_EQ(names.size(), 2u);
      EXPECT_EQ(Designation(names[0]), "Опалубка-1");
      EXPECT_EQ(Designation(names[1]), "Опалубка-1");
      EXPECT_NE(names[0], names[1]);
    }
  }
}

struct ElementKind {
  const char* what;
  int command;
  const char* form;
  json options;  // what the form is set to beside its sizes
};

const ElementKind kKinds[] = {
    {"mesh", 101, "Создание арматурной сетки", json::array()},
    {"cage", 102, "Создание арматурного каркаса", json::array({{{"type", "#8005"}, {"text", "200"}}})},
    {"opening", 108, "Армирование проёмов в монолитных конструкциях",
     json::array({{{"check", "#8055/#8051"}, {"value", true}}, {{"check", "#8055/#8052"}, {"value", true}},
                  {{"type", "#8005"}, {"text", "200"}}})},
};

// The element of 1000 in its plan at (0, 0) and its second view at (3000, 0).
json PlaceTwoViews(const ElementKind& kind) {
  json steps = json::array({{{"form", kind.form}}, {{"type", "#9038"}, {"text", "1000"}}});
  steps = Concat(steps, kind.options);
  return Concat(steps, json::array({{{"click", "#9002"}}, Cursor(0, 0), {{"click", "#8036"}}, {{"click", "#9002"}},
                                    Cursor(3000, 0), {{"click", "#2"}}}));
}

json EditLength(const ElementKind& kind, double x, double y) {
  return json::array({{{"form", kind.form}}, {{"type", "#9038"}, {"text", "1500"}}, {{"click", "#9002"}}, Cursor(x, y),
                      {{"form", kind.form}}, {{"click", "#2"}}});
}

// An element of two views, both copied 8000 up, then one copied view edited to 1500: both copied views
// are 1500 long and the copy's bill is that of an element built at 1500, the original stays; the
// original edited instead, the copy stays. Each view edited in turn.
TEST_F(ElementCopy, ACopiedElementOfTwoViewsEditsAsOneElement) {
  for (const ElementKind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    Run("fresh.json", {{"new", "fragment"}}, json::array({kind.command}), PlaceTwoViews(kind), "fresh.hdw");
    // The element built at 1500 beside the copies: its bill is the one an edited copy must have.
    json fresh = PlaceTwoViews(kind);
    fresh[1]["text"] = "1500";
    Run("fresh1500.json", {{"new", "fragment"}}, json::array({kind.command}), fresh, "fresh1500.hdw");
    const Saved original(Out() / "fresh.hdw"), built(Out() / "fresh1500.hdw");
    const std::vector<double> before = original.Widths(false);
    const std::vector<double> after = built.Widths(false);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_NE(before, after);

    struct Edit {
      const char* what;
      int macro;
      double y;
      bool copy;
    };
    for (const Edit& e : {Edit{"the copy's plan", 3, 8000, true}, Edit{"the copy's second view", 4, 8000, true},
                          Edit{"the original's plan", 1, 0, false}}) {
      SCOPED_TRACE(e.what);
      Run("copy.json", {{"new", "fragment"}},
          json::array({kind.command, {{"select", {1, 2}}}, {{"copy", {0, 8000}}}, {{"edit", e.macro}}}),
          Concat(PlaceTwoViews(kind), EditLength(kind, 0, e.y)), "edited.hdw");
      const Saved edited(Out() / "edited.hdw");
      EXPECT_EQ(edited.Widths(true), e.copy ? after : before);
      EXPECT_EQ(edited.Widths(false), e.copy ? before : after);
      // The bill: the unchanged element's and the one built at 1500, whichever was edited.
      std::vector<std::string> bill = original.Bill(), fresh1500 = built.Bill();
      bill.insert(bill.end(), fresh1500.begin(), fresh1500.end());
      std::sort(bill.begin(), bill.end());
      EXPECT_EQ(edited.Bill(), bill);
      const std::vector<std::string> names = edited.FormworkNames();
      ASSERT_EQ(names.size(), 2u);
      EXPECT_EQ(Designation(names[0]), Designation(names[1]));
      EXPECT_FALSE(Designation(names[0]).empty());
      EXPECT_NE(names[0], names[1]);
    }
  }
}

// A drawing whose copies lie in no group of their own (copied where the library did not hear of it):
// the copied view edited is a formwork of its own, named as its original, with no message; the
// original stays. The groups the host's copy got are taken from the saved drawing to make one.
TEST_F(ElementCopy, AnEditedViewInNoFormworkBecomesAFormworkOfItsOwn) {
  Run("formwork.json", {{"new", "fragment"}}, {103}, ThreeViewFormwork(), "fw3.hdw");
  struct Case {
    const char* what;
    int command;
    json place;
    json edit;
    std::vector<double> copied;
  };
  const ElementKind& mesh = kKinds[0];
  for (const Case& c : {Case{"a formwork view", 103, ThreeViewFormwork(), EditFormworkLength(true), {2000}},
                        Case{"a mesh plan", 101, PlaceTwoViews(mesh), EditLength(mesh, 0, 0), {1500}}}) {
    SCOPED_TRACE(c.what);
    Run("copy.json", {{"new", "fragment"}}, json::array({c.command, {{"select", {1}}}, {{"copy", {0, 8000}}}}),
        c.place, "copied.hdw");
    Saved copied(Out() / "copied.hdw");
    const std::vector<double> originals = copied.Widths(false);
    std::set<int> copies, dropped;
    for (const auto& [ref, box] : copied.MacroBoxes())
      if (box.y1 >= 5000) copies.insert(ref);
    ASSERT_EQ(copies.size(), 1u);
    json groups = json::array(), attributes = json::array();
    for (const json& g : copied.List("groups")) {
      const bool ofCopy = std::any_of(g["objects"].begin(), g["objects"].end(),
                                      [&](const json& o) { return copies.count(o.get<int>()) > 0; });
      if (ofCopy) dropped.insert(g["ref"].get<int>());
      else groups.push_back(g);
    }
    ASSERT_FALSE(dropped.empty());
    for (const json& a : copied.List("attributes"))
      if (!dropped.count(a["owner"].get<int>())) attributes.push_back(a);
    copied.doc["groups"] = groups;
    copied.doc["attributes"] = attributes;
    libkit::testing::WriteBytes(Out() / "ungrouped.hdw", copied.doc.dump(1));
    Run("edit.json", {{"open", "ungrouped.hdw"}}, json::array({{{"edit", c.command == 103 ? 4 : 3}}}), c.edit,
        "edited.hdw");
    const Saved edited(Out() / "edited.hdw");
    EXPECT_EQ(edited.Widths(true), c.copied);
    EXPECT_EQ(edited.Widths(false), originals);
    const std::vector<std::string> names = edited.FormworkNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Designation(names[0]), Designation(names[1]));
    EXPECT_FALSE(Designation(names[0]).empty());
    EXPECT_NE(names[0], names[1]);
  }
}

}  // namespace element_copy
}  // namespace zavizadu
