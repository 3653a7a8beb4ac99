#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/hp_tables.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {

// What the elbow and the double bend share: a size table whose row (all reals, from Dy on) fills the
// head of the record, the grade table for the pressures, the end preparation, the specification
// values and the preview drawn from the default record.
template <class Params, int RowFloats>
class THpBendFitting : public TRecordElement<Params> {
 public:
  bool FillSpcObject() override {
    HostServices& host = Services();
    const int c = GetSpcNameColumn();
    host.SetSpcValue(c, 2, rec_.i, kValueReal);
    host.SetSpcValue(c, 4, rec_.Dy, kValueReal);
    host.SetSpcValue(c, 6, rec_.Py, kValueReal);
    host.SetSpcText(c, 8, Grade());
    host.SetSpcValue(c, 11, rec_.standard, kValueInt);
    host.SetSpcValue(c, 13, rec_.year, kValueInt);
    if (rec_.m > kMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
    return true;
  }
  void DrawPreview(int view) override {
    const Params kept = rec_;
    PreviewRecord(kept);
    this->Draw(view);
    DrawPreviewMarks(view);
    rec_ = kept;
  }

  std::string Grade() const { return ReadFixed(rec_.grade, sizeof rec_.grade); }
  void SetGrade(const std::string& grade) { CopyFixed(rec_.grade, sizeof rec_.grade, grade); }

  // The first row of the bore and execution; false (nothing changed) without one.
  bool LookupRow(float dy, float i) {
    float row[RowFloats] = {};
    if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_) ||
        !SetCondition(sizes_->Db(), sizeRel_, platform::Sprintf("Dy = %g && i = %g", double{dy}, double{i})) ||
        !valvia::ReadRow(sizes_->Db(), sizeRel_, row, sizeof row))
      return false;
    TakeRow(row);
    return true;
  }
  // The end preparation of the bore and execution for the record's outer and inner diameters.
  bool LookupEndPrep(float dy, float i) {
    float d0 = 0;
    std::int32_t type = 0;
    if (!ends_.Choose(dy, i, rec_.D, rec_.d, d0, type)) return false;
    rec_.d0 = d0;
    SetEndPrepType(type);
    return true;
  }
  // The pressures of a grade and execution; kept without a row.
  bool LookupPressures(const std::string& grade, float i) {
    float py = 0, pp = 0;
    if (!grades_.Pressures(grade, i, py, pp)) return false;
    rec_.Py = py;
    rec_.Pp = pp;
    return true;
  }
  // Dialog lists: the rows of the size table under a condition (all rows for an empty one), the
  // grades of an execution.
  std::vector<std::vector<float>> SizeRows(const std::string& condition) {
    if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_)) return {};
    return ReadRealRows(sizes_->Db(), sizeRel_, condition, RowFloats);
  }
  std::vector<std::string> GradesOf(float execution) { return grades_.GradesOf(execution); }

 protected:
  using TRecordElement<Params>::rec_;

  // The tables open in order; the first that fails leaves the element invalid.
  void OpenTables(const char* sizeFile, std::initializer_list<const char*> columns) {
    bool ok = sizes_->Connect(sizeFile);
    if (ok) {
      sizeRel_ = sizes_->AddRelation([columns] {
        for (const char* c : columns) dt::RFloat(c);
      });
      ok = sizeRel_ != 0;
    }
    ok = ok && grades_.Open() && ends_.Open();
    this->SetValid(ok);
  }
  void TakeRow(const float* row) { std::memcpy(&rec_.Dy, row, RowFloats * sizeof(float)); }
  dt::reference SizeDb() const { return sizes_->Db(); }
  dt::reference SizeRelation() const { return sizeRel_; }

  // The preparation type has a field of its own name in each record.
  virtual void SetEndPrepType(std::int32_t type) = 0;
  // The default record with what the preview keeps of the element's own.
  virtual void PreviewRecord(const Params& kept) = 0;
  // The base points and their numbers over the preview.
  virtual void DrawPreviewMarks(int view) = 0;

 private:
  static constexpr int kValueInt = 3;
  static constexpr int kValueReal = 6;
  static constexpr double kMassMin = 0.0001;

  std::shared_ptr<FittingTable> sizes_ = std::make_shared<FittingTable>();
  dt::reference sizeRel_ = 0;
  HpGradeTable grades_;
  HpEndPrepTable ends_;
};

}  // namespace valvia
