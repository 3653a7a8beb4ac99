#pragma once

#include <string_view>
#include <vector>

#include "valvia/outlines/outline.h"

namespace valvia {

// The outlines compiled into the library (every file of the outline folder), read once.
const std::vector<Outline>& LibraryOutlines();
// The text they were read from.
std::string_view LibraryOutlineText();
// An outline of the library by name; null when there is none.
const Outline* FindOutline(std::string_view name);

// Draws an outline with (x, y) added to every point; stretch lines reach t higher.
void DrawOutlineAt(const Outline& outline, double x, double y, double t = 0);
// Draws an outline with every x multiplied by sx and every y by sy (each +1 or -1); arc ranges turn
// by 0, 90, 180 or 270 degrees for the quadrants (+,+), (-,+), (-,-) and (+,-).
void DrawOutlineInQuadrant(const Outline& outline, int sx, int sy);

// Draws an outline mirrored about the vertical through the anchor: x - x' for every x'; arcs run the
// other way from their mirrored angles.
void DrawOutlineMirroredAt(const Outline& outline, double x, double y);

// By name: nothing is drawn (false) when the library has no such outline.
bool DrawOutlineAt(std::string_view name, double x, double y, double t = 0);
bool DrawOutlineInQuadrant(std::string_view name, int sx, int sy);
bool DrawOutlineMirroredAt(std::string_view name, double x, double y);

}  // namespace valvia
