// The road of every saved example: reopened in a new run and saved again it is the same document
// with the same picture, every text of it readable without turning the sheet; every library macro
// whose edit asks no more than OK, edited with OK, leaves the document as it was; a macro copied by
// an offset and the copy edited with OK leaves the original and its stored groups, puts the copy at
// the offset, gives it its own specification objects and no stored group its original lacks; the copy
// deleted with the host's delete, the document is the one before the copy; the whole drawing (as a
// window round it selects it) mirrored in a line along x, along y and a slanted one, then each macro
// edited with OK and the library's rebuild run (after the mirrors in x and in the slanted line), its
// first hot points dragged where they are, is drawn as the mirror drew it, reads without turning the
// sheet and keeps its bill;
// moved whole, each macro's box moves with it; the whole drawing turned as one, then each macro edited
// with OK and the library's rebuild run, stands where the unturned drawing turned puts it and keeps its
// bill, every object of it (the host's own too) where the turn puts it, in steps past a full turn as
// well as once; the edits and the rebuild with another view current leave the drawing as with the
// main one; the whole drawing copied bills every macro twice, each copy by its own entries, draws
// every object twice, the copies deleted bill it once again, a copy and its original each change
// alone, and with the originals deleted the library's group commands find on the copy what they
// find on the original.
//
//   drafton_road --drafton PROGRAM --example NAME --document SAVED --settings DIR --work DIR [--library NAME] [--keep 1]
//
// Exit 0 when every step ends as expected_steps.cpp expects.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "copy_steps.h"
#include "document_canon.h"
#include "drafton_runs.h"
#include "edit_answers.h"
#include "expected_steps.h"
#include "group_steps.h"
#include "judging.h"
#include "other_view_steps.h"
#include "pictures/picture_geometry.h"
#include "rebuild_steps.h"
#include "turn_steps.h"
#include "host/macro_editing.h"
#include "hostapi/documents.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_picking.h"
#include "host/persist/document_json.h"
#include "host/render/render.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Step {
  std::string name;
  road::Findings found;  // empty when the step passed
  std::string notRun;    // why the step could not be taken (it passes)
  void Fault(const std::string& check, const std::string& object, const std::string& what, const std::string& text) {
    found.push_back({check, object, what, text});
  }
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The library of a macro by its file's name ("Girdex\\Girdex.dtw" -> "Girdex").
std::string LibraryName(const json& macro) {
  std::string path = macro["data"].value("library", "");
  const auto slash = path.find_last_of("/\\");
  if (slash != std::string::npos) path = path.substr(slash + 1);
  if (path.size() > 4 && path.substr(path.size() - 4) == ".dtw") path.resize(path.size() - 4);
  return path;
}

// The picture as the renderer writes it (SVG: every display item, numbers to a thousandth of a mm).
std::string Picture(const fs::path& document, const fs::path& svg, std::string* error) {
  const auto doc = host::LoadDocumentFile(document, error);
  if (!doc) return "";
  if (!host::RenderDocument(*doc, svg.string(), error)) return "";
  return ReadFile(svg);
}

std::string Extension(const fs::path& p) { return p.extension().string(); }

// Two coordinates of a box or a placement the same within a thousandth (of a mm, or of the value).
bool Near(double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(1.0, std::abs(a)); }

json OpenScript(const fs::path& document, const std::string& save) {
  return {{"document", {{"open", fs::absolute(document).string()}}}, {"save", save}};
}

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool ok = false;
};

// A view's placement on the sheet; the system view's is the sheet's own.
struct Placement {
  double x = 0, y = 0, scale = 1, angle = 0;
};
Placement PlacementOf(dt::reference view) {
  dt::ViewRecord v{};
  if (view == 0 || dt::ViewNumber(view) == 0 || !dt::GetViewParam(view, v) || !(v.scale > 0)) return {};
  return {v.x, v.y, v.scale, v.angle};
}

// A box of a macro's view carried into the current view, where the host's steps take their numbers:
// through both views' placements, so the steps are checked on the sheet a user sees, a sheet of views
// at different scales changing as one.
Box InCurrentView(Box b, dt::reference view) {
  const Placement from = PlacementOf(view), to = PlacementOf(dt::CurrentView());
  if (!b.ok || (from.x == to.x && from.y == to.y && from.scale == to.scale && from.angle == to.angle)) return b;
  const double a = from.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double t = -to.angle * M_PI / 180, tc = std::cos(t), ts = std::sin(t);
  Box carried{1e300, 1e300, -1e300, -1e300, true};
  for (const auto& [x, y] : {std::pair{b.x0, b.y0}, std::pair{b.x1, b.y0}, std::pair{b.x0, b.y1}, std::pair{b.x1, b.y1}}) {
    const double sx = from.x + from.scale * (x * c - y * s) - to.x, sy = from.y + from.scale * (x * s + y * c) - to.y;
    const double lx = (sx * tc - sy * ts) / to.scale, ly = (sx * ts + sy * tc) / to.scale;
    carried.x0 = std::min(carried.x0, lx), carried.x1 = std::max(carried.x1, lx);
    carried.y0 = std::min(carried.y0, ly), carried.y1 = std::max(carried.y1, ly);
  }
  return carried;
}

// The boxes of the document's library macros in its current view, in the order the host numbers them.
std::vector<Box> MacroBoxes(const fs::path& document) {
  std::vector<Box> boxes;
  const dt::reference doc = dt::OpenDocument(fs::absolute(document).string(), true);
  if (!doc) return boxes;
  for (const dt::reference m : host::LibraryMacros()) {
    Box b;
    b.ok = dt::GetObjGabaritRect(m, b.x0, b.y0, b.x1, b.y1);
    boxes.push_back(InCurrentView(b, dt::ObjectView(m)));
  }
  dt::CloseDocument(doc);
  return boxes;
}

class Road {
 public:
  Road(road::Runner runner, std::string example, fs::path original, std::string scriptLibrary)
      : runner_(std::move(runner)), example_(std::move(example)), original_(std::move(original)),
        scriptLibrary_(std::move(scriptLibrary)) {}

  bool Walk() {
    std::string error;
    const auto original = road::ReadCanon(original_, &error);
    if (!original) {
      std::cout << example_ << ": " << error << "\n";
      return false;
    }
    steps_.push_back(Reopen(*original));
    if (reopened_) {
      steps_.push_back(Edits());
      steps_.push_back(Copy());
      steps_.push_back(Delete());
      for (const Line& line : MirrorLines()) steps_.push_back(Mirror(line));
      for (Step& s : Turns()) steps_.push_back(std::move(s));
      for (road::StepFound& s : road::CopyAllSteps(runner_, original_, *reopened_, width_ + std::max(50.0, width_ / 2)))
        steps_.push_back(Step{s.name, std::move(s.found), s.notRun});
      steps_.push_back(Groups());
      // The group commands the drawing takes run with the added view current too.
      steps_.push_back(OtherView(steps_.back().notRun.empty()));
    }
    bool asExpected = true;
    for (const Step& s : steps_) asExpected = Judged(s) && asExpected;
    for (const std::string& line : notes_) std::cout << line << "\n";
    return asExpected;
  }

 private:
  bool Judged(const Step& s) {
    const road::Verdict v = road::Judge(s.name, s.found, road::RightlyDiffering(example_, s.name),
                                        road::OpenFaults(example_, s.name), s.notRun);
    std::cout << v.shown;
    return v.ok;
  }

  Step Reopen(const road::Canon& original) {
    Step step{"reopen", {}, ""};
    const std::string saved = "reopened" + Extension(original_);
    const road::RunOutcome run = road::Run(runner_, "reopen", OpenScript(original_, saved));
    if (!run.ok) {
      step.Fault("run", "the reopening run", "failed", "    " + run.error + "\n");
      return step;
    }
    reopenedPath_ = runner_.work / "reopen" / saved;
    std::string error;
    reopened_ = road::ReadCanon(reopenedPath_, &error);
    if (!reopened_) {
      step.Fault("document", "the saved document", "unread", "    " + error + "\n");
      return step;
    }
    step.found = road::DocumentFindings(original, *reopened_, "document");
    std::string e1, e2;
    const std::string before = Picture(original_, runner_.work / "original.svg", &e1);
    const std::string after = Picture(reopenedPath_, runner_.work / "reopened.svg", &e2);
    if (!e1.empty() || !e2.empty())
      step.Fault("picture", "the picture", "unread", "    " + e1 + e2 + "\n");
    else if (before != after)
      step.Fault("picture", "the picture", "differs", "    original.svg, reopened.svg\n");
    if (const auto picture = road::PictureOf(original_, &e1); !picture)
      step.Fault("picture", "the picture", "unread", "    " + e1 + "\n");
    else
      road::Add(step.found, road::TextsToTurnFindings(*picture, "texts upright"));
    return step;
  }

  // Macro n of the original edited, each form answered with OK as far as that goes.
  road::Answered EditWithOk(int n) {
    json script = OpenScript(original_, "edited" + Extension(original_));
    script["commands"] = json::array({{{"edit", n}}});
    return road::AnswerWithOk(runner_, "edit-" + std::to_string(n), script);
  }

  Step Edits() {
    Step step{"edit", {}, ""};
    const road::Canon& unedited = *reopened_;
    // The entries that leave macros out here, and whether one of those macros still asked more. The
    // macros an entry names are run until one asks more; one before it that asks only OK is checked
    // as any other, the rest are left out unrun.
    std::vector<std::pair<const road::EditLeftOut*, bool>> entries;
    for (std::size_t i = 0; i < unedited.libraryMacros.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      const json& macro = unedited.objects[unedited.libraryMacros[i]];
      const std::string library = LibraryName(macro);
      const int command = macro["data"].value("command", 0);
      const std::string what = "macro " + std::to_string(n) + " (" + library + " " + std::to_string(command) + ")";
      const road::EditLeftOut* entry = road::EditAskingMore(example_, library, command);
      auto held = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == entry; });
      if (entry && held == entries.end()) held = entries.insert(entries.end(), {entry, false});
      if (entry && held->second) {
        notes_.push_back("  " + what + " left out: " + entry->reason);
        continue;
      }
      const std::string saved = "edited" + Extension(original_);
      const road::Answered a = EditWithOk(n);
      if (entry && a.asksMore) {
        held->second = true;
        notes_.push_back("  " + what + " left out: " + entry->reason);
        continue;
      }
      const std::string object = "macro " + std::to_string(n);
      if (a.asksMore) {
        step.Fault("edit", object, "asks more than OK", "    " + what + ": " + a.question + " (left out? see kEditsAskingMore)\n");
        continue;
      }
      if (!a.ok) {
        step.Fault("edit", object, "failed", "    " + what + ": " + a.question + "\n");
        continue;
      }
      if (!okInput_) okInput_ = OkEdit{n, a.input};
      okEdits_.push_back(OkEdit{n, a.input});
      std::string error;
      const auto edited = road::ReadCanon(runner_.work / ("edit-" + std::to_string(n)) / saved, &error);
      if (!edited) {
        step.Fault("edit", object, "unread", "    " + what + ": " + error + "\n");
        continue;
      }
      road::Add(step.found, road::DocumentFindings(unedited, *edited, object + " edited"));
    }
    for (const auto& [entry, asked] : entries)
      if (!asked)
        step.Fault("edit", "kEditsAskingMore", "no longer holds",
                   "    no macro it leaves out asks more than OK: the entry \"" + std::string(entry->reason) + "\" (" +
                       entry->library + " " + std::to_string(entry->command) + "): remove it\n");
    return step;
  }

  Step Copy() {
    Step step{"copy", {}, ""};
    if (!okInput_) {
      step.notRun = "no library macro whose edit asks no more than OK";
      return step;
    }
    const road::Canon& before = *reopened_;
    const int n = okInput_->macro;
    const int place = before.libraryMacros[static_cast<std::size_t>(n) - 1];
    const auto boxes = MacroBoxes(reopenedPath_);
    if (boxes.size() != before.libraryMacros.size()) {
      step.Fault("library macros", "the host", "read otherwise",
                 "    the host reads " + std::to_string(boxes.size()) + " library macros of " +
                     std::to_string(before.libraryMacros.size()) + "\n");
      return step;
    }
    // A macro of parts without an extent (texts of a leader) is known by its placement alone.
    const Box box = boxes[static_cast<std::size_t>(n) - 1];
    // Clear of the original, so that the copy meets nothing the original touches.
    const double width = box.ok ? box.x1 - box.x0 : 0;
    const double dx = width + std::max(50.0, width / 2), dy = 0;
    // The copy edited, saved as it stands, then deleted again in the same run (the delete step reads
    // what the run saves last): one run serves both steps.
    const std::string saved = "copied" + Extension(original_);
    json script = OpenScript(original_, "deleted" + Extension(original_));
    const int copyNumber = static_cast<int>(before.libraryMacros.size()) + 1;
    script["commands"] = json::array({{{"select", {n}}}, {{"copy", {dx, dy}}}, {{"edit", copyNumber}}, {{"save", saved}},
                                      {{"delete", {copyNumber}}}});
    const std::string what = "macro " + std::to_string(n) + " copied by (" + std::to_string(dx) + ", 0)";
    road::Answered a = road::AnswerWithOk(runner_, "copy", script, okInput_->input);
    if (a.asksMore) {
      // The copy's edit asks more: the rest of the step is checked on the copy unedited.
      step.Fault("copy's edit", "the copy", "asks more than OK", "    " + what + ", the copy edited with OK: " + a.question + "\n");
      script["commands"].erase(2);
      a = road::AnswerWithOk(runner_, "copy", script, json::array());
    }
    if (!a.ok) {
      step.Fault("run", "the copy", "failed", "    " + what + ": " + a.question + "\n");
      return step;
    }
    const fs::path copiedPath = runner_.work / "copy" / saved;
    std::string error;
    const auto after = road::ReadCanon(copiedPath, &error);
    if (!after) {
      step.Fault("document", "the saved document", "unread", "    " + error + "\n");
      return step;
    }
    road::Add(step.found, road::DocumentFindingsInFirst(before, *after, before.objects.size(), "originals"));
    std::istringstream groups(road::CopyGroupDifferences(before, *after, place));
    for (std::string line; std::getline(groups, line);)
      step.Fault("stored groups", line.find("the copy is in") != std::string::npos ? "the copy" : "the originals",
                 line.find("the copy is in") != std::string::npos ? "in more groups" : "changed", "  " + line + "\n");
    const int more = static_cast<int>(after->libraryMacros.size() - before.libraryMacros.size());
    if (more != 1)
      step.Fault("library macros", "the copy", std::to_string(more) + " more",
                 "    " + what + ": " + std::to_string(before.libraryMacros.size()) + " library macros became " +
                     std::to_string(after->libraryMacros.size()) + "\n");
    if (!box.ok && more == 1) {
      const json& at = before.objects[place]["data"];
      const json& copyAt = after->objects[after->libraryMacros.back()]["data"];
      if (at.contains("placement") && copyAt.contains("placement") &&
          (!Near(copyAt["placement"][0].get<double>(), at["placement"][0].get<double>() + dx) ||
           !Near(copyAt["placement"][1].get<double>(), at["placement"][1].get<double>() + dy)))
        step.Fault("placement", "the copy", "off the offset",
                   "    " + what + ": the copy is placed at " + copyAt["placement"].dump() + ", the original at " +
                       at["placement"].dump() + "\n");
    }
    const auto afterBoxes = MacroBoxes(copiedPath);
    if (box.ok && afterBoxes.size() == before.libraryMacros.size() + 1) {
      const Box& original = afterBoxes[static_cast<std::size_t>(n) - 1];
      const Box& copy = afterBoxes.back();
      if (!Near(original.x0, box.x0) || !Near(original.y0, box.y0) || !Near(original.x1, box.x1) || !Near(original.y1, box.y1))
        step.Fault("box", "macro " + std::to_string(n), "moved", "    " + what + ": the original moved\n");
      const bool moved = copy.ok && Near(copy.x0, box.x0 + dx) && Near(copy.y0, box.y0 + dy) &&
                         Near(copy.x1, box.x1 + dx) && Near(copy.y1, box.y1 + dy);
      if (!moved) {
        std::ostringstream s;
        s << "    " << what << ": the copy spans (" << copy.x0 << ", " << copy.y0 << ")-(" << copy.x1 << ", " << copy.y1
          << "), the original (" << box.x0 << ", " << box.y0 << ")-(" << box.x1 << ", " << box.y1 << ")\n";
        step.Fault("box", "the copy", "not the original's moved", s.str());
      }
    }
    // The copy takes as many specification objects as the original has.
    const std::vector<int> parts = road::WithParts(before, place);
    int own = 0;
    for (const auto& o : before.objects) {
      if (o.value("kind", "") != "specification") continue;
      bool names = false;
      for (const auto& g : o["data"].value("geometry", json::array()))
        names = names || std::find(parts.begin(), parts.end(), g.get<int>()) != parts.end();
      own += names;
    }
    const int specBefore = road::CountOfKind(before, "specification"), specAfter = road::CountOfKind(*after, "specification");
    if (specAfter != specBefore + own)
      step.Fault("specification objects", "the copy", "count",
                 "    " + what + ": " + std::to_string(specBefore) + " specification objects became " +
                     std::to_string(specAfter) + " (the original has " + std::to_string(own) + ")\n");
    copied_ = Copied{runner_.work / "copy" / ("deleted" + Extension(original_)), copyNumber};
    return step;
  }

  // The copy, once edited, deleted with the host's delete in the copy step's run: the document before
  // the copy, its bill back to its count.
  Step Delete() {
    Step step{"delete", {}, ""};
    if (!copied_) {
      step.notRun = "no copy was made";
      return step;
    }
    const road::Canon& before = *reopened_;
    const std::string what = "the copy (macro " + std::to_string(copied_->macro) + ") deleted";
    std::string error;
    const auto after = road::ReadCanon(copied_->path, &error);
    if (!after) {
      step.Fault("document", "the saved document", "unread", "    " + error + "\n");
      return step;
    }
    road::Add(step.found, road::DocumentFindings(before, *after, "document"));
    const int specBefore = road::CountOfKind(before, "specification"), specAfter = road::CountOfKind(*after, "specification");
    if (specAfter != specBefore)
      step.Fault("specification objects", "the bill", "count",
                 "    " + what + ": the bill has " + std::to_string(specAfter) + " specification objects, " +
                     std::to_string(specBefore) + " before the copy\n");
    return step;
  }

  struct Line {
    std::string name;
    double x0, y0, x1, y1;
    bool edits;  // the macros are edited with OK after this mirror
  };

  // The box of everything the reopened drawing draws (the sheet's frame and title block aside), in
  // its current view, where the host's steps take their numbers.
  Box DrawingBox() {
    std::string error;
    const auto picture = road::PictureOf(reopenedPath_, &error);
    Box box{1e300, 1e300, -1e300, -1e300, false};
    if (!picture) return box;
    const double a = -picture->viewAngle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const auto take = [&](host::Pt p) {
      const double x = p.x - picture->viewX, y = p.y - picture->viewY;
      const double u = (x * c - y * s) / picture->viewScale, v = (x * s + y * c) / picture->viewScale;
      box = {std::min(box.x0, u), std::min(box.y0, v), std::max(box.x1, u), std::max(box.y1, v), true};
    };
    for (const auto& d : picture->list.items) {
      if (!picture->viewOf.count(d.object)) continue;
      const host::render::Path* path = nullptr;
      if (const auto* st = std::get_if<host::render::Stroke>(&d.shape)) path = &st->path;
      else if (const auto* f = std::get_if<host::render::Fill>(&d.shape)) path = &f->path;
      else if (const auto* t = std::get_if<host::render::TextRun>(&d.shape)) take(t->p);
      if (!path) continue;
      for (const auto& op : path->ops) {
        if (op.kind == host::render::PathOp::kArc) {
          take({op.centre.x - op.r, op.centre.y - op.r});
          take({op.centre.x + op.r, op.centre.y + op.r});
        } else if (op.kind != host::render::PathOp::kClose) {
          take(op.p);
        }
      }
    }
    return box;
  }

  // Lines through the middle of the drawing's macros: one along y (a mirror in x), one along x (a
  // mirror in y), one at 30 degrees. The edits, the longest part of a run, follow the mirror in x and
  // the slanted one (a turn and a mirror at once).
  std::vector<Line> MirrorLines() {
    boxes_ = MacroBoxes(reopenedPath_);
    Box all;
    for (const Box& b : boxes_) {
      if (!b.ok) continue;
      all = all.ok ? Box{std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1), true} : b;
    }
    // A drawing of no library macro (the host's own lines, texts and dimensions) by what it draws.
    if (!all.ok) all = DrawingBox();
    if (!all.ok) return {};
    const double cx = (all.x0 + all.x1) / 2, cy = (all.y0 + all.y1) / 2;
    width_ = all.x1 - all.x0;
    middle_ = {cx, cy};
    return {{"mirror in x", cx, cy, cx, cy + 100, true},
            {"mirror in y", cx, cy, cx + 100, cy, false},
            {"mirror slanted", cx, cy, cx + 86.6025, cy + 50, true}};
  }

  // The drawing whose bill the mirrored one must have: the unmoved one, with the library's rebuild
  // run on it where that makes the bill anew (one run, shared by the lines).
  fs::path UnmovedBill(const std::string& library) {
    const road::Rebuild* rebuild = road::RebuildOf(library);
    if (!rebuild || !rebuild->makesBill) return reopenedPath_;
    if (unmovedBill_) return *unmovedBill_;
    const std::string saved = "rebuilt" + Extension(original_);
    json script = OpenScript(original_, saved);
    script["library"] = library;
    script["commands"] = json::array({rebuild->command});
    script["input"] = rebuild->input;
    const road::RunOutcome run = road::Run(runner_, "unmoved-rebuilt", script);
    unmovedBill_ = run.ok ? runner_.work / "unmoved-rebuilt" / saved : reopenedPath_;
    if (!run.ok) notes_.push_back("  the rebuild of the unmoved drawing failed: " + run.error);
    return *unmovedBill_;
  }

  // The whole drawing (lines, texts, dimensions, leaders and macros, as a window round it selects them)
  // mirrored in the line, then each macro whose edit asks no more than OK edited with OK (where the
  // line says so), their first hot points dragged where they stand, then the whole drawing moved by an
  // offset, in one run.
  Step Mirror(const Line& line) {
    Step step{line.name, {}, ""};
    const std::size_t count = reopened_->libraryMacros.size();
    const std::string ext = Extension(original_);
    const double dx = width_ + std::max(50.0, width_ / 2);
    const json all = "all";
    json commands = json::array({{{"select", all}}, {{"mirror", {line.x0, line.y0, line.x1, line.y1}}}, {{"save", "mirrored" + ext}}});
    json input = json::array();
    for (const OkEdit& e : line.edits ? okEdits_ : std::vector<OkEdit>{}) {
      commands.push_back({{"edit", e.macro}});
      input.insert(input.end(), e.input.begin(), e.input.end());
    }
    // Then the library's own rebuild of what it drew, in the run of the edits.
    json script = OpenScript(original_, "moved" + ext);
    const std::string library = count ? LibraryName(reopened_->objects[reopened_->libraryMacros.front()]) : "";
    if (const road::Rebuild* rebuild = road::RebuildOf(library); rebuild && line.edits) {
      script["library"] = library;
      commands.push_back(rebuild->command);
      input.insert(input.end(), rebuild->input.begin(), rebuild->input.end());
    }
    commands.push_back({{"save", "edited" + ext}});
    // Its first two hot points dragged where they are: the library redraws it from the drag.
    for (std::size_t i = 1; i <= count; ++i)
      for (int point : {0, 1})
        commands.push_back({{"drag", static_cast<int>(i)}, {"point", point}, {"by", {0, 0}}, {"optional", true}});
    commands.push_back({{"save", "dragged" + ext}});
    commands.push_back({{"select", all}});
    commands.push_back({{"move", {dx, 0}}});
    script["commands"] = commands;
    std::string folder = line.name;
    std::replace(folder.begin(), folder.end(), ' ', '-');
    const road::Answered a = road::AnswerWithOk(runner_, folder, script, input);
    if (!a.ok) {
      step.Fault("run", "the run", a.asksMore ? "an edit asks more than OK" : "failed", "    " + a.question + "\n");
      return step;
    }
    const fs::path dir = runner_.work / folder;
    if (line.name == "mirror in x") mirroredInX_ = dir;
    std::string error;
    const bool editedAny = line.edits && !okEdits_.empty();
    const auto mirrored = road::PictureOf(dir / ("mirrored" + ext), &error);
    // Without an edit or a rebuild the edited drawing is the mirrored one, saved again.
    const bool redrawn = editedAny || script.contains("library");
    const auto edited = redrawn ? road::PictureOf(dir / ("edited" + ext), &error) : mirrored;
    const auto dragged = road::PictureOf(dir / ("dragged" + ext), &error);
    const auto moved = road::PictureOf(dir / ("moved" + ext), &error);
    if (!mirrored || !edited || !dragged || !moved) {
      step.Fault("picture", "the picture", "unread", "    " + error + "\n");
    } else {
      // The host's mirror itself: the unmirrored drawing reflected in the line on the sheet.
      if (!unmirrored_) unmirrored_ = road::PictureOf(reopenedPath_, &error);
      if (unmirrored_)
        road::Add(step.found, road::ReflectedFindings(*unmirrored_, *mirrored, line.x0, line.y0, line.x1, line.y1, "mirrored picture"));
      else
        step.Fault("picture", "the unmirrored picture", "unread", "    " + error + "\n");
      if (editedAny)
        road::Add(step.found, road::StepFindings(*mirrored, *edited, true, "edited picture"));
      // Without an edit or a rebuild the drag draws the mirror's macros again first.
      road::Add(step.found, road::StepFindings(*edited, *dragged, !redrawn, "dragged picture"));
      // What the mirror leaves must read without turning the sheet, every text from the mirror on (the
      // host's mirror keeps them readable, a library draws its own so again).
      const char* names[] = {"mirrored", "edited", "dragged", "moved"};
      const road::Picture* pictures[] = {&*mirrored, &*edited, &*dragged, &*moved};
      for (int k = 0; k < 4; ++k)
        road::Add(step.found, road::TextsToTurnFindings(*pictures[k], std::string("texts upright, ") + names[k]));
    }
    std::string billError;
    const fs::path unmovedPath = line.edits ? UnmovedBill(library) : reopenedPath_;
    const auto unmoved = unmovedPath == reopenedPath_ ? reopened_ : road::ReadCanon(unmovedPath, &billError);
    const auto last = road::ReadCanon(dir / ("moved" + ext), &billError);
    if (unmoved && last) {
      if (const std::string d = road::BillDifferences(*unmoved, *last); !d.empty())
        step.Fault("bill", "the bill", "rows", "    the bill of the mirrored, edited and moved drawing is not the bill of the unmoved one:\n" + d);
    } else {
      step.Fault("bill", "the saved document", "unread", "    " + billError + "\n");
    }
    const auto before = MacroBoxes(dir / ("dragged" + ext));
    const auto after = MacroBoxes(dir / ("moved" + ext));
    if (before.size() != count || after.size() != count) {
      step.Fault("library macros", "the host", "read otherwise", "    the host reads " + std::to_string(before.size()) + " and " + std::to_string(after.size()) +
                    " library macros of " + std::to_string(count) + "\n");
      return step;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const Box &b = before[i], &m = after[i];
      if (!b.ok || !m.ok) continue;
      if (Near(m.x0, b.x0 + dx) && Near(m.x1, b.x1 + dx) && Near(m.y0, b.y0) && Near(m.y1, b.y1)) continue;
      std::ostringstream s;
      s << "    macro " << i + 1 << " moved by (" << dx << ", 0) after the mirror spans (" << m.x0 << ", " << m.y0 << ")-("
        << m.x1 << ", " << m.y1 << "), before the move (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")\n";
      step.Fault("moved boxes", "macro " + std::to_string(i + 1), "not moved with the drawing", s.str());
    }
    return step;
  }

  // The whole drawing selected and turned as one by 30, 90 and 180 degrees about a point right of it
  // and below its middle, then every macro edited with OK and the library's rebuild run; then in
  // steps that sum past a full turn (180 and 270, -90 five times, a mirror in x and 180 twice), each
  // against one turn to the same place.
  std::vector<Step> Turns() {
    std::vector<Step> steps;
    if (!middle_) {
      steps.push_back(Step{"turn", {}, "the drawing has no extent"});
      return steps;
    }
    std::vector<road::OkAnswers> edits;
    for (const OkEdit& e : okEdits_) edits.push_back({e.macro, e.input});
    const std::size_t count = reopened_->libraryMacros.size();
    const std::string library = count ? LibraryName(reopened_->objects[reopened_->libraryMacros.front()]) : "";
    const auto [cx, cy] = *middle_;
    const std::vector<road::TurnRun> turns{
        {"turn 30", {30}, std::nullopt},
        {"turn 90", {90}, std::nullopt},
        {"turn 180", {180}, std::nullopt},
        {"turn 180+270", {180, 270}, std::nullopt},
        {"turn -90x5", {-90, -90, -90, -90, -90}, std::nullopt},
        {"mirror, turn 180+180", {180, 180}, std::vector<double>{cx, cy, cx, cy + 100}},
    };
    for (road::StepFound& s : road::TurnSteps(runner_, original_, *reopened_, edits, library, cx + width_ + 100, cy - 100,
                                              turns, mirroredInX_))
      steps.push_back(Step{s.name, std::move(s.found), s.notRun});
    return steps;
  }

  // The drawing given a view of its own at another scale, place and angle, made current: the edits
  // and the rebuild there leave the drawing as they leave it with the main view current.
  Step OtherView(bool groupsWalk) {
    std::vector<road::OkAnswers> edits;
    for (const OkEdit& e : okEdits_) edits.push_back({e.macro, e.input});
    const std::size_t count = reopened_->libraryMacros.size();
    const std::string library = count ? LibraryName(reopened_->objects[reopened_->libraryMacros.front()]) : "";
    const std::string groupLibrary = groupsWalk ? (scriptLibrary_.empty() ? library : scriptLibrary_) : "";
    road::StepFound s = road::OtherViewStep(runner_, original_, edits, library, groupLibrary);
    return Step{s.name, std::move(s.found), s.notRun};
  }

  // The whole drawing copied, its originals deleted: the library's commands that walk its groups
  // find on the copy what they find on the original.
  Step Groups() {
    const std::size_t count = reopened_->libraryMacros.size();
    const std::string library = count ? LibraryName(reopened_->objects[reopened_->libraryMacros.front()]) : "";
    road::StepFound s = road::GroupStep(runner_, original_, *reopened_, scriptLibrary_.empty() ? library : scriptLibrary_,
                                        width_ + std::max(50.0, width_ / 2));
    return Step{s.name, std::move(s.found), s.notRun};
  }

  struct OkEdit {
    int macro;
    json input;
  };
  struct Copied {
    fs::path path;  // what the copy step's run saved once the copy was deleted again
    int macro;      // the copy's number among its library macros
  };
  road::Runner runner_;
  std::string example_;
  fs::path original_;
  std::string scriptLibrary_;  // the library the example's script ran (its group commands' library)
  fs::path reopenedPath_;
  std::optional<road::Canon> reopened_;
  std::optional<road::Picture> unmirrored_;  // the reopened drawing's picture, read once a mirror needs it
  std::optional<OkEdit> okInput_;
  std::vector<OkEdit> okEdits_;  // every macro whose edit asks no more than OK, with its answers
  std::vector<Box> boxes_;
  double width_ = 0;             // of the box of every macro
  std::optional<std::pair<double, double>> middle_;  // of that box
  std::optional<Copied> copied_;
  std::optional<fs::path> unmovedBill_;
  fs::path mirroredInX_;                  // the run of the mirror in x, once it ran  // the unmoved drawing rebuilt, once a line asked for it
  std::vector<Step> steps_;
  std::vector<std::string> notes_;
};

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* needed : {"--drafton", "--example", "--document", "--settings", "--work"}) {
    if (!args.count(needed)) {
      std::cerr << "usage: drafton_road --drafton PROGRAM --example NAME --document SAVED --settings DIR --work DIR\n";
      return 2;
    }
  }
  try {
    road::Runner runner{args["--drafton"], args["--work"], args["--settings"]};
    fs::remove_all(runner.work);
    fs::create_directories(runner.work);
    Road road(runner, args["--example"], args["--document"], args["--library"]);
    if (!road.Walk()) return 1;
    // The runs of a road that holds are of no further use (but asked to be kept, --keep 1); a failing
    // one keeps them to be looked at.
    if (args["--keep"] != "1") fs::remove_all(runner.work);
    return 0;
  } catch (const std::exception& e) {
    std::cout << args["--example"] << ": " << e.what() << "\n";
    return 1;
  }
}
