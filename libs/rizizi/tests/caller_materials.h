#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "rizizi/external_records.h"
#include "hostapi/api2d.h"
#include "platform/codepage.h"

namespace rizizi::testing {

// A caller's host array of count MatParam items of one thickness; designation(i) names item i.
inline dt::reference CallerMaterials(int count, float thickness, float density, std::uint8_t mode,
                                     const std::function<std::string(int)>& designation) {
  const dt::reference array = dt::CreateArray(6, sizeof(MatParam));
  for (int i = 0; i < count; ++i) {
    MatParam m;
    std::memset(&m, 0, sizeof m);
    m.mode = mode;
    platform::PutFixedCp1251(m.designation, sizeof m.designation, designation(i));
    m.density = density;
    m.k = 0.5f;
    m.thickness = thickness;
    dt::AddArrayItem(array, -1, &m, sizeof m);
  }
  return array;
}

}  // namespace rizizi::testing
