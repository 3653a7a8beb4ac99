#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dadezuvo/grouplines/cable_specs.h"
#include "hostapi/types.h"
#include "dadezuvo/app/lit_object.h"
#include "appbase/forms/dlg_base.h"

namespace dadezuvo {

// "Создать объект спецификации" (dialog 9132): one cable at a time with its length and style.
class CDlgSpcCbl final : public appbase::CDlgBase {
 public:
  static constexpr int kDialogId = 9132;
  static constexpr int kCable = 9002, kLength = 9093, kLibrary = 9001, kStyle = 9003;
  static constexpr int kSection = 9091, kSubsection = 9092;

  CDlgSpcCbl();
  std::vector<CCableSpecEntry>& Cables() { return cables_; }
  int Written() const { return written_; }

 protected:
  bool OnInitDialog() override;
  bool CanClose(bool ok) override;

 private:
  void ShowCable(int index);
  void ListStyles();
  void ShowVariant();
  std::vector<CCableSpecVariant> VariantsOf(const CCableSpecEntry& cable) const;
  std::vector<CCableSpecEntry> cables_;
  std::vector<CCableSpecVariant> shown_;  // the shown cable's variants
  std::vector<int> styleNumbers_;         // of the items of 9003
  CLitObject lit_;
  int written_ = 0;
  bool listed_ = false;
  std::string listedFile_;  // the catalogue file the lists were filled from
};

// Command 109: the dialog, modal; true for OK.
bool RunCableSpecification();

}  // namespace dadezuvo
