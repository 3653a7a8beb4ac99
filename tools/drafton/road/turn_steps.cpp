#include "turn_steps.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "edit_answers.h"
#include "pictures/picture_geometry.h"
#include "rebuild_steps.h"

namespace road {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct ViewPlace {
  double x = 0, y = 0, scale = 1, angle = 0;
};

ViewPlace PlaceOfView(const Canon& c, int number) {
  for (const auto& v : c.rest.value("views", json::array()))
    if (v.value("number", -1) == number && number != 0 && v.value("scale", 0.0) > 0)
      return {v.value("x", 0.0), v.value("y", 0.0), v.value("scale", 1.0), v.value("angle", 0.0)};
  return {};
}

// A point of a view on the sheet.
std::pair<double, double> OnSheet(double x, double y, const ViewPlace& view) {
  const double a = view.angle * M_PI / 180;
  return {view.x + view.scale * (x * std::cos(a) - y * std::sin(a)), view.y + view.scale * (x * std::sin(a) + y * std::cos(a))};
}

// Two angles the same turn within a thousandth of a degree.
bool SameTurn(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d) <= 1e-3;
}

// The points (pairs of numbers) of a macro's drawn parts, texts aside (a library lays its texts out
// anew to read from the bottom of the sheet), in its view. A hatch's origin is where its pattern
// starts, no point of the drawing.
void PointsOf(const json& v, std::vector<std::pair<double, double>>& out) {
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    out.emplace_back(v[0].get<double>(), v[1].get<double>());
    return;
  }
  if (v.is_structured())
    for (const auto& item : v) PointsOf(item, out);
}

void DrawnPointsOf(const json& o, std::vector<std::pair<double, double>>& out) {
  const json data = o.value("data", json());
  if (o.value("kind", "") == "hatch") PointsOf(data.value("boundary", json()), out);
  else PointsOf(data, out);
}

std::vector<std::pair<double, double>> DrawnPoints(const Canon& c, int place) {
  std::vector<std::pair<double, double>> points;
  const std::vector<int> parts = WithParts(c, place);
  for (std::size_t j = 1; j < parts.size(); ++j) {
    const json& o = c.objects[static_cast<std::size_t>(parts[j])];
    const std::string kind = o.value("kind", "");
    if (kind == "macro" || kind == "text") continue;
    DrawnPointsOf(o, points);
  }
  return points;
}

struct Span {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  void Take(double x, double y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

// A level mark: its block of 18 values, the library's command 31.
bool IsLevelMark(const json& macro) {
  const json& d = macro.value("data", json::object());
  const json values = d.value("userParams", json::object()).value("values", json::array());
  return d.value("command", 0) == 31 && d.value("library", "").find("Symdoc") != std::string::npos && values.size() >= 18;
}

// The first segment of a level mark (its level line, from the marked point) and its last text (its
// value, drawn after the note).
const json* FirstSegment(const Canon& c, int place) {
  for (const int p : WithParts(c, place))
    if (c.objects[static_cast<std::size_t>(p)].value("kind", "") == "segment") return &c.objects[static_cast<std::size_t>(p)];
  return nullptr;
}

std::string LastText(const Canon& c, int place) {
  std::string text;
  for (const int p : WithParts(c, place)) {
    const json& o = c.objects[static_cast<std::size_t>(p)];
    if (o.value("kind", "") != "text") continue;
    text.clear();
    for (const auto& line : o["data"].value("lines", json::array()))
      for (const auto& item : line.value("items", json::array())) text += item.value("text", "");
  }
  return text;
}

std::pair<double, double> PointOf(const json& v) { return {v[0].get<double>(), v[1].get<double>()}; }

json TurnScript(const fs::path& document, const std::string& save) {
  return {{"document", {{"open", fs::absolute(document).string()}}}, {"save", save}};
}


}  // namespace

Findings TurnedPositionFindings(const Canon& before, const Canon& turned, const TurnAbout& turn, const std::string& check) {
  Findings found;
  if (before.libraryMacros.size() != turned.libraryMacros.size()) {
    found.push_back({check, "the library macros", "count",
                     "    " + std::to_string(before.libraryMacros.size()) + " library macros became " +
                         std::to_string(turned.libraryMacros.size()) + "\n"});
    return found;
  }
  // On the sheet: the turn in the current view is the same turn about that point's place on the sheet
  // (a view scales and turns, never mirrors); each macro read through its own document's view, so a
  // view a library lays out again is followed where it goes.
  const ViewPlace here = PlaceOfView(before, before.rest.value("currentView", 0));
  const auto centre = OnSheet(turn.x, turn.y, here);
  const double cx = centre.first, cy = centre.second;
  const double a = turn.angle * M_PI / 180;
  const auto turnedPoint = [&](std::pair<double, double> p) {
    const auto [x, y] = p;
    return std::pair{cx + (x - cx) * std::cos(a) - (y - cy) * std::sin(a), cy + (x - cx) * std::sin(a) + (y - cy) * std::cos(a)};
  };
  // Macro k of `before` against macro m of `turned`.
  const auto at = [&](std::size_t k, std::size_t m) {
    Findings found;
    const json& was = before.objects[static_cast<std::size_t>(before.libraryMacros[k])];
    const json& is = turned.objects[static_cast<std::size_t>(turned.libraryMacros[m])];
    const std::string object = "macro " + std::to_string(k + 1);
    const ViewPlace wasView = PlaceOfView(before, was.value("view", 0)), isView = PlaceOfView(turned, is.value("view", 0));
    // The symbols' rebuild draws a level mark anew level on the sheet, whatever turn its frame had: its
    // shelf runs along the sheet and its value is the height its marked point now stands at. It is
    // where its marked point is (the level line's start), its level line along the sheet, its value
    // the height of that point in its view from its base.
    const auto levelMark = [&]() -> std::optional<Findings> {
      if (!IsLevelMark(was) || !IsLevelMark(is)) return std::nullopt;
      const json* line = FirstSegment(turned, turned.libraryMacros[m]);
      const json* wasLine = FirstSegment(before, before.libraryMacros[k]);
      if (!line || !wasLine) return std::nullopt;
      const auto [ax, ay] = PointOf((*line)["data"]["a"]);
      const auto [bx, by] = PointOf((*line)["data"]["b"]);
      const auto a = OnSheet(ax, ay, isView), b = OnSheet(bx, by, isView);
      const auto [wx, wy] = PointOf((*wasLine)["data"]["a"]);
      const auto want = turnedPoint(OnSheet(wx, wy, wasView));
      const double tolerance = 0.05 * wasView.scale;
      // Laid out again level: a turned mark's level line no longer runs along the sheet.
      if (std::fabs(a.second - b.second) > tolerance) return std::nullopt;
      Findings found;
      if (std::fabs(a.first - want.first) > tolerance || std::fabs(a.second - want.second) > tolerance) {
        std::ostringstream s;
        s << "    its marked point stands at (" << a.first << ", " << a.second << ") on the sheet, the unturned drawing turned puts it at ("
          << want.first << ", " << want.second << ")\n";
        found.push_back({check, object, "off its turned place", s.str()});
      }
      const json& values = was["data"]["userParams"]["values"];
      const double height = (ay - values[3].value("double", 0.0)) * 0.001 + values[7].value("double", 0.0);
      const std::string text = LastText(turned, turned.libraryMacros[m]);
      char* end = nullptr;
      const double shown = std::strtod(text.c_str(), &end);
      // Written with three decimals.
      if (text.empty() || *end != 0 || std::fabs(shown - height) > 0.0005 + 1e-9) {
        std::ostringstream s;
        s << "    its value reads \"" << text << "\", the height of its marked point " << height << "\n";
        found.push_back({check, object, "value otherwise", s.str()});
      }
      return found;
    };
    // A drawn macro is where its drawing is (several libraries place a macro drawn in sheet terms at the
    // origin): the span of its drawn points, those of the unturned one turned.
    const auto from = DrawnPoints(before, before.libraryMacros[k]);
    if (!from.empty()) {
      Span want, got;
      for (const auto& [x, y] : from) {
        const auto [tx, ty] = turnedPoint(OnSheet(x, y, wasView));
        want.Take(tx, ty);
      }
      for (const auto& [x, y] : DrawnPoints(turned, turned.libraryMacros[m])) {
        const auto [sx, sy] = OnSheet(x, y, isView);
        got.Take(sx, sy);
      }
      // Five hundredths of a millimetre in the macro's own view.
      const double tolerance = 0.05 * wasView.scale;
      if (std::fabs(got.x0 - want.x0) > tolerance || std::fabs(got.y0 - want.y0) > tolerance ||
          std::fabs(got.x1 - want.x1) > tolerance || std::fabs(got.y1 - want.y1) > tolerance) {
        if (const auto level = levelMark()) return *level;
        std::ostringstream s;
        s << "    its drawing spans (" << got.x0 << ", " << got.y0 << ")-(" << got.x1 << ", " << got.y1
          << ") on the sheet, the unturned drawing turned (" << want.x0 << ", " << want.y0 << ")-(" << want.x1 << ", "
          << want.y1 << ")\n";
        found.push_back({check, object, "off its turned place", s.str()});
      }
      return found;
    }
    const json& p = was["data"].value("placement", json());
    const json& q = is["data"].value("placement", json());
    if (!p.is_array() || p.size() != 2 || !q.is_array() || q.size() != 2) return found;
    // A macro of no drawing by its placement and angle on the sheet.
    const auto [ex, ey] = turnedPoint(OnSheet(p[0].get<double>(), p[1].get<double>(), wasView));
    const auto [gx, gy] = OnSheet(q[0].get<double>(), q[1].get<double>(), isView);
    const double tolerance = 1e-3 * std::max(wasView.scale, std::max(std::fabs(ex), std::fabs(ey)));
    if (std::fabs(gx - ex) > tolerance || std::fabs(gy - ey) > tolerance) {
      std::ostringstream s;
      s << "    placed at (" << gx << ", " << gy << ") on the sheet, the unturned drawing turned puts it at (" << ex << ", "
        << ey << "): " << std::hypot(gx - ex, gy - ey) << " mm off\n";
      found.push_back({check, object, "off its turned place", s.str()});
    }
    const double wasAngle = was["data"].value("angle", 0.0) + wasView.angle;
    const double isAngle = is["data"].value("angle", 0.0) + isView.angle;
    if (!SameTurn(isAngle, wasAngle + turn.angle)) {
      std::ostringstream s;
      s << "    its angle on the sheet " << isAngle << ", the unturned drawing turned gives " << wasAngle + turn.angle << "\n";
      found.push_back({check, object, "turned otherwise", s.str()});
    }
    return found;
  };
  // A macro its library draws anew is made anew, last in the host's order: one of its library's
  // command that stands where it should is it.
  const std::size_t n = before.libraryMacros.size();
  std::vector<bool> taken(n, false);
  for (std::size_t k = 0; k < n; ++k) {
    Findings own = at(k, k);
    std::size_t match = own.empty() && !taken[k] ? k : n;
    const json& was = before.objects[static_cast<std::size_t>(before.libraryMacros[k])]["data"];
    for (std::size_t m = 0; m < n && match == n; ++m) {
      const json& is = turned.objects[static_cast<std::size_t>(turned.libraryMacros[m])]["data"];
      if (!taken[m] && is.value("library", "") == was.value("library", "") && is.value("command", 0) == was.value("command", 0) &&
          at(k, m).empty())
        match = m;
    }
    if (match < n) taken[match] = true;
    else Add(found, std::move(own));
  }
  return found;
}

namespace {

// The host's plain objects (lines, texts, dimensions, hatches, leaders of no library macro) of a
// picture's findings: a library draws its own macros anew after an edit, never these.
Findings OfNoMacro(Findings found) {
  Findings kept;
  for (Finding& f : found)
    if (f.object == "no macro") kept.push_back(std::move(f));
  return kept;
}

}  // namespace

std::vector<StepFound> TurnSteps(const Runner& runner, const fs::path& document, const Canon& reopened,
                                 const std::vector<OkAnswers>& okEdits, const std::string& library, double x, double y,
                                 const std::vector<TurnRun>& turns, const fs::path& mirrored) {
  std::vector<StepFound> steps;
  const std::string ext = document.extension().string();
  const Rebuild* rebuild = RebuildOf(library);
  std::string pictureError;
  const auto unturned = PictureOf(document, &pictureError);
  for (const TurnRun& run : turns) {
    StepFound step{run.name, {}, ""};
    if (run.mirror && mirrored.empty()) {
      step.notRun = "no mirrored drawing to compare with";
      steps.push_back(std::move(step));
      continue;
    }
    json commands = json::array({{{"select", "all"}}});
    if (run.mirror) commands.push_back({{"mirror", *run.mirror}});
    double angle = 0;
    for (const double a : run.angles) {
      // Selected anew before each step, as a user does: a library may have drawn its macros anew.
      if (commands.size() > 1) commands.push_back({{"select", "all"}});
      commands.push_back({{"rotate", "selection"}, {"about", {x, y}}, {"angle", a}});
      angle += a;
    }
    commands.push_back({{"save", "turned" + ext}});
    json input = json::array();
    for (const OkAnswers& e : okEdits) {
      commands.push_back({{"edit", e.macro}});
      input.insert(input.end(), e.input.begin(), e.input.end());
    }
    json script = TurnScript(document, "edited" + ext);
    if (rebuild) {
      script["library"] = library;
      commands.push_back(rebuild->command);
      input.insert(input.end(), rebuild->input.begin(), rebuild->input.end());
    }
    script["commands"] = commands;
    std::string folder = run.name;
    for (char& c : folder)
      if (c == ' ' || c == '+' || c == ',') c = '-';
    const Answered a = AnswerWithOk(runner, folder, script, input);
    if (!a.ok) {
      step.found.push_back({"run", "the run", a.asksMore ? "an edit asks more than OK" : "failed", "    " + a.question + "\n"});
      steps.push_back(std::move(step));
      continue;
    }
    std::string error;
    const auto turned = ReadCanon(runner.work / folder / ("turned" + ext), &error);
    const auto edited = ReadCanon(runner.work / folder / ("edited" + ext), &error);
    if (!turned || !edited) {
      step.found.push_back({"document", "the saved document", "unread", "    " + error + "\n"});
      steps.push_back(std::move(step));
      continue;
    }
    // A mirror turned by whole turns is compared with the mirror alone, edited and rebuilt as it was;
    // a turn in steps with the unturned drawing turned once.
    std::optional<Canon> mirrorAlone, mirrorEdited;
    if (run.mirror) {
      mirrorAlone = ReadCanon(mirrored / ("mirrored" + ext), &error);
      mirrorEdited = ReadCanon(mirrored / ("edited" + ext), &error);
      if (!mirrorAlone || !mirrorEdited) {
        step.found.push_back({"document", "the mirrored document", "unread", "    " + error + "\n"});
        steps.push_back(std::move(step));
        continue;
      }
    }
    const Canon& before = run.mirror ? *mirrorAlone : reopened;
    const Canon& beforeEdited = run.mirror ? *mirrorEdited : reopened;
    const TurnAbout turn{x, y, angle};
    Add(step.found, TurnedPositionFindings(before, *turned, turn, "turned"));
    if (!okEdits.empty() || rebuild) Add(step.found, TurnedPositionFindings(beforeEdited, *edited, turn, "edited and rebuilt"));
    // Every object of the drawing, the host's own too, where the turn puts it on the sheet; after the
    // edits the host's own objects still so.
    // (A mirror's by the mirror alone, edited as it was: a library fills a mirrored view anew.)
    const auto unturnedPicture = run.mirror ? PictureOf(mirrored / ("mirrored" + ext), &pictureError) : unturned;
    const auto uneditedPicture = run.mirror ? PictureOf(mirrored / ("edited" + ext), &pictureError) : unturned;
    const auto turnedPicture = PictureOf(runner.work / folder / ("turned" + ext), &pictureError);
    const auto editedPicture = PictureOf(runner.work / folder / ("edited" + ext), &pictureError);
    if (!unturnedPicture || !uneditedPicture || !turnedPicture || !editedPicture) {
      step.found.push_back({"picture", "the picture", "unread", "    " + pictureError + "\n"});
    } else {
      Add(step.found, TurnedFindings(*unturnedPicture, *turnedPicture, x, y, angle, "turned picture"));
      Add(step.found, OfNoMacro(TurnedFindings(*uneditedPicture, *editedPicture, x, y, angle, "edited picture")));
    }
    const Canon& billed = run.mirror ? *mirrorAlone : reopened;
    if (const std::string d = BillDifferences(billed, *turned); !d.empty())
      step.found.push_back({"bill", "the bill", "rows", "    the bill of the turned drawing is not the unturned one's:\n" + d});
    if (!rebuild || !rebuild->makesBill)
      if (const std::string d = BillDifferences(billed, *edited); !d.empty())
        step.found.push_back({"bill", "the bill", "rows after the edits", "    the bill of the turned and edited drawing is not the unturned one's:\n" + d});
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace road
