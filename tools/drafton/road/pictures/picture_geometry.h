#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "findings.h"
#include "host/render/display_list.h"

// The drawn geometry of a picture as the host lays it out (its display list), whatever the order and
// direction its lines were drawn in: every line by its ends, every arc by its ends and its middle,
// every filled outline by its edges, every text by its words, its height and the middle of its box.
// A text's turn is not compared: one the host's mirror turned over and one drawn readable in the same
// box are the same text; whether a reader must turn the sheet is asked apart (TextsToTurnFor).
namespace road {

// The display list of a saved document; nullopt with the reason in *error.
std::optional<host::render::DisplayList> DisplayListOf(const std::filesystem::path& document, std::string* error);

// Where the geometry of `after` differs from that of `before`, in a few lines ("" when the same).
// Numbers a rounding apart (within 0.01 mm) are the same; a text's box within half its height.
std::string GeometryDifferences(const host::render::DisplayList& before, const host::render::DisplayList& after,
                                std::size_t most = 6);

// The texts a reader must turn the sheet for: their direction on the sheet past 90 degrees (upside
// down or read from the left); "" when every text reads from the bottom or the right.
std::string TextsToTurnFor(const host::render::DisplayList& list, std::size_t most = 6);

// A saved document's picture with every object's library macro: the number of the library macro it
// is part of (from 1, in the host's order of library macros; 0 for an object of none), and the view
// its macro (or itself) stands in. One reading.
struct Picture {
  host::render::DisplayList list;
  std::map<dt::reference, int> macroOf;
  std::map<dt::reference, std::uint32_t> viewOf;
  std::uint32_t currentView = 0;  // the view a host step's points are given in
  double viewX = 0, viewY = 0, viewScale = 1, viewAngle = 0;  // its place on the sheet (angle in degrees)
  // What the host lays out anew after a step, by what defines it, on the sheet: a dimension by what it
  // measures and its defining points (its text and extension lines go where the layout puts them), a
  // leader by its points (its shelf and texts read the way the layout turns them), a level mark by its
  // marked point, a text object as a whole (its lines and symbols read where the mirror put its box), a
  // hatch by its outline (its lines are drawn at their own angle).
  struct Measured {
    dt::reference object = 0;
    std::string what;               // its kind, and a dimension's measured value
    std::vector<host::Pt> points;  // its defining points, in any order
  };
  std::vector<Measured> measured;
  std::map<dt::reference, double> textTurns;    // every text object's turn on the sheet, degrees
  std::map<dt::reference, host::Pt> paragraphs;  // a paragraph's box middle on the sheet
  std::vector<host::render::DisplayItem> outlines;  // each hatch's boundary, a stroke of the hatch
};
std::optional<Picture> PictureOf(const std::filesystem::path& document, std::string* error);

// Where `after`, drawn again after a host step (the whole drawing mirrored, edited, dragged), differs
// from `before`, as GeometryDifferences tells it, by two rules of what a redraw rightly does:
// - `mirroredBefore` (`before` as the host's mirror left it): the host mirrors a text's base point and
//   direction, not its letters, so a macro's text hangs in its box turned over about its base line;
//   its library draws it upright in that box or in the box the mirror put its letters in (turned
//   over about the base line back again).
// - The objects of a view other than the current one (a library's view of a region of the drawing)
//   the host moves by the step's numbers taken in that view's own frame, off the view's place; the
//   library fills the view again at its place, turned as it shows its region. The region's drawing
//   is the same if one move and turn of it (never a mirror) lays one on the other; what the library
//   lays out round it anew (the view's texts and its own symbols: a marker, break lines) must be the
//   same things (pens, words and heights), wherever its layout puts them.
// Each difference a finding of `check` on the library macro it is part of ("macro 2", "no macro"):
// its drawing ("drawn otherwise"), its texts moved ("texts placed otherwise": the same words and
// heights elsewhere) or its texts changed ("texts changed").
Findings StepFindings(const Picture& before, const Picture& after, bool mirroredBefore, const std::string& check,
                      std::size_t most = 6);
// Where `mirrored`, the whole drawing mirrored by the host in the line (x0, y0)-(x1, y1) of the current
// view of `unmirrored`, is not `unmirrored` reflected in that line on the sheet: every view's drawing
// as the sheet shows it, the sheet's own parts left out. A text object by the middle of all it draws
// (a paragraph by its box) and its words, a plain text run by the middle of its box or that box turned
// over about its base line; a dimension by its kind, value, words and defining points, a leader by its
// points and words, a level mark by its point, a hatch by its outline. Findings of `check` as
// StepFindings gives them.
Findings ReflectedFindings(const Picture& unmirrored, const Picture& mirrored, double x0, double y0, double x1, double y1,
                           const std::string& check, std::size_t most = 6);

// Where `turned`, the whole drawing turned by the host about (x, y) of the current view of `unturned`
// by `angle` degrees, is not `unturned` so turned on the sheet; read as ReflectedFindings reads.
Findings TurnedFindings(const Picture& unturned, const Picture& turned, double x, double y, double angle,
                        const std::string& check, std::size_t most = 6);
// Where `copied`, the whole drawing copied by the host by (dx, dy) of the current view of `original`,
// is not `original` beside itself moved so on the sheet; read as ReflectedFindings reads.
Findings CopiedFindings(const Picture& original, const Picture& copied, double dx, double dy, const std::string& check,
                        std::size_t most = 6);

// The findings shown.
std::string StepDifferences(const Picture& before, const Picture& after, bool mirroredBefore, std::size_t most = 6);

// The texts a reader must turn the sheet for, a finding ("texts to turn the sheet for") on each
// library macro (or "no macro") that has them.
Findings TextsToTurnFindings(const Picture& picture, const std::string& check, std::size_t most = 6);

}  // namespace road
