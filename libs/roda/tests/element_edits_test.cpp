// Placed elements edited as the host edits them (session scripts through the installed library): the
// element's dialog confirmed unchanged or changed, a wall's hot points dragged, the room dialog on a
// drawing opened again. The edited element stays where it stood, nothing else goes or moves, and the
// walls' rebuild that follows draws them as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/inspect.h"
#include "host/testing/session_run.h"
#include "platform/paths.h"
#include "roda_test_support.h"

namespace roda {
namespace {

namespace fs = std::filesystem;

// Every element kind placed in one plan: two walls at a corner with a window and a door, a column on
// the first wall, a stair, both axes and both grids.
constexpr const char* kPlanScript = R"({
 "document": {"open": "roda-plan.hdw"},
 "library": "Roda",
 "commands": [7, 9, 10, 8, 11, 3, 4, 5, 6],
 "input": [
  {"form": "CDialogWall"}, {"choose": "#1040", "item": "Наружная 370"},
  {"choose": "#1066", "item": "Непрерывный ввод по двум точкам"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [2000, 2000]}}, {"request": "cursor", "value": {"pick": [10000, 2000]}},
  {"request": "cursor", "value": {"pick": [10000, 6500]}}, {"request": "cursor", "cancel": true},
  {"form": "CDialogSlot"}, {"choose": "#1070", "item": "Двойное остекление"}, {"click": "#1"},
  {"request": "cursor", "value": {"move": [4000, 2100]}}, {"request": "cursor", "value": {"pick": [4000, 2100]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogDoor"}, {"click": "#1"},
  {"request": "cursor", "value": {"move": [9800, 4000]}}, {"request": "cursor", "value": {"pick": [9800, 4000]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogPole"}, {"click": "#1068"}, {"click": "#1"},
  {"request": "cursor", "value": {"move": [7000, 2185]}}, {"request": "cursor", "value": {"pick": [7000, 2185]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogLadder"}, {"click": "#1064"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [2000, 9000]}}, {"request": "cursor", "cancel": true},
  {"form": "CDialogKoordAxe"}, {"choose": "#1066", "item": "Создать по двум точкам"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [0, 12000]}}, {"request": "cursor", "value": {"pick": [8000, 12000]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogKoordKonc"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [14000, 12000]}}, {"request": "cursor", "cancel": true},
  {"form": "CDialogMeshAxe"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [14000, 2000]}},
  {"form": "CDialogMeshConc"}, {"choose": "#1066", "item": "Создать по точке и длине"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [20000, 2000]}}
 ]
})";

struct Macro {
  int command = 0;
  long x = 0, y = 0, angle = 0;
  bool operator<(const Macro& o) const {
    return std::tie(command, x, y, angle) < std::tie(o.command, o.x, o.y, o.angle);
  }
  bool operator==(const Macro&) const = default;
};

std::string Text(const host::Pt& p) {
  return "(" + std::to_string(std::lround(p.x * 1000)) + "," + std::to_string(std::lround(p.y * 1000)) + ")";
}

// What a drawing's library macros are, whatever their references: each by its command and placement,
// with what it draws (its parts' kinds, styles and geometry).
std::map<Macro, std::vector<std::string>> Drawing(const host::Document& doc) {
  std::map<dt::reference, std::vector<std::string>> parts;
  for (const host::Object& o : doc.objects) {
    if (!o.owner) continue;
    std::string part = std::to_string(o.type) + " style " + std::to_string(o.style);
    if (const auto* s = std::get_if<host::SegmentData>(&o.data)) part += Text(s->a) + Text(s->b);
    if (const auto* c = std::get_if<host::CircleData>(&o.data)) part += Text(c->c) + " r " + std::to_string(std::lround(c->r));
    if (const auto* a = std::get_if<host::ArcData>(&o.data)) part += Text(a->c) + " r " + std::to_string(std::lround(a->r));
    if (const auto* t = std::get_if<host::TextData>(&o.data))
      for (const host::Line& l : t->lines)
        for (const host::Item& i : l.items) part += " " + i.text;
    if (const auto* h = std::get_if<host::HatchData>(&o.data)) {
      std::vector<std::string> pieces;
      for (const host::BoundaryPiece& b : h->boundary) pieces.push_back(Text(b.segment.a) + Text(b.segment.b));
      std::sort(pieces.begin(), pieces.end());
      for (const std::string& p : pieces) part += p;
    }
    parts[o.owner.value()].push_back(part);
  }
  std::map<Macro, std::vector<std::string>> out;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->library.empty()) continue;
    const Macro key{m->command, std::lround(m->placement.x), std::lround(m->placement.y),
                    std::lround(std::remainder(m->angle, 360.0))};
    EXPECT_FALSE(out.count(key)) << "two macros of command " << key.command << " at " << key.x << ", " << key.y;
    auto drawn = parts[o.ref.value()];
    std::sort(drawn.begin(), drawn.end());
    out[key] = drawn;
  }
  return out;
}

// The drawing's library macros in the drawing's order, each by its command and placement.
std::vector<Macro> MacroOrder(const host::Document& doc) {
  std::vector<Macro> out;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty())
      out.push_back({m->command, std::lround(m->placement.x), std::lround(m->placement.y),
                     std::lround(std::remainder(m->angle, 360.0))});
  }
  return out;
}

// The records the drawing's library macros store (their block items), by command and placement.
std::map<Macro, std::vector<std::string>> Records(const host::Document& doc) {
  std::map<Macro, std::vector<std::string>> out;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (!m || o.owner || m->library.empty() || !m->userParams) continue;
    out[{m->command, std::lround(m->placement.x), std::lround(m->placement.y),
         std::lround(std::remainder(m->angle, 360.0))}] = [&] {
      std::vector<std::string> items;
      for (const host::UserValue& v : m->userParams->values)
        items.push_back(std::to_string(v.kind) + ":" + v.text + "/" + std::to_string(v.integer) + "/" +
                        std::to_string(v.longValue) + "/" + std::to_string(v.real));
      return items;
    }();
  }
  return out;
}

class ElementEdits : public testing::RodaSessionTest {
 protected:

  // Runs the script from a folder of its own holding copies of `files`; it saves NAME.hdw into the
  // test's folder, which all runs share as one session's settings do. The document it leaves.
  const host::Document* Run(const std::string& name, std::string script, const std::vector<fs::path>& files) {
    const fs::path dir = folder_ / name;
    fs::create_directories(dir);
    for (const fs::path& f : files) fs::copy_file(f, dir / f.filename(), fs::copy_options::overwrite_existing);
    script.pop_back();  // the closing brace
    std::ofstream(dir / "script.json") << script << R"(, "save": ")" << name << R"(.hdw"})";
    host::inspect::Reset();  // each script starts from a host without documents, as drafton run does
    std::ostringstream log;
    const auto run = host::testing::RunScript((dir / "script.json").string(), folder_.string(), true, log);
    EXPECT_TRUE(run.ok) << name << ": " << run.error << "\n" << log.str();
    return run.ok ? host::inspect::ActiveDocument() : nullptr;
  }

  static fs::path Example(const char* file) { return fs::path(RODA_EXAMPLES) / file; }
};

struct Edit {
  const char* name;
  std::string step;   // {"edit": N} or a drag
  std::string input;  // the dialog's steps, OK included
  Macro edited;       // the edited element, where it stands
  bool changed;       // the dialog was given another value: the element draws otherwise
};

TEST_F(ElementEdits, EveryElementEditedStaysInItsPlaceAndLeavesTheRestAsItWas) {
  const host::Document* placed = Run("plan", kPlanScript, {Example("roda-plan.hdw")});
  ASSERT_TRUE(placed);
  const auto before = Drawing(*placed);
  const auto recordsBefore = Records(*placed);
  ASSERT_EQ(before.size(), 10u);
  const fs::path plan = folder_ / "plan.hdw";

  // Each edit names its element by its number among the plan's macros (N in its step), as the
  // document orders them.
  const auto dialog = [](const char* form, const std::string& change = "") {
    return std::string(R"({"form": ")") + form + R"("}, )" + change + R"({"click": "#1"})";
  };
  const std::vector<Edit> edits{
      {"window", R"({"edit": N})", dialog("CDialogSlot"), {9, 4000, 2000, 0}, false},
      {"window-glazing", R"({"edit": N})", dialog("CDialogSlot", R"({"choose": "#1070", "item": "Тройное остекление"}, )"), {9, 4000, 2000, 0}, true},
      {"door", R"({"edit": N})", dialog("CDialogDoor"), {10, 10000, 4000, 90}, false},
      {"door-leaves", R"({"edit": N})", dialog("CDialogDoor", R"({"choose": "#1160", "item": "Двупольная"}, )"), {10, 10000, 4000, 90}, true},
      {"wall", R"({"edit": N})", dialog("CDialogWall"), {7, 2000, 2000, 0}, false},
      {"wall-second", R"({"edit": N})", dialog("CDialogWall"), {7, 10000, 2000, 90}, false},
      {"wall-unhatched", R"({"edit": N})", dialog("CDialogWall", R"({"click": "#1062"}, )"), {7, 2000, 2000, 0}, true},
      {"column", R"({"edit": N})", dialog("CDialogPole"), {8, 7000, 2185, 0}, false},
      {"column-unhatched", R"({"edit": N})", dialog("CDialogPole", R"({"click": "#1139"}, )"), {8, 7000, 2185, 0}, true},
      {"stair", R"({"edit": N})", dialog("CDialogLadder"), {11, 2000, 9000, 0}, false},
      {"stair-section", R"({"edit": N})", dialog("CDialogLadder", R"({"click": "#1174"}, )"), {11, 2000, 9000, 0}, true},
      {"axis", R"({"edit": N})", dialog("CDialogKoordAxe"), {3, 0, 12000, 0}, false},
      {"axis-label", R"({"edit": N})", dialog("CDialogKoordAxe", R"({"type": "#1000", "text": "Б"}, )"), {3, 0, 12000, 0}, true},
      {"concentric-axis", R"({"edit": N})", dialog("CDialogKoordKonc"), {4, 14000, 12000, 0}, false},
      {"concentric-axis-radius", R"({"edit": N})", dialog("CDialogKoordKonc", R"({"type": "#1016", "text": "1500"}, )"),
       {4, 14000, 12000, 0}, true},
      {"grid", R"({"edit": N})", dialog("CDialogMeshAxe"), {5, 14000, 2000, 0}, false},
      {"grid-text", R"({"edit": N})", dialog("CDialogMeshAxe", R"({"type": "#1104", "text": "30"}, )"), {5, 14000, 2000, 0}, true},
      {"concentric-grid", R"({"edit": N})", dialog("CDialogMeshConc"), {6, 20000, 2000, 0}, false},
      {"concentric-grid-text", R"({"edit": N})", dialog("CDialogMeshConc", R"({"type": "#1104", "text": "30"}, )"), {6, 20000, 2000, 0},
       true},
      // A wall's hot points dragged where they stand, the first wall's and the second's (its start at
      // the corner): each wall drawn anew by the rebuild, in its place, with its openings and joints.
      {"wall-start-dragged", R"({"drag": N, "point": 0, "to": [2000, 2000]})", "", {7, 2000, 2000, 0}, false},
      {"wall-middle-dragged", R"({"drag": N, "point": 1, "to": [6000, 2000]})", "", {7, 2000, 2000, 0}, false},
      {"second-wall-start-dragged", R"({"drag": N, "point": 0, "to": [10000, 2000]})", "", {7, 10000, 2000, 90}, false},
      {"second-wall-end-dragged", R"({"drag": N, "point": 2, "to": [10000, 6500]})", "", {7, 10000, 2000, 90}, false},
  };
  std::vector<Macro> order;
  for (const host::Object& o : placed->objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty())
      order.push_back({m->command, std::lround(m->placement.x), std::lround(m->placement.y),
                       std::lround(std::remainder(m->angle, 360.0))});
  }
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    const auto at = std::find(order.begin(), order.end(), e.edited);
    ASSERT_NE(at, order.end());
    std::string step = e.step;
    step.replace(step.find('N'), 1, std::to_string(at - order.begin() + 1));
    const std::string script = std::string(R"({"document": {"open": "plan.hdw"}, "library": "Roda", "commands": [)") +
                               step + R"(], "input": [)" + e.input + R"(]})";
    const host::Document* edited = Run(e.name, script, {plan});
    if (!edited) continue;
    const auto after = Drawing(*edited);
    // The same elements in the same places; each draws as before, but for an edited one given another value.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [macro, drawn] : before) {
      const auto it = after.find(macro);
      ASSERT_NE(it, after.end()) << "no macro of command " << macro.command << " at " << macro.x << ", " << macro.y;
      if (e.changed && macro == e.edited) {
        EXPECT_NE(it->second, drawn) << "the change is not drawn";
      } else {
        EXPECT_EQ(it->second, drawn) << "command " << macro.command << " at " << macro.x << ", " << macro.y;
      }
    }
    // Unchanged, every record stays as stored: the input type and the creation time too.
    if (!e.changed) {
      EXPECT_EQ(Records(*edited), recordsBefore);
    }
  }
}

// A window, a door or a column dragged by a hot point: the walls are cut again where it went and
// where it stood, as the whole rebuild cuts them, with nothing else gone or added.
TEST_F(ElementEdits, AnOpeningOrAColumnDraggedByAHotPointLeavesTheWallsAsTheRebuildDrawsThem) {
  const host::Document* placed = Run("plan", kPlanScript, {Example("roda-plan.hdw")});
  ASSERT_TRUE(placed);
  const auto order = MacroOrder(*placed);
  struct Drag {
    const char* name;
    Macro element;
    const char* to;
  } drags[] = {
      {"window-dragged", {9, 4000, 2000, 0}, "[6500, 2000]"},
      {"door-dragged", {10, 10000, 4000, 90}, "[10000, 5500]"},
      {"column-dragged", {8, 7000, 2185, 0}, "[4500, 2100]"},
  };
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.name);
    const auto at = std::find(order.begin(), order.end(), d.element);
    ASSERT_NE(at, order.end());
    const host::Document* dragged =
        Run(d.name,
            R"({"document": {"open": "plan.hdw"}, "library": "Roda", "commands": [{"drag": )" +
                std::to_string(at - order.begin() + 1) + R"(, "point": 0, "to": )" + d.to + R"(}], "input": []})",
            {folder_ / "plan.hdw"});
    ASSERT_TRUE(dragged);
    const auto drawn = Drawing(*dragged);
    EXPECT_EQ(drawn.size(), order.size());
    EXPECT_FALSE(drawn.count(d.element)) << "not moved";
    const std::string saved = std::string(d.name) + ".hdw";
    const host::Document* rebuilt =
        Run(std::string(d.name) + "-rebuilt",
            R"({"document": {"open": ")" + saved + R"("}, "library": "Roda", "commands": [1],
                "input": [{"form": "CDialogWallRebuild"}, {"click": "#1"}]})",
            {folder_ / saved});
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(Drawing(*rebuilt), drawn);
  }
}

// Walls, a column and openings placed with the rebuild after each placing (which redraws what meets
// the new element, within one command without walking the drawing again) leave the drawing the
// whole rebuild draws. The column stands first, so the walls
// placed over it cut it; the window goes into the second wall after the walls stand.
TEST_F(ElementEdits, RebuildsAfterPlacingDrawWhatTheWholeRebuildDraws) {
  constexpr const char* kPlaced = R"({
 "document": {"open": "roda-plan.hdw"},
 "library": "Roda",
 "commands": [8, 7, 7, 9],
 "input": [
  {"form": "CDialogPole"}, {"click": "#1068"}, {"click": "#1"},
  {"request": "cursor", "value": {"move": [7000, 2185]}}, {"request": "cursor", "value": {"pick": [7000, 2185]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogWall"}, {"choose": "#1040", "item": "Наружная 370"},
  {"choose": "#1066", "item": "Непрерывный ввод по двум точкам"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [2000, 2000]}}, {"request": "cursor", "value": {"pick": [10000, 2000]}},
  {"request": "cursor", "value": {"pick": [10000, 6500]}}, {"request": "cursor", "value": {"pick": [2000, 6500]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogWall"}, {"choose": "#1040", "item": "Наружная 370"},
  {"choose": "#1066", "item": "Создать по двум точкам"}, {"click": "#1"},
  {"request": "cursor", "value": {"pick": [6000, 2000]}}, {"request": "cursor", "value": {"pick": [6000, 6500]}},
  {"request": "cursor", "cancel": true},
  {"form": "CDialogSlot"}, {"click": "#1"},
  {"request": "cursor", "value": {"move": [9800, 4000]}}, {"request": "cursor", "value": {"pick": [9800, 4000]}},
  {"request": "cursor", "cancel": true}
 ]
})";
  const host::Document* placed = Run("placed", kPlaced, {Example("roda-plan.hdw")});
  ASSERT_TRUE(placed);
  const auto drawn = Drawing(*placed);
  const auto order = MacroOrder(*placed);
  ASSERT_EQ(drawn.size(), 6u);
  const host::Document* rebuilt =
      Run("rebuilt", R"({"document": {"open": "placed.hdw"}, "library": "Roda", "commands": [1],
                       "input": [{"form": "CDialogWallRebuild"}, {"click": "#1"}]})",
          {folder_ / "placed.hdw"});
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(Drawing(*rebuilt), drawn);
  // What the whole rebuild draws again takes the place of what it was drawn as.
  EXPECT_EQ(MacroOrder(*rebuilt), order);
}

// The room named in each specification object, by its room's place; "nothing" for a link to no room.
std::vector<std::string> RoomSpecifications(const host::Document& doc) {
  std::map<dt::reference, long> rooms;
  for (const host::Object& o : doc.objects)
    if (const auto* m = std::get_if<host::MacroData>(&o.data); m && !o.owner && m->command == kCmdRoom)
      rooms[o.ref.value()] = std::lround(m->placement.x);
  std::vector<std::string> out;
  for (const host::Object& o : doc.objects) {
    const auto* spc = std::get_if<host::SpcObjectData>(&o.data);
    if (!spc) continue;
    std::string line;
    for (const host::SpcColumn& c : spc->columns)
      if (c.type == 5)
        for (const host::SpcItem& i : c.items) line += i.text;
    for (const host::ObjectRef g : spc->geometry)
      line += rooms.count(g.value()) ? " at " + std::to_string(rooms[g.value()]) : " names nothing";
    out.push_back(line);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(ElementEdits, ARoomPresentedForEditingIsLeftAsItIs) {
  const host::Document* edited =
      Run("room", R"({"document": {"open": "roda-rooms-with-spec.hdw"}, "library": "Roda", "commands": [{"edit": 1}],
                      "input": []})",
          {Example("roda-rooms-with-spec.hdw")});
  ASSERT_TRUE(edited);
  EXPECT_EQ(Drawing(*edited).size(), 2u);
  EXPECT_EQ(RoomSpecifications(*edited), (std::vector<std::string>{"Кабинет at 2000", "Коридор at 5500"}));
}

TEST_F(ElementEdits, TheRoomDialogOnADrawingOpenedAgainKeepsOneSpecificationObjectARoom) {
  const std::string script = R"({"document": {"open": "rooms.hdw"}, "library": "Roda", "command": 12,
    "input": [{"form": "CDialogRoom"}, {"click": "#1"}]})";
  fs::path drawing = folder_ / "rooms.hdw";
  fs::copy_file(Example("roda-rooms-with-spec.hdw"), drawing);
  const std::vector<std::string> expected{"Кабинет at 2000", "Коридор at 5500"};
  for (const char* run : {"first", "second", "third"}) {
    SCOPED_TRACE(run);
    const host::Document* doc = Run(run, script, {drawing});
    ASSERT_TRUE(doc);
    EXPECT_EQ(RoomSpecifications(*doc), expected);
    fs::copy_file(folder_ / (std::string(run) + ".hdw"), folder_ / "rooms.hdw", fs::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace roda

namespace roda {
namespace {

// A room label copied by the host is a room of its own: its row names the copy, and every close of the
// room dialog, changed or not, leaves one label and one specification object a room.
TEST_F(ElementEdits, ARoomLabelCopiedByTheHostIsARoomOfItsOwn) {
  const std::vector<std::string> expected{"Кабинет at 2000", "Коридор at 5500", "Холл at 5000"};
  const auto labels = [](const host::Document& doc) {
    return std::count_if(doc.objects.begin(), doc.objects.end(), [](const host::Object& o) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      return m && !o.owner && m->command == kCmdRoom;
    });
  };
  const host::Document* copied = Run("copied", R"({"document": {"open": "roda-rooms-with-spec.hdw"}, "library": "Roda",
      "commands": [{"select": [1]}, {"copy": [3000, 0]}, 12, 12],
      "input": [{"form": "CDialogRoom"}, {"cell": "#1230", "row": 2, "col": 3, "text": "Холл"}, {"click": "#1"},
                {"form": "CDialogRoom"}, {"click": "#1"}]})",
                                     {Example("roda-rooms-with-spec.hdw")});
  ASSERT_TRUE(copied);
  EXPECT_EQ(labels(*copied), 3);
  EXPECT_EQ(RoomSpecifications(*copied), expected);
  fs::copy_file(folder_ / "copied.hdw", folder_ / "rooms.hdw", fs::copy_options::overwrite_existing);
  const host::Document* reopened = Run("reopened", R"({"document": {"open": "rooms.hdw"}, "library": "Roda",
      "commands": [12, 12], "input": [{"form": "CDialogRoom"}, {"click": "#1"}, {"form": "CDialogRoom"}, {"click": "#1"}]})",
                                       {folder_ / "rooms.hdw"});
  ASSERT_TRUE(reopened);
  EXPECT_EQ(labels(*reopened), 3);
  EXPECT_EQ(RoomSpecifications(*reopened), expected);
}

}  // namespace
}  // namespace roda
