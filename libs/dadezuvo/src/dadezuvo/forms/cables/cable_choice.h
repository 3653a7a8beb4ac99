#pragma once

#include <string>
#include <vector>

#include "dadezuvo/cables/cable_catalogue.h"
#include "dadezuvo/forms/catalog/choice_dlg.h"
#include "dadezuvo/forms/catalog/choice_view.h"

namespace dadezuvo {

class CCableTables;
class CCfgDovozoze;

// A cable mark with its permissible current, A.
struct CMarkCurrent {
  std::string mark;
  double current = 0;
};

// A group line's cables: records with their sources in parallel, the permissible currents of their
// marks and the chosen mark.
struct CCableSet {
  std::vector<appbase::CObjLibRecord> sources;
  std::vector<CatalogRecord> records;
  std::vector<CMarkCurrent> currents;
  std::string chosenMark;
};

// The cable criteria in their grid order; rows 5 to 9 (cores, cross-sections, temperature) are numbers.
inline constexpr int kCableCriterionColumns[] = {9, 16, 24, 25, 18, 19, 20, 21, 29};
inline constexpr int kFirstNumericCableCriterion = 5;

// The choice view of cables: a record is offered only when the cable carries the design current under
// the current laying conditions; each accepted mark goes to the accepted-cables list with its current.
class CQvbCableView : public CQvbChoiceView {
 public:
  CQvbCableView(CCableTables& tables, double designCurrent, std::vector<CMarkCurrent>& accepted)
      : tables_(tables), designCurrent_(designCurrent), accepted_(accepted) {}
  bool AcceptColumn(const std::string& value, int column) override;
  bool IsTextCriterion(int row) const override;

 private:
  CCableTables& tables_;
  double designCurrent_;
  std::vector<CMarkCurrent>& accepted_;
  std::string mark_, kind_, material_, insulation_, cores_, section_;
};

// "Выбор кабеля" (dialog 9115) over the cable slot of the settings.
class CDlgChoiceCable final : public CDlgChoiceBase {
 public:
  static constexpr int kDialogId = 9115;
  // Without tables the library-wide ones are asked.
  CDlgChoiceCable(double designCurrent, CCableSet& set, CCableTables* tables = nullptr);

 protected:
  bool OnInitDialog() override;
  bool CanClose(bool ok) override;
  void FillProjectList() override;

 private:
  double designCurrent_;
  CCableSet& set_;
  CCableTables* tables_;
};

// Every cable accepted by a cable choice since the library was loaded, with its permissible current.
std::vector<CMarkCurrent>& AcceptedCables();

// The records of the last section a cable choice ended with OK, and what they were accepted under: the
// next choice of that section starts from them instead of reading the database, but only for the same
// design current and laying conditions (records accepted for another current would be wrong ones).
struct CCableRecordsCache {
  std::string library, section, sheath;
  double current = 0, temperature = 0;
  int layering = 0;
  std::vector<CatalogRecord> records;

  bool Fits(const std::string& lib, const std::string& sec, double designCurrent, const CCfgDovozoze& settings) const;
  void Clear() { *this = CCableRecordsCache(); }
};
CCableRecordsCache& CableRecordsCache();

// Runs the cable choice for a design current on the set; true on OK (the set rewritten).
bool ChooseCable(double designCurrent, int x, int y, CCableSet& set);

// The permissible currents the set keeps after a choice: its own entries of marks still in the set, then
// the accepted entries of its marks, until there is one per record. No record: none.
void UpdateSetCurrents(CCableSet& set, int markColumn, const std::vector<CMarkCurrent>& accepted);

}  // namespace dadezuvo
