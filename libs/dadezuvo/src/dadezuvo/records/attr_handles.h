#pragma once

#include <array>
#include <map>
#include <memory>

#include "appbase/host/lib_attr.h"

namespace appbase {
class CQvbRecord;
}

namespace dadezuvo {

// Attribute types of the electrical objects (dovozoze.lat).
namespace attrtype {
inline constexpr double kObjectRecord = 314977659862.0;
inline constexpr double kFrame = 274088534790.0;
inline constexpr double kEndLinks = 107363037491.0;
inline constexpr double kStartLinks = 313598759575.0;
inline constexpr double kBranchEnds = 319389732387.0;
inline constexpr double kChainLinks = 321096205265.0;
inline constexpr double kSumRestart = 192120334027.0;
inline constexpr double kSwitchBoxes = 333936257258.0;
inline constexpr double kSwitchingGroup = 180877092317.0;
inline constexpr double kCableLinks1 = 207048984765.0;
inline constexpr double kCableLinks2 = 208116462917.0;
inline constexpr double kSwitch = 159770683056.0;
inline constexpr double kWires = 264990338480.0;
inline constexpr double kSwitchKeys = 317994006778.0;
inline constexpr double kSwitchTriples = 309180875347.0;
inline constexpr double kBoxCounter = 160390148112.0;
inline constexpr double kBoxFlag = 236537141784.0;
inline constexpr double kGroupLineData = 142622839451.0;
inline constexpr double kMarkTexts = 314628457493.0;
inline constexpr double kSwitchingMark = 301194981766.0;
inline constexpr double kLength = 161064730633.0;
inline constexpr double kCable = 144755512462.0;
inline constexpr double kCatalogueLink = 206885710668.0;
inline constexpr double kLibraryGroup = 285674956952.0;
}  // namespace attrtype

// The object record of a library object: record number, kind code, three catalogue values and the
// catalogue record's real value.
using ObjectRecord = std::array<double, 6>;

// The attribute handles and the catalogue-record reader the electrical commands make on first use;
// everything goes after each command (FreeCommandObjects).
class CAttrHandles {
 public:
  CAttrHandles();
  ~CAttrHandles();

  appbase::CLibAttr& EnsureObjectRecordHandle();
  // Every handle of the table but those of the timing log, the library-objects marker, the cable, the
  // length and the catalogue link; the record reader too with `withReader`.
  void EnsureAttrHandles(bool withReader);
  // True when the reader was made now.
  bool EnsureRecordReader();
  void FreeRecordReader();
  void FreeCommandObjects();

  // The handle of a type; none until made.
  appbase::CLibAttr* Handle(double type) const;
  appbase::CLibAttr& Ensure(double type);
  std::size_t HandleCount() const { return handles_.size(); }
  appbase::CQvbRecord* RecordReader() const { return reader_.get(); }

 private:
  std::map<double, std::unique_ptr<appbase::CLibAttr>> handles_;
  std::unique_ptr<appbase::CQvbRecord> reader_;
};

CAttrHandles& AttrHandles();
// Lets every handle go (the unload); the next AttrHandles() starts anew.
void FreeAttrHandles();

// The object's record: read when it has one (column 5 keeps the caller's value unless `takeStored`),
// else made with a new record number in column 0 and the given values. False without an object.
bool GetOrCreateObjectRecord(int object, ObjectRecord& record, bool takeStored);

}  // namespace dadezuvo
