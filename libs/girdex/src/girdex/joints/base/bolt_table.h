#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostapi/types.h"

// The bolt table bolt.loa: one row per bolt diameter and whole millimetre of package thickness, with
// the nut and washer masses and each of the two bolt standards' length, designation and mass.
namespace girdex {

#pragma pack(push, 1)
// One line of the hardware list.
struct DataBolt {
  double nutMass;
  double washerMass;
  double springWasherMass;
  float d;
  float length;
  char designation[10];
  double boltMass;
  std::uint8_t gostColumns;  // 1: the GOST bolt's columns 5-7; 0: the other standard's 9-11
  std::int32_t count;
};
#pragma pack(pop)
static_assert(sizeof(DataBolt) == 55);
static_assert(offsetof(DataBolt, designation) == 32);
static_assert(offsetof(DataBolt, boltMass) == 42);
static_assert(offsetof(DataBolt, count) == 51);

inline constexpr const char* kBoltTableFile = "bolt.loa";

class BoltTable {
 public:
  BoltTable() = default;
  ~BoltTable() { Close(); }
  BoltTable(const BoltTable&) = delete;
  BoltTable& operator=(const BoltTable&) = delete;

  // The designation relation (d, s and the two designations) or every column; false when the table
  // cannot be made, connected or queried.
  bool OpenDesignation();
  bool OpenAll();
  void Close();
  bool Open() const { return db_ != 0; }

  // The designation serving a package of thickness t with bolts of diameter d in the project's
  // standard; empty when no row serves it.
  std::string Designation(double d, double t, const std::string& standard);
  // The whole row for bolt.d and the package; false when no row serves it.
  bool Read(DataBolt& bolt, double t, const std::string& standard);

 private:
  bool Connect();
  bool Select(double d, double t);
  dt::reference db_ = 0;
  dt::reference relation_ = 0;
};

// The project's bolt standard as its text.
std::string ProjectBoltStandard();

}  // namespace girdex
