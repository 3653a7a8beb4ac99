#pragma once

#include <cstdint>
#include <string>

namespace valvia {

// A linear dimension between two points with the user's text in place of the measured value:
// horizontal with its line moved by `offset` along y (DrawDimH) or vertical with it moved along x
// (DrawDimV). The three trailing numbers go into the host record unchanged.
void DrawDimH(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double widthFactor, bool noText, int pass1 = 0,
              int pass2 = 0, int pass3 = 0);
void DrawDimV(const std::string& text, double x1, double y1, double x2, double y2, double offset,
              std::uint8_t endMark, double textHeight, double widthFactor, bool noText, int pass1 = 0,
              int pass2 = 0, int pass3 = 0);
// An angle mark: the host's angular dimension about (x, y) with the dimension arc of radius u, from the
// direction v to the direction v + w... as the pipe previews use it: u 20, v 90, w 0, k -1.
void DrawTextMark(const std::string& text, float u, float v, float w, std::int16_t k, std::uint8_t endMark, double x,
                  double y, double textHeight);
// One elliptic arc about (xc, yc) with the semi-axes along x and y, from the direction `start` to `end`
// (degrees from +x, seen from the centre), clockwise, in the main line style.
void DrawEllipseArc(double xc, double yc, double ax, double ay, double start, double end);

// A style that computes a corner without drawing it.
inline constexpr int kNoDraw = 0x8000;

// The corner of two lines (each a point and a direction): a segment from each point to where they
// meet, unless the style is kNoDraw; the meeting point in `corner`. False (nothing drawn) for parallel
// lines.
bool DrawCorner(double x1, double y1, double angle1, double x2, double y2, double angle2, int style, double& cx,
                double& cy);
// A rounded corner: the fillet `solution` (host order) of the two lines with the radius: a segment from
// each point to its tangent point and the arc between them, unless the style is kNoDraw. `out` gets
// the centre and the two tangent points (six numbers). With a radius of 0.0001 or less it is the plain
// corner, its point in all three places. False when the lines have no fillet (or do not meet).
bool DrawRoundCorner(double x1, double y1, double angle1, double x2, double y2, double angle2, double radius,
                     int solution, int style, double out[6]);

}  // namespace valvia
