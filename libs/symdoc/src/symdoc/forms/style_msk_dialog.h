#pragma once

#include <cstdint>
#include <string>

#include "symdoc/forms/material_grid.h"
#include "symdoc/forms/symdoc_dialog.h"
#include "symdoc/msk/material_db.h"

namespace symdoc {

// "Стиль многослойной конструкции": the name and the layers of one style, the materials chosen from
// the material database, which OK writes back (unless it was read only in part).
class CDialogStyleMSK final : public CSymdocDialog {
 public:
  explicit CDialogStyleMSK(bool newStyle);
  CGridMaterial* Grid() const { return grid_; }
  // The number of the next new style's proposed name (Стиль 0, Стиль 1, ...), for the life of the library.
  static std::int32_t& NewStyleCounter();

  std::uint8_t newStyle;
  CMskStyle style;
  std::string savedText;
  CSMDB database;
  std::string name;
  int addToFile = 1;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void FillGroups();
  void Accept();
  std::string DatabasePath() const;
  CGridMaterial* grid_ = nullptr;
  bool mirror_ = true;
  bool readWhole_ = true;
};

}  // namespace symdoc
