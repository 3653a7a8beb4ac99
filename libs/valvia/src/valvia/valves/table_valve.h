#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "valvia/valves/valve_element.h"

namespace valvia {

// How the table valves fill their specification rows: reals, and a mass only above the least.
inline constexpr int kValveSpcReal = 6;
inline constexpr double kValveMassMin = 0.0001;

// The valves sized by one row of a table of Dy and P (the shut-off valve, the switching device and
// the gate valve): the table's relation, the row read over the record's head and the pipeline fit.
template <class Params>
class TTableValve : public TValveElement<Params> {
 public:
  using Record = Params;

  // The mass of the record's row, when it has one.
  void SetSpcMass(HostServices& host) const {
    if (rec_.m > kValveMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  }

  // The next row of the relation into the first bytes of `into` (the record's head); the rest of
  // `into` stays. False without a whole row.
  bool ReadRow(Params& into) {
    Params row{};
    init_(row);
    if (dt::ReadRecord(db_, rel_, &row, static_cast<int>(rowBytes_)) != static_cast<int>(rowBytes_)) return false;
    std::memcpy(&into, &row, rowBytes_);
    return true;
  }

 protected:
  // How the pipeline query names its two sizes.
  enum class FitQuery { kBoreFirst, kPressureFirst };
  enum class Fit { kNoBore, kNoRow, kRow };

  TTableValve(void (*init)(Params&), std::size_t rowBytes) : init_(init), rowBytes_(rowBytes) {
    std::memset(&rec_, 0, sizeof rec_);
    init_(rec_);
  }

  // Connects the table and lays out its relation (`columns` names the cells); the relation then
  // gives every row.
  template <class Columns>
  bool OpenTable(const char* file, Columns columns) {
    if (!this->ConnectTable(file)) return false;
    rel_ = dt::Relation(db_);
    columns();
    dt::EndRelation();
    return rel_ != 0 && dt::DoStatement(db_, rel_, "");
  }

  // The row of the pipe's bore (or of the bore of its outer diameter, which the record then takes)
  // and of a pressure of at least `p`, read into `row`. Without a row the record keeps its bore.
  Fit FitRow(float dy, float p, float d, float dnTolerance, bool byOuterDiameter, FitQuery query, Params& row) {
    if (!this->IsValid()) return Fit::kNoBore;
    const float kept = rec_.dy;
    float bore = dy;
    if (byOuterDiameter) {
      if (!GetDyByDn(d, dnTolerance, bore)) return Fit::kNoBore;
      rec_.dy = bore;
    }
    const std::string condition = query == FitQuery::kBoreFirst
                                      ? platform::Sprintf("Dy = %g && p >= %g", double{bore}, double{p})
                                      : platform::Sprintf("p >= %g && Dy = %g", double{p}, double{bore});
    if (!dt::Condition(db_, rel_, condition) || !ReadRow(row)) {
      rec_.dy = kept;
      return Fit::kNoRow;
    }
    return Fit::kRow;
  }

  // The preview draws the first row's record, then the marks of its base points, and restores the
  // record; `keep` carries fields over from the record drawn before.
  template <class Marks>
  void DrawFirstRowPreview(int view, void (*keep)(Params& first, const Params& kept), Marks marks) {
    const Params kept = rec_;
    init_(rec_);
    if (keep != nullptr) keep(rec_, kept);
    this->Draw(view);
    marks();
    rec_ = kept;
  }

  using TValveElement<Params>::rec_;
  using TValveElement<Params>::db_;
  using TValveElement<Params>::rel_;

 private:
  void (*init_)(Params&);
  std::size_t rowBytes_;
};

}  // namespace valvia
