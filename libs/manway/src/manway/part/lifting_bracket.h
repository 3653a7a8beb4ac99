#pragma once

// The lifting device's bracket 1034 and what its table's columns hold. The table keys a row by
// pressure, diameter and the shell thickness (column 2) of the device it carries.

namespace manway {

class TThing;

namespace bracket {

constexpr int kThickness = 2;  // shell thickness the row serves
constexpr int kBar = 3;        // bar diameter d
constexpr int kDrop = 4;       // from the top of the flat end down to the arm's axis
constexpr int kArmEnd = 5;     // the arm's end face, from the bar's vertical axis
constexpr int kFlatWidth = 6;  // width of the flat end

constexpr double kBendRadius = 150.0;  // inner radius of the bend
constexpr double kFlatTop = 40.0;      // the flat end's top above the origin
constexpr double kPinFromEnd = 10.0;   // the split pin's hole, from the arm's end

}  // namespace bracket

// The bracket's row: inside a device the one its shell thickness keys too; alone, or for a
// thickness the table does not key, the row of its pressure and diameter, so that a bracket never
// takes another bracket's sizes; the first row only when neither is found. -1 for an empty table.
int BracketRow(const TThing& part);

}  // namespace manway
