#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// One row of the connection elements: a consumer (class "003") or a wiring device of the group.
struct CConnectionElement {
  dt::reference object = 0;
  std::string name, type, consumerKind, power, cosPhi, classCode;
};

inline constexpr const char* kConsumerClass = "003";
// Catalogue record fields of a connected object.
inline constexpr int kConnTypeField = 8;
inline constexpr int kConnNameField = 9;
inline constexpr int kConnClassField = 11;
inline constexpr int kConnCosField = 23;
inline constexpr int kConnPowerField = 24;
inline constexpr int kConnKindField = 25;

// The class code of a catalogue type id such as "ЭО#003#001": its middle part ("003").
std::string ClassCode(const std::string& typeId);

// The row of an object from its catalogue record: a consumer shows its power in kW and cos phi (a cos
// phi below 0.0001 reads "1"), a wiring device "-" and "1". A luminaire record (its type id contains
// `lampTypeId`) holds its power in W, the other consumers in kW.
CConnectionElement ConnectionRow(const std::vector<std::string>& record, dt::reference object,
                                 const std::string& lampTypeId = {});

// The group's installed power and current sum: sum(P) and sum(P / cos phi) / U * 1000 (P alone where
// cos phi is 0). A row's power or cos phi may be overridden by an edit not yet committed.
struct CGroupSums {
  double power = 0;
  double current = 0;
};
struct CLoadOverride {
  int row = -1;
  std::string power, cosPhi;  // empty: the row's own
};
CGroupSums SumLoads(const std::vector<CConnectionElement>& rows, double voltage, const CLoadOverride& edit = {});

}  // namespace dadezuvo
