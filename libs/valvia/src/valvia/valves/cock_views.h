#pragma once

#include "valvia/valves/cock_record.h"

namespace valvia {

// The view selections of product lines 0 to 2: the name of the outline a row draws, or null when its
// key has none. Dy and H are cut toward zero to whole numbers, P counts as 8 within 0.0001, a drive
// other than 2 is manual.
const char* CockLine0Outline(const CockParams& r);
const char* CockLine1Outline(const CockParams& r);
const char* CockLine2Outline(const CockParams& r);

// The view selections of product lines 3 to 5. Line 3 cuts Dy and H toward zero, matches P (bores 400
// and 500 only) within 0.0001 and reads the drive for Dy 200, H 897 only; lines 4 and 5 match H within
// 0.0001 and always name an outline. The name may be a second entry (CockOutlineDrawn resolves it).
const char* CockLine3Outline(const CockParams& r);
const char* CockLine4Outline(const CockParams& r);
const char* CockLine5Outline(const CockParams& r);

// The outline a selected name draws: the outline of a second entry, else the name itself.
const char* CockOutlineDrawn(const char* name);

// A float key cut toward zero; a value no 32-bit integer holds (or not a number) is 0, which no
// selection lists.
int CockWholeKey(float v);

}  // namespace valvia
