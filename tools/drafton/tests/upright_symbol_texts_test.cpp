#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "example_runs.h"
#include "host/render/render.h"

// The construction symbols mirrored with the host in x, in y and in a slanted line, or turned half
// round, then each edited with OK and all rebuilt (command 4): every text of every symbol reads from
// the bottom or the right of the sheet and stands where the symbol labels: over or under its shelf or
// centre line as for a symbol placed so, inside the change marker's frame, off the symbol's own lines.
// The texts are read from the picture as it is drawn (the display list), the lines from the drawing.

// Named, since the unity build puts this file beside other example tests.
namespace upright_symbol_texts {
namespace {

using host::Pt;

constexpr double kPi = 3.14159265358979323846;

// A text as the sheet shows it: its base line's left end, direction, length and capital height.
struct ShownText {
  std::string words;
  Pt p;
  double angle = 0;  // degrees
  double width = 0, height = 0;
  Pt Along() const { return {std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)}; }
  Pt Up() const { return {-Along().y, Along().x}; }
  Pt Middle() const {
    const Pt u = Along(), v = Up();
    return {p.x + u.x * width / 2 + v.x * height / 2, p.y + u.y * width / 2 + v.y * height / 2};
  }
};

double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
Pt Minus(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }

struct Symbol {
  int command = 0;
  Pt placement;
  std::vector<ShownText> texts;
  std::vector<host::SegmentData> segments;
};

// Every library macro of the drawing with its texts (as drawn) and its segments, parts of parts too.
std::vector<Symbol> Symbols(const host::Document& doc) {
  std::map<dt::reference, const host::Object*> byRef;
  for (const host::Object& o : doc.objects) byRef[o.ref.value()] = &o;
  const auto topOf = [&](const host::Object* o) {
    while (o && o->owner) {
      const auto up = byRef.find(o->owner.value());
      if (up == byRef.end()) break;
      o = up->second;
    }
    return o;
  };
  std::map<dt::reference, Symbol> found;
  for (const host::Object& o : doc.objects) {
    const auto* m = std::get_if<host::MacroData>(&o.data);
    if (m && !o.owner && !m->library.empty()) found[o.ref.value()] = Symbol{m->command, m->placement, {}, {}};
  }
  for (const host::Object& o : doc.objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    const host::Object* top = s ? topOf(&o) : nullptr;
    if (top && found.count(top->ref.value())) found[top->ref.value()].segments.push_back(*s);
  }
  const host::render::DisplayList list = host::render::BuildDisplayList(doc, {});
  for (const host::render::DisplayItem& item : list.items) {
    const auto* run = std::get_if<host::render::TextRun>(&item.shape);
    const auto at = run ? byRef.find(item.object) : byRef.end();
    if (at == byRef.end() || !std::holds_alternative<host::TextData>(at->second->data)) continue;
    const host::Object* top = topOf(at->second);
    if (top && found.count(top->ref.value()))
      found[top->ref.value()].texts.push_back({run->text, run->p, run->angle, run->width, run->height});
  }
  std::vector<Symbol> symbols;
  for (auto& [ref, s] : found) symbols.push_back(std::move(s));
  return symbols;
}

// Read from the bottom or from the right of the sheet.
bool ReadsUpright(const ShownText& t) {
  const double a = std::fmod(std::fmod(t.angle, 360) + 360, 360);
  return a <= 90.5 || a >= 269.5;
}

// Whether a segment runs through the text's letters (a margin of a tenth of a millimetre is left).
bool Crosses(const ShownText& t, const host::SegmentData& s) {
  constexpr double kMargin = 0.1;
  const Pt u = t.Along(), v = t.Up();
  const auto local = [&](Pt q) { return Pt{Dot(Minus(q, t.p), u), Dot(Minus(q, t.p), v)}; };
  Pt a = local(s.a), b = local(s.b);
  const double x0 = kMargin, x1 = t.width - kMargin, y0 = kMargin, y1 = t.height - kMargin;
  if (x1 <= x0 || y1 <= y0) return false;
  // Clips the segment to the box, one side after the other (Liang-Barsky).
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (const auto& [p, q] : {std::pair{-dx, a.x - x0}, {dx, x1 - a.x}, {-dy, a.y - y0}, {dy, y1 - a.y}}) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double r = q / p;
    if (p < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

const ShownText* TextOf(const Symbol& s, const std::string& words) {
  for (const ShownText& t : s.texts)
    if (t.words == words) return &t;
  return nullptr;
}

// The line of the symbol running along the two texts with the first over it and the second under it,
// as the sheet shows them; false when none does.
bool OverAndUnder(const Symbol& s, const ShownText& over, const ShownText& under) {
  const Pt u = over.Along(), v = over.Up();
  for (const host::SegmentData& line : s.segments) {
    const Pt d = Minus(line.b, line.a);
    const double length = std::hypot(d.x, d.y);
    if (length <= 0 || std::fabs(Dot(d, v)) > 1e-6 * length) continue;  // not along the texts
    const auto along = [&](Pt q) { return Dot(Minus(q, line.a), u); };
    const double lo = std::min(along(line.a), along(line.b)), hi = std::max(along(line.a), along(line.b));
    const Pt m1 = over.Middle(), m2 = under.Middle();
    if (along(m1) < lo || along(m1) > hi || along(m2) < lo || along(m2) > hi) continue;
    if (Dot(Minus(m1, line.a), v) > 0 && Dot(Minus(m2, line.a), v) < 0) return true;
  }
  return false;
}

// The change marker's number inside the frame: the convex outline of the frame's corners, the ends of
// its lines that do not start at the marker's start point (the shelf and the leaders do).
bool InsideTheFrame(const Symbol& s, Pt point) {
  std::vector<Pt> corners;
  const auto at = [](Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
  for (const host::SegmentData& line : s.segments) {
    if (at(line.a, s.placement) || at(line.b, s.placement)) continue;
    for (const Pt q : {line.a, line.b}) {
      bool known = false;
      for (const Pt c : corners) known = known || at(c, q);
      if (!known) corners.push_back(q);
    }
  }
  if (corners.size() != 4) return false;
  Pt centre{0, 0};
  for (const Pt c : corners) centre = {centre.x + c.x / 4, centre.y + c.y / 4};
  std::sort(corners.begin(), corners.end(), [&](Pt a, Pt b) {
    return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
  });
  for (std::size_t i = 0; i < 4; ++i) {
    const Pt a = corners[i], b = corners[(i + 1) % 4];
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) return false;
  }
  return true;
}

// The texts a symbol writes over and under one of its lines: a detail-element marker's number and
// sheet, a reference's designation and lower text, a level mark's value and note.
struct Labelled {
  int command;
  std::string over, under;  // an empty `over` is the symbol's other text
};
const Labelled kLabelled[] = {
    {8, "А 3", "12"}, {8, "4", "1"}, {5, "  1 (3)", "  (1)"}, {6, "1 (3)", "(1)"}, {31, "", "чистый пол"},
};

constexpr int kChangeMarker = 10;

// What a reader would find wrong with the symbols' texts, one line each; empty when nothing. `walk`:
// the drawing holds every symbol of the walk's examples.
std::vector<std::string> Faults(const host::Document& doc, bool walk = true) {
  std::vector<std::string> faults;
  const auto fault = [&](const Symbol& s, const std::string& text, const std::string& what) {
    faults.push_back("symbol " + std::to_string(s.command) + ": \"" + text + "\" " + what);
  };
  int texts = 0, labelled = 0, framed = 0;
  for (const Symbol& s : Symbols(doc)) {
    for (const ShownText& t : s.texts) {
      ++texts;
      if (!ReadsUpright(t)) fault(s, t.words, "is turned to " + std::to_string(t.angle));
      for (const host::SegmentData& line : s.segments)
        if (Crosses(t, line)) fault(s, t.words, "is crossed by the symbol's line");
    }
    for (const Labelled& l : kLabelled) {
      const ShownText* under = s.command == l.command ? TextOf(s, l.under) : nullptr;
      const ShownText* over = under && l.over.empty() && s.texts.size() == 2 ? &s.texts[&s.texts[0] == under ? 1 : 0]
                              : under                                       ? TextOf(s, l.over)
                                                                            : nullptr;
      if (!under || !over) continue;
      ++labelled;
      if (!OverAndUnder(s, *over, *under)) fault(s, over->words, "is not over \"" + under->words + "\" across its line");
    }
    const ShownText* number = s.command == kChangeMarker ? TextOf(s, "3.1") : nullptr;
    if (number) ++framed;
    if (number && !InsideTheFrame(s, number->Middle())) fault(s, number->words, "is out of its frame");
  }
  // Every symbol was found with its texts.
  if (walk && (framed != 1 || labelled != 5 || texts < 17)) faults.push_back("symbols or texts missing");
  return faults;
}

class UprightSymbolTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(UprightSymbolTexts, ReadFromBelowOverTheirLinesAfterTheEditAndTheRebuild) {
  const std::string name = GetParam();
  const std::filesystem::path folder = std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + name);
  for (const char* saved : {"placed.hdw", "edited.hdw"}) {
    std::string error;
    const auto doc = host::LoadDocumentFile(folder / saved, &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(Faults(*doc), std::vector<std::string>{}) << saved;
  }
  const auto rebuilt = drafton_examples::SavedByName(name);
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(Faults(*rebuilt), std::vector<std::string>{}) << "rebuilt";
}

INSTANTIATE_TEST_SUITE_P(Examples, UprightSymbolTexts,
                         ::testing::Values("symdoc-texts-mirror-x", "symdoc-texts-mirror-y",
                                           "symdoc-texts-mirror-slanted", "symdoc-texts-turn"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

// The change marker mirrored in x and rebuilt (command 4), then edited with OK: "3.1" in its frame and
// "Зам." on the shelf, both upright.
TEST(UprightSymbolTexts, AChangeMarkerMirroredAndRebuiltKeepsItsNumberInItsFrame) {
  const char* name = "symdoc-10-changemarker-mirror-rebuild";
  std::string error;
  const auto rebuilt =
      host::LoadDocumentFile(std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + std::string(name)) / "rebuilt.hdw", &error);
  ASSERT_TRUE(rebuilt) << error;
  const auto edited = drafton_examples::SavedByName(name);
  ASSERT_TRUE(edited);
  for (const host::Document* doc : {&*rebuilt, &*edited}) {
    const std::vector<Symbol> symbols = Symbols(*doc);
    ASSERT_EQ(symbols.size(), 1u);
    ASSERT_EQ(symbols[0].texts.size(), 2u);
    EXPECT_EQ(Faults(*doc, false), std::vector<std::string>{});
  }
}

// The host's step alone, before any edit, is what the checks catch: its mirror or turn leaves the
// texts readable in the boxes it put them in, but hanging across their lines (the sheet over the
// number, a level's value under its line) or out of their frames.
TEST(UprightSymbolTexts, TheHostsStepAloneLeavesTextsOffTheirLines) {
  const std::pair<const char*, std::size_t> cases[] = {{"symdoc-texts-mirror-x", 1}, {"symdoc-texts-mirror-y", 4},
                                                       {"symdoc-texts-mirror-slanted", 4}, {"symdoc-texts-turn", 5}};
  for (const auto& [name, least] : cases) {
    std::string error;
    const auto doc = host::LoadDocumentFile(
        std::filesystem::path(EXAMPLE_RUNS_DIR) / ("example." + std::string(name)) / "mirrored.hdw", &error);
    ASSERT_TRUE(doc) << error;
    const std::vector<std::string> faults = Faults(*doc);
    EXPECT_GE(faults.size(), least) << name;
    // None a reader must turn the sheet for: the host's step keeps the texts readable.
    for (const std::string& f : faults) EXPECT_EQ(f.find(" is turned to "), std::string::npos) << name << ": " << f;
  }
}

}  // namespace
}  // namespace upright_symbol_texts
