#pragma once

#include <cstdint>
#include <string>

#include "vediruvavor/base/records.h"

namespace vent {

// One double-valued attribute of a drawing object; by default the time stamp that marks the
// elements already handled in one move.
class CAttr {
 public:
  CAttr() = default;
  explicit CAttr(double typeNumber) : spec_{typeNumber, {0, 0, 0}, 1, sizeof(double)} {}
  virtual ~CAttr() = default;

  void SetKeys(std::int32_t k1, std::int32_t k2, std::int32_t k3);
  // The configured attribute library, else "Vediruvavor.lat" in the host's root, else in the
  // library's folder; false when none exists.
  virtual bool FindLibrary();
  // -2 no such object, 1 it has the attribute, 0 it has none.
  int Open(std::int32_t object);
  bool Create(std::int32_t object);
  // 1 written, 0 refused; below 0 as Open answered.
  int SetValue(std::int32_t object, double value);
  // The value; -1 when the object has no such attribute.
  double GetValue(std::int32_t object);
  double ValueIO(std::int32_t object, double value, bool write);

  const std::string& Library() const { return library_; }

 private:
  std::string library_;
  AttributeSpec spec_ = kTimeStampAttr;
};

// The time-stamp value of now (the same number as DateTimeStamp).
double AttrTimeStamp();

}  // namespace vent
