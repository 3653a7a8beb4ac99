#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

class CDocVent;

inline constexpr int kSpecificationForm0 = 0;  // one system, GOST 21.101-97 columns
inline constexpr int kSpecificationForm1 = 1;  // every system, GOST 21.110-95 columns

// One row of a specification: elements of one type with the same texts.
struct SpecRow {
  int type = types::kNone;
  std::string name;
  std::string second;
  std::string maker;
  float quantity = 0;  // pieces, or metres of straight ducts
  float mass = 0;      // of one piece, or of one metre
  float area = 0;
};

// The rows of a specification in the order they were first met.
class SpecRows {
 public:
  explicit SpecRows(int form) : form_(form) {}
  // Counts one element into its row (a new one when none has its texts).
  void Add(int type, const CElemData& data, const std::string& name, const std::string& second,
           const std::string& maker);
  const std::vector<SpecRow>& Rows() const { return rows_; }

 private:
  int Find(const std::string& name, const std::string& second) const;
  int form_;
  std::vector<SpecRow> rows_;
};

// The two row texts of an element (types 15 and 23 to 26 take theirs from their classes).
void SpecRowTexts(CDocVent& command, int type, CElemData data, std::string& name, std::string& second, int form);

// The rows of every view of the active document that shows the system (form 0) or any system (form 1).
// False when no element was found.
bool CollectSpecRows(CDocVent& command, std::int32_t kind, std::int32_t number, int form, SpecRows& rows);

// A straight duct's metres rounded up to whole metres with a tolerance of 0.01 m; below 0.5 m: 1.
int WholeMetres(double metres);

// Builds and saves the specification document of a system (form 0) or of every system (form 1); true when
// a document was written.
bool BuildSpecification(CDocVent& command, std::int32_t kind, std::int32_t number, int form);

}  // namespace vent
