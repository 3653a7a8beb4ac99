/*
 * Runs a modal dialog that shows the collected cables one at a time and, on OK, writes
 * specification entries for the whole list. A choice runs downwards: ShowCable fills the libraries
 * and calls ListStyles, which fills the styles and calls ShowVariant, which shows section and
 * subsection. The three share shown_, the variants the lists were filled from, and styleNumbers_,
 * which runs parallel to the style items. CanClose works out the variants of each cable afresh
 * instead of reusing shown_.
 */
#include "dadezuvo/forms/grouplines/cable_spec.h"


#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_messages.h"
#include "dadezuvo/forms/dialog_layout.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/cable_spec_variants.h"
#include "hostapi/arrays.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "ui/combobox.h"

namespace dadezuvo {

namespace {
constexpr int kSpecTextNoCable = 9339;
constexpr int kSpecCaption = 9095;
constexpr int kSpecIcon = 9062;
constexpr const char* kSpecStyleFile = "Dadezuvo.lyt";

using ui::mfc::Kind;

ui::mfc::DialogTemplate SpcCblLayout() {
  using D = CDlgSpcCbl;
  // Rectangles are left, top, right, bottom: the length field at 200, 82, 300, 104 is 100 wide and
  // 22 high.
  DialogLayout layout(D::kDialogId, "Создать объект спецификации", 556, 348, "2010");
  layout.Add(0, Kind::GroupBox, 10, 6, 546, 70, "Кабель");
  layout.Add(D::kCable, Kind::ComboDropList, 20, 28, 536, 50, "");
  layout.Add(0, Kind::Static, 10, 84, 200, 100, "Общая длина, м");
  layout.Add(D::kLength, Kind::Edit, 200, 82, 300, 104, "", ui::mfc::kReadOnly);
  layout.Add(0, Kind::Static, 10, 120, 200, 136, "Библиотека стилей");
  layout.Add(D::kLibrary, Kind::ComboDropList, 200, 118, 546, 140, "");
  layout.Add(0, Kind::Static, 10, 156, 200, 172, "Стиль");
  layout.Add(D::kStyle, Kind::ComboDropList, 200, 154, 546, 176, "");
  layout.Add(0, Kind::Static, 10, 192, 200, 208, "Номер раздела");
  layout.Add(D::kSection, Kind::Edit, 200, 190, 300, 212, "");
  layout.Add(0, Kind::Static, 10, 228, 200, 244, "Номер подраздела");
  layout.Add(D::kSubsection, Kind::Edit, 200, 226, 300, 248, "");
  layout.Add(ui::mfc::IDOK, Kind::Button, 296, 306, 376, 332, "OK");
  layout.Add(ui::mfc::IDCANCEL, Kind::Button, 382, 306, 462, 332, "Отмена");
  layout.Add(ui::mfc::IDHELP, Kind::Button, 468, 306, 546, 332, "Справка");
  return layout.Take();
}

// The library's own style file, as a whole path: the library folder may be given relative to the
// current folder (a run's copy).
std::string SpecStyleLibrary() {
  const std::string own = appbase::GetLibDir() + kSpecStyleFile;
  const std::string whole = platform::WholePath(own);
  return whole.empty() ? own : whole;
}

}  // namespace

namespace {

// The specification styles of a style library: name and number; none when it cannot be read.
std::vector<std::pair<std::string, int>> LibraryStyles(const std::string& library) {
  std::vector<std::pair<std::string, int>> styles;
  const dt::reference array = dt::GetLibraryStylesArray(library, dt::kSpecificationStyles);
  if (array == 0) return styles;
  for (int i = 0; i < dt::ArrayCount(array); ++i) {
    dt::LibraryStyleItem item{};
    // An item that cannot be read is skipped, so the result may be shorter than the array.
    if (!dt::GetArrayItem(array, i, &item, sizeof item)) continue;
    const std::int32_t number = item.number;  // the item is packed
    styles.emplace_back(platform::GetFixedCp1251(item.name, sizeof item.name), number);
  }
  // The names are already copied into strings, so the array can go; the early return above had
  // none to free.
  dt::DeleteArray(array);
  return styles;
}
}  // namespace

CDlgSpcCbl::CDlgSpcCbl() : CDlgBase(SpcCblLayout()) {}

// The catalogue's variants come first, with their library paths completed; the fallback gives
// exactly one variant, so the result is never empty.
std::vector<CCableSpecVariant> CDlgSpcCbl::VariantsOf(const CCableSpecEntry& cable) const {
  std::vector<CCableSpecVariant> variants =
      CatalogueCableVariants(FindCableSource(cable.mark), cable.mark, SpecStyleLibrary());
  for (CCableSpecVariant& v : variants) v.library = CompleteStyleLibrary(v.library);
  if (!variants.empty()) return variants;
  // A cable whose catalogue defines nothing: the library's own style, in the section shown.
  CCableSpecVariant variant = DefaultCableVariant(SpecStyleLibrary(), cable.mark);
  // The fields are read at the moment of the call, so for these cables the numbers standing there
  // at OK count. An empty field gives 0: the section then becomes kCableSpecSection, while the
  // subsection stays 0.
  variant.section = std::atoi(GetDlgItemText(kSection).c_str());
  variant.subsection = std::atoi(GetDlgItemText(kSubsection).c_str());
  if (variant.section <= 0) variant.section = kCableSpecSection;
  return {variant};
}

bool CDlgSpcCbl::OnInitDialog() {
  CDlgBase::OnInitDialog();
  SetDlgIcon(kSpecIcon, false);
  cables_ = CollectCableSpecs();
  auto* list = Item<ui::TComboBox>(kCable);
  if (list) {
    // Items go in the order of cables_, because ShowCable takes the item index as an index into
    // it.
    for (const CCableSpecEntry& cable : cables_) list->Items().Add(cable.mark);
    list->OnChange = [this, list](ui::TObject*) { ShowCable(list->ItemIndex()); };
  }
  if (auto* library = Item<ui::TComboBox>(kLibrary)) library->OnChange = [this](ui::TObject*) { ListStyles(); };
  if (auto* style = Item<ui::TComboBox>(kStyle)) style->OnChange = [this](ui::TObject*) { ShowVariant(); };
  // With no cable the choices and OK are switched off and ShowCable is not reached, so the dialog
  // can only be left without writing.
  if (cables_.empty()) {
    appbase::ShowWarningId(kSpecTextNoCable, kSpecCaption);
    for (const int id : {kCable, kLibrary, kStyle, static_cast<int>(ui::mfc::IDOK)}) EnableItem(id, false);
    return true;
  }
  if (list) list->SetItemIndex(0);
  ShowCable(0);
  return true;
}

void CDlgSpcCbl::ShowCable(int index) {
  // The former cable is unlit before the index is checked, so an index out of range leaves nothing
  // lit.
  lit_.Light(0);
  if (index < 0 || index >= static_cast<int>(cables_.size())) return;
  CCableSpecEntry& cable = cables_[static_cast<std::size_t>(index)];
  lit_.Light(cable.group);
  SetDlgItemText(kLength, std::to_string(CableLengthOf(cable, App().settings.cableAllowance)));
  // The lists belong to the catalogue file: another cable of the same file keeps them as they are.
  const std::string file = FindCableSource(cable.mark).library;
  // listed_ tells lists never filled from lists filled for an empty file name, since listedFile_
  // starts empty too.
  if (listed_ && file == listedFile_) return;
  listed_ = true;
  listedFile_ = file;
  shown_ = VariantsOf(cable);
  auto* library = Item<ui::TComboBox>(kLibrary);
  if (!library) return;
  library->Items().Clear();
  // Several variants may share a library; it is listed once, at its first appearance.
  for (const CCableSpecVariant& v : shown_)
    if (library->Items().IndexOf(v.library) < 0) library->Items().Add(v.library);
  if (library->Items().Count() > 0) library->SetItemIndex(0);
  ListStyles();
}

void CDlgSpcCbl::ListStyles() {
  auto* library = Item<ui::TComboBox>(kLibrary);
  auto* style = Item<ui::TComboBox>(kStyle);
  if (!library || !style) return;
  style->Items().Clear();
  styleNumbers_.clear();
  const int at = library->ItemIndex();
  const std::string chosen = at >= 0 ? library->Items()[at] : std::string();
  // The styles the library knows by the variants' numbers; a number it does not know gives no item.
  const std::vector<std::pair<std::string, int>> known = LibraryStyles(chosen);
  // A style is listed when its variant belongs to the chosen library, compared without case, and
  // its number is not listed yet. Variants with styles 5, 5 and 8, in a library that knows only 5,
  // give one item.
  for (const CCableSpecVariant& v : shown_) {
    if (platform::ToLowerUtf8(v.library) != platform::ToLowerUtf8(chosen)) continue;
    if (std::find(styleNumbers_.begin(), styleNumbers_.end(), v.style) != styleNumbers_.end()) continue;
    for (const auto& [name, number] : known) {
      if (number != v.style) continue;
      style->Items().Add(name);
      // Pushed together with the item, so that the item index finds its number in ShowVariant.
      styleNumbers_.push_back(number);
      break;
    }
  }
  if (style->Items().Count() > 0) style->SetItemIndex(0);
  // Called for an empty list too, which clears the section fields of the former choice.
  ShowVariant();
}

void CDlgSpcCbl::ShowVariant() {
  auto* library = Item<ui::TComboBox>(kLibrary);
  auto* style = Item<ui::TComboBox>(kStyle);
  const int index = style ? style->ItemIndex() : -1;
  if (!library || library->ItemIndex() < 0 || index < 0 || index >= static_cast<int>(styleNumbers_.size())) {
    SetDlgItemText(kSection, "");
    SetDlgItemText(kSubsection, "");
    return;
  }
  const std::string chosen = platform::ToLowerUtf8(library->Items()[library->ItemIndex()]);
  const int number = styleNumbers_[static_cast<std::size_t>(index)];
  // The first variant with this library and style gives the numbers; a later one with the same
  // pair is not shown.
  for (const CCableSpecVariant& v : shown_) {
    if (platform::ToLowerUtf8(v.library) != chosen || v.style != number) continue;
    SetDlgItemText(kSection, std::to_string(v.section));
    SetDlgItemText(kSubsection, std::to_string(v.subsection));
    return;
  }
}

bool CDlgSpcCbl::CanClose(bool ok) {
  if (ok) {
    std::vector<std::vector<CCableSpecVariant>> variants;
    // variants keeps the order of cables_, one list for each cable, so both can be walked by the
    // same index.
    for (const CCableSpecEntry& cable : cables_) variants.push_back(VariantsOf(cable));
    written_ = WriteCableSpecifications(cables_, App().settings.cableAllowance, variants);
  }
  // The light goes out on OK and on Cancel alike.
  lit_.Light(0);
  return CDlgBase::CanClose(ok);
}

bool RunCableSpecification() {
  CDlgSpcCbl dialog;
  return dialog.DoModalOk();
}

}  // namespace dadezuvo
