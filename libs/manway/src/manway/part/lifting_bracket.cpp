/*
 * Picks the bracket's table row, trying the shell thickness first inside a device and falling back
 * step by step.
 */
#include "manway/part/lifting_bracket.h"

#include "manway/part/thing.h"

namespace manway {

int BracketRow(const TThing& part) {
  if (part.FRows.empty()) return -1;
  int row = -1;
  if (part.InnerPart())
    row = FindSizeRowWith(part.FRows, bracket::kThickness, part.Diameter(), part.Pressure(), part.Common().thickness);
  if (row < 0) row = part.SizeRow();
  return row >= 0 ? row : 0;
}

}  // namespace manway
