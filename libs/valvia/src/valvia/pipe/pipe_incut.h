#pragma once

#include <array>
#include <string>

#include "valvia/element/record_element.h"
#include "hostapi/geometry.h"
#include "valvia/pipe/incut_record.h"

namespace valvia {

// A straight main pipe with a branch welded into its upper side at an angle (command 24). Both take
// their sizes from the steel-pipe tables; the section shows the branch outside, through the wall, or an
// angle cut. Its parameters are checked, and corrected with a message, every time it is drawn.
class CPipeIncut : public TRecordElement<IncutRecord> {
 public:
  CPipeIncut();
  ~CPipeIncut() override;

  bool CanView(int view) const override { return view == 0 || view == 1; }
  bool CanBasePoint(int index) const override { return index >= 0 && index <= 2; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return true; }
  int GetSpcSection() const override { return 2; }
  int GetSpcCount() const override { return 2; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

  std::string Designation() const;
  std::string BranchDesignation() const;
  void SetMainDefaults(const std::string& designation);
  void SetBranchDefaults(const std::string& designation);
  // The table (0-2) of a designation and its database and relation.
  static int TableOf(const std::string& designation);
  dt::reference TableDb(int table) const { return dbs_[static_cast<std::size_t>(table)]; }
  dt::reference TableRelation(int table) const { return rels_[static_cast<std::size_t>(table)]; }
  bool LookupRow(const std::string& condition, bool chosen);
  void CheckParams();
  void DrawIntersection(double dm, double db, double c, double d, bool side, bool line, bool closing, bool silent);
  void DrawPipe(bool hatched);
  // The closing value of the intersection line: kept by a call with closing clear for the next one.
  double ClosingValue() const { return closing_; }

 private:
  bool OpenTables();

  std::array<dt::reference, 3> dbs_{};
  std::array<dt::reference, 3> rels_{};
  double closing_ = 0;
};

}  // namespace valvia
