#pragma once

#include "valves/cock_record.h"

namespace valvia {

// The view selections of product lines 0 to 2: the name of the outline a row draws, or null when its
// key has none. Dy and H are cut toward zero to whole numbers, P counts as 8 within 0.0001, a drive
// other than 2 is manual.
const char* CockLine0Outline(const CockParams& r);
const char* CockLine1Outline(const CockParams& r);
const char* CockLine2Outline(const CockParams& r);

// A float key cut toward zero; a value no 32-bit integer holds (or not a number) is 0, which no
// selection lists.
int CockWholeKey(float v);

}  // namespace valvia
