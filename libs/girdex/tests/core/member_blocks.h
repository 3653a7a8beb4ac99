#pragma once

#include <cstring>
#include <string>

#include "girdex/base/records.h"
#include "girdex/holes/requests.h"

// Small member blocks and request rows the tests write.
namespace girdex::testing {

// An equal angle 40x40x3, marking line offset 20, on (0, 0)-(length, 0).
inline ProfileStruct AngleOnX(float length) {
  ProfileStruct b{};
  b.gost = 8509;
  b.height = 40, b.width = 40, b.thickness = 3, b.radius = 5;
  b.x2 = length;
  b.markOffset = 20;
  b.version = 3;
  b.workCoefficient = 0.9f;
  b.quantity = 1;
  return b;
}

// A request row written field by field.
class Row {
 public:
  Row& D(double v) { return Put(v); }
  Row& F(float v) { return Put(v); }
  Row& I(std::int32_t v) { return Put(v); }
  const std::string& Bytes() const { return bytes_; }

 private:
  template <typename T>
  Row& Put(T v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    bytes_.append(b, sizeof v);
    return *this;
  }
  std::string bytes_;
};

inline AttrMark Mark(int kind, const Row& row) {
  AttrMark m;
  m.kind = static_cast<std::int16_t>(kind);
  std::memcpy(m.row, row.Bytes().data(), std::min<std::size_t>(row.Bytes().size(), sizeof m.row));
  return m;
}

}  // namespace girdex::testing
