/*
 * Fills a material record with its defaults and passes its two fixed-size text fields through the
 * platform's Windows-1251 helpers, handing each one the field's full size.
 */
#include "rizizi/base/material_part.h"

#include <cstring>

#include "platform/codepage.h"

namespace rizizi {

MaterialPart DefaultMaterial() {
  MaterialPart m;
  // Zeroes the packed record whole, so both texts start as zero bytes and source becomes
  // kSourceNone.
  std::memset(&m, 0, sizeof m);
  m.mode = kModeMiddleLine;
  m.density = 7.85f;
  m.k = 0.5f;
  m.thickness = 5.0f;
  return m;
}

std::string Designation(const MaterialPart& m) { return platform::GetFixedCp1251(m.designation, sizeof m.designation); }

void SetDesignation(MaterialPart& m, const std::string& utf8) {
  platform::PutFixedCp1251(m.designation, sizeof m.designation, utf8);
}

std::string Reference(const MaterialPart& m) { return platform::GetFixedCp1251(m.reference, sizeof m.reference); }

void SetReference(MaterialPart& m, const std::string& utf8) {
  platform::PutFixedCp1251(m.reference, sizeof m.reference, utf8);
}

}  // namespace rizizi
