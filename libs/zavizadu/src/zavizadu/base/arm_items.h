#pragma once

#include <cstdint>
#include <string>

namespace zavizadu {

// One bar: class and diameter; count and length are what the drawing made of it.
class CArmItem {
 public:
  virtual ~CArmItem() = default;
  virtual void Reset();
  // Class and diameter.
  virtual bool Equals(const CArmItem& other) const;

  std::string strClass;
  std::int32_t nDiameter = 0;
  std::int32_t nCount = 0;
  std::int32_t nOther = 0;
  double dLength = 0.0;
};

// A bar laid at a step.
class CArmStepItem : public CArmItem {
 public:
  void Reset() override;
  // Class, diameter, step, and the length within 0.1.
  bool EqualsStep(const CArmStepItem& other) const;

  std::int32_t nStep = 0;
};

// A group of bars with its outlet, as the element records and the settings keep it.
class CArmParam : public CArmStepItem {
 public:
  CArmParam() { nFlag = 1; }
  void Reset() override;
  // Class, diameter, step, flag and outlet exactly.
  bool EqualsParam(const CArmParam& other) const;

  std::int32_t nFlag = 1;
  std::int32_t nOutPut = 0;
};

}  // namespace zavizadu
