/*
 * Fills and runs the dialogs of the round and the rectangular damper. The block `params` holds the
 * state: a change in a list writes its value there and calls UpdateSizes, which reads the catalog
 * rows once and hands them to Pass. Pass empties the lists, refills them with what fits the block
 * and writes the chosen article back. UpdateSizes repeats Pass while a list is left without a
 * choice or without designations, each kind of repair once per fill. `records` runs parallel to
 * the designation list, so an index into one is an index into the other.
 */
#include "vediruvavor/forms/fittings/damper_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {
namespace {

constexpr double kDamperLength = 200;
// Positive reasons for a refill. A negative `changed` carries the index of the chosen designation
// instead: -2 means record 2, and 0 is a plain fill.
constexpr int kDriveChanged = 3;
// The rectangular dialog has no connection list and passes this value when its drive changes.
constexpr int kConnectionChanged = 4;
constexpr std::size_t kDesignationBytes = 40;
constexpr int kCutRoom = 30;

// Cuts the fraction off, so 250.9 shows as "250". The passes test sizes for repeats by the same
// cast to int, which keeps the list free of equal texts.
std::string DamperInt(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", static_cast<int>(value));
  return text;
}

// The designation field takes at most the table's 40 bytes of Windows-1251 text.
void SetDesignationField(CElemData& block, const std::string& mk) {
  // Clearing the whole field first ends the text with a zero byte, since at most one byte less
  // than the field is copied; it also leaves no tail of a longer earlier designation.
  std::memset(block.text1, 0, sizeof block.text1);
  std::memcpy(block.text1, mk.data(), std::min({mk.size(), kDesignationBytes, sizeof block.text1 - 1}));
}

// strnlen stops at the end of the field, so a text that fills it without a zero byte is still read
// within bounds.
std::string DesignationField(const CElemData& block) { return std::string(block.text1, strnlen(block.text1, sizeof block.text1)); }

// atoi gives 0 for a blank or non-numeric field, so such a row counts as manual drive or flange
// connection.
int CodeOf(const char* field, std::size_t size) { return std::atoi(std::string(field, strnlen(field, size)).c_str()); }

// Selects the item showing `text`; else item 0 unless `noFallback`. Answers whether one is selected.
bool SelectText(ui::TComboBox& combo, const std::string& text, bool noFallback) {
  // An empty text is not searched for and goes straight to the fallback. Index -1 leaves the list
  // with no choice, which UpdateSizes tests for afterwards.
  int index = text.empty() ? -1 : combo.Items().IndexOf(text);
  if (index < 0 && !noFallback && combo.Items().Count() > 0) index = 0;
  combo.SetItemIndex(index);
  return index >= 0;
}

}  // namespace

std::string DriveText(int code) {
  return TheText(code == 1 ? kTextDriveElectric : code == 2 ? kTextDrivePneumatic : kTextDriveManual);
}

std::string ConnectionText(int code) {
  if (code == 0) return TheText(kTextFlange);
  if (code == 1) return TheText(kTextNipple);
  return {};
}

// --- what both share ---

template <class Section>
TDamperDlg<Section>::TDamperDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : Section(owner, mode, params_in) {
  this->pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { AxisMouseUp(); };
}

template <class Section>
void TDamperDlg<Section>::MakeDamperForm() {
  // The members of a dependent base are not found by their bare names inside a template; the
  // reference to TBaseDlg makes them reachable without `this->`.
  TBaseDlg& d = *this;
  d.pLabelMat->SetVisible(false);
  d.pLabelMat->SetEnabled(false);
  d.pLabelS->SetVisible(false);
  d.pLabelS->SetEnabled(false);
  d.pComboBoxT->SetVisible(false);
  d.pComboBoxT->SetEnabled(false);
  d.pGroupParam->SetCaption("");
  GroupBox1 = ui::NewControl<ui::TGroupBox>(&d, &d, "GroupBox1", "Обозначение",
                                       {TBaseDlg::kRowLabelX, TBaseDlg::RowY(2), 276, 50});
  // The list moves into the new group box first, because its bounds are then relative to that box.
  d.pComboBoxMarka->SetParent(GroupBox1);
  d.pComboBoxMarka->SetBounds(10, 18, 250, 21);
  Label1 = ui::NewLabel(&d, d.pGroupParam, "Label1", "Привод", {10, 18, 0, 0});
  pComboBoxPr = ui::NewControl<ui::TComboBox>(&d, d.pGroupParam, "pComboBoxPr", {100, 14, 120, 21});
  pComboBoxPr->SetStyle(ui::csDropDownList);
  d.GrowBy(kCutRoom);
  pCheckBoxCut = ui::NewCheckBox(&d, &d, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, 304, 0, 0});
  pCheckBoxCut->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    this->pCheckBoxCutMouseUp(s, b, sh, x, y);
  };
  d.pCheckBoxTurn->SetVisible(false);
  d.pCheckBoxTurn->SetEnabled(false);
  d.pGrid->SetColCount(2);
  d.pGrid->SetColWidth(0, 198);
  d.pGrid->SetColWidth(1, 200);
}

// Turns the shown text back into its code, the reverse of DriveText. No choice gives 0, the same
// as manual, so a caller that must tell the two apart checks ItemIndex itself.
template <class Section>
std::int16_t TDamperDlg<Section>::DriveCode() const {
  const int i = pComboBoxPr->ItemIndex();
  if (i < 0) return 0;
  const std::string text = pComboBoxPr->Items()[i];
  return text == TheText(kTextDrivePneumatic) ? 2 : text == TheText(kTextDriveElectric) ? 1 : 0;
}

// A damper with `axis` set cannot also cut the duct: the cut box is disabled, and a cut already
// set is cleared in both the block and the box. No size depends on this, so the table is not read
// again.
template <class Section>
void TDamperDlg<Section>::AxisMouseUp() {
  CElemData& params = this->params;
  params.axis = this->pCheckBoxNos->Checked() ? 1 : 0;
  pCheckBoxCut->SetEnabled(params.axis == 0);
  this->InitCutBox(pCheckBoxCut);
  if (params.axis != 0 && params.insertIntoDuct != 0) {
    params.insertIntoDuct = 0;
    pCheckBoxCut->SetChecked(false);
  }
  UpdatePreview();
}

template <class Section>
void TDamperDlg<Section>::EnableControls() {
  Section::EnableControls();
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{this->pComboBoxMarka, pComboBoxPr})
    c->SetEnabled(this->controlsEnabled);
  // A box switched off by the axis rule must stay off, so this touches it only while it is
  // enabled.
  if (pCheckBoxCut->Enabled()) pCheckBoxCut->SetEnabled(this->controlsEnabled);
}

template <class Section>
void TDamperDlg<Section>::UpdateGrid() {
  this->ShowLengthAndMass();
}

template <class Section>
void TDamperDlg<Section>::UpdatePreview() {
  this->DrawPreview(BuildPreview(this->elementType, this->params));
}

// The template's bodies live in this .cpp, so other units link against these two instances; a
// damper over another section dialog needs its own line here.
template class TDamperDlg<TCirDialog>;
template class TDamperDlg<TRectDialog>;

// --- round ---

TShiftCirDlg::TShiftCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TDamperDlg(owner, mode, params_in) {
  SetName("TShiftCirDlg");
  // The type is set before TypeDefaults, which takes it as its argument.
  elementType = types::kRoundDamper;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRoundDamper);
  SetClientWidth(574);
  pLabelS1->SetCaption("Диаметр D, мм");
  MakeDamperForm();
  Label2 = ui::NewLabel(this, pGroupParam, "Label2", "Соединение", {10, 62, 0, 0});
  pComboBoxCon = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxCon", {100, 58, 120, 21});
  pComboBoxCon->SetStyle(ui::csDropDownList);
  pCheckBoxRotor->SetVisible(false);
  pCheckBoxRotor->SetEnabled(false);
  pRadioButtonPoint2->SetEnabled(true);
  pComboBoxPr->OnChange = [this](ui::TObject*) {
    // The code packs both choices, drive in the units and connection in the tens: pneumatic with
    // nipple is 2 + 10 * 1 = 12. Both handlers rebuild it from both lists, so changing one half
    // keeps the other.
    params.variant = static_cast<std::int16_t>(DriveCode() + 10 * ConnectionCode());
    UpdateSizes(kDriveChanged);
  };
  pComboBoxCon->OnChange = [this](ui::TObject*) {
    params.variant = static_cast<std::int16_t>(DriveCode() + 10 * ConnectionCode());
    UpdateSizes(kConnectionChanged);
  };
}

// The reverse of ConnectionText for the two codes the list can show; no choice reads as 0, flange.
std::int16_t TShiftCirDlg::ConnectionCode() const {
  const int i = pComboBoxCon->ItemIndex();
  return i >= 0 && pComboBoxCon->Items()[i] == TheText(kTextNipple) ? 1 : 0;
}

void TShiftCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  SetGridTitle(0, TheText(kTextLength));
  SetGridTitle(1, TheText(kTextMass));
  UpdateSizes(0);
  pCheckBoxCut->SetEnabled(params.axis == 0);
  InitCutBox(pCheckBoxCut);
  UpdatePreview();
}

// The lists narrow step by step: every row offers its diameter, rows of the current diameter offer
// drive and connection, and rows that also match the code in the block offer a designation. The
// user thus sees all drives of a diameter, not just the one in use.
void TShiftCirDlg::Pass(int changed, const std::vector<CSHsr>& rows) {
  ++passes;
  pComboBoxMarka->Items().Clear();
  pComboBoxS1->Items().Clear();
  pComboBoxPr->Items().Clear();
  pComboBoxCon->Items().Clear();
  records.clear();
  double d = params.conn1.width;
  std::unordered_set<int> sizes;  // the diameters offered so far: a big table stays linear
  for (const CSHsr& r : rows) {
    const int pr = CodeOf(r.Pr, sizeof r.Pr);
    const int con = CodeOf(r.Con, sizeof r.Con);
    const std::string mk = FieldText(r.Mk);
    // A block without a diameter takes size, length, code and designation from the first row. From
    // then on `d` is set, and the later rows are compared with it.
    if (d < kSame) {
      d = r.s;
      params.conn2.width = r.s;
      params.conn1.height = params.conn2.height = 0;
      params.length = r.L;
      params.variant = static_cast<std::int16_t>(pr + 10 * con);
      SetDesignationField(params, mk);
    }
    if (sizes.insert(static_cast<int>(r.s)).second) pComboBoxS1->Items().Add(DamperInt(r.s));
    if (std::fabs(d - r.s) > kSame) continue;
    dialogs::TDlg::AddComboItem(*pComboBoxPr, DriveText(pr));
    if (const std::string c = ConnectionText(con); !c.empty()) dialogs::TDlg::AddComboItem(*pComboBoxCon, c);
    // Splits the packed code: 12 gives drive 2 and connection 1, while 2 gives drive 2 and
    // connection 0.
    const int word = params.variant;
    const int p = word > 9 ? word - 10 : word;
    const int c = word > 9 ? 1 : 0;
    if (con != c || pr != p) continue;
    const std::string shown = platform::FromCp1251(mk);
    const int at = pComboBoxMarka->Items().IndexOf(shown);
    // A repeated designation is dropped when length, drive and connection equal those of the first
    // item with that text. With a different length it gets an item of its own, so the same text
    // can stand in the list twice.
    if (at >= 0) {
      const DamperRecord& first = records[static_cast<std::size_t>(at)];
      if (std::fabs(first.L - r.L) <= kSame && first.drive == pr && first.connection == con) continue;
    }
    // Item and record are added together, and this list is not sorted afterwards; sorting it would
    // break the match between the two indexes.
    pComboBoxMarka->Items().Add(shown);
    records.push_back({0, r.L, static_cast<std::int16_t>(pr), static_cast<std::int16_t>(con), r.m, r.p, mk});
  }
  params.conn1.width = d;
  // Sorting moves the items, so the index is looked up after it.
  SortComboByNumber(*pComboBoxS1);
  pComboBoxS1->SetItemIndex(pComboBoxS1->Items().IndexOf(DamperInt(d)));
  const int word = params.variant;
  int p = word > 9 ? word - 10 : word;
  int c = word > 9 ? 1 : 0;
  // Picks the record the user chose, for example `changed` -2 gives 2. An index beyond the
  // refilled list falls back to 0.
  std::size_t k = changed < 0 ? static_cast<std::size_t>(-changed) : 0;
  if (!records.empty()) {
    if (k >= records.size()) k = 0;
    params.length = records[k].L;
    params.massPerMetre = static_cast<float>(records[k].m);
    params.rowP = static_cast<float>(records[k].p);
    pComboBoxMarka->SetItemIndex(static_cast<int>(k));
    SetDesignationField(params, records[k].mk);
  }
  // If the diameter does not offer the block's drive, item 0 is taken and its code read back.
  // Going from a pneumatic damper to a diameter with manual ones only turns 2 into 0; the
  // designations, gathered for 2, are then empty and UpdateSizes runs another pass. After a change
  // of this very list that found no record, the choice stays open instead.
  if (SelectText(*pComboBoxPr, DriveText(p), changed == kDriveChanged && records.empty())) p = DriveCode();
  if (SelectText(*pComboBoxCon, ConnectionText(c), changed == kConnectionChanged && records.empty())) c = ConnectionCode();
  // With either list unchosen, its code would read as 0 and look like a real choice, so the block
  // keeps its old code.
  if (pComboBoxPr->ItemIndex() >= 0 && pComboBoxCon->ItemIndex() >= 0) params.variant = static_cast<std::int16_t>(10 * c + p);
  // Without a record or a stored length the damper still gets a length, 200.
  if (params.length < kSame) params.length = kDamperLength;
}

void TShiftCirDlg::UpdateSizes(int changed) {
  // One reading of the table serves every pass of the fill.
  passes = 0;
  std::vector<CSHsr> rows;
  // A failed reading leaves the lists, the block and the OK button as they were.
  if (!ReadCatalogRows(types::kRoundDamper, rows)) return;
  Pass(changed, rows);
  // Each flag lets its repair run once, so the loop ends after at most five passes, the first
  // included, even if the table never yields a designation.
  bool again[4] = {};
  const auto code = [this] { return static_cast<std::int16_t>(DriveCode() + 10 * ConnectionCode()); };
  for (;;) {
    const bool pr = pComboBoxPr->ItemIndex() >= 0, con = pComboBoxCon->ItemIndex() >= 0;
    const bool prItems = pComboBoxPr->Items().Count() > 0, conItems = pComboBoxCon->Items().Count() > 0;
    // Drive and connection are chosen but no designation fits, as after Pass fell back to another
    // code: the next pass searches with the code now in the block.
    if (!again[0] && pr && con && pComboBoxMarka->Items().Count() == 0) {
      again[0] = true;
    } else if (!again[1] && pr && conItems && !con) {
      // Only the connection is open: its first item is taken and the code rebuilt before the pass,
      // because Pass matches rows against the block and not against the lists. The next two
      // branches do the same for the drive and for both.
      again[1] = true;
      pComboBoxCon->SetItemIndex(0);
      params.variant = code();
    } else if (!again[2] && con && prItems && !pr) {
      again[2] = true;
      pComboBoxPr->SetItemIndex(0);
      params.variant = code();
    } else if (!again[3] && !pr && !con && prItems && conItems) {
      again[3] = true;
      pComboBoxPr->SetItemIndex(0);
      pComboBoxCon->SetItemIndex(0);
      params.variant = code();
    } else {
      break;
    }
    Pass(changed, rows);
  }
  // OK needs a chosen designation, so the dialog cannot be confirmed with a combination the table
  // lacks.
  pButtonOk->SetEnabled(controlsEnabled && pComboBoxMarka->Items().Count() > 0 && pComboBoxMarka->ItemIndex() >= 0);
  UpdateGrid();
}

void TShiftCirDlg::EnableControls() {
  TDamperDlg::EnableControls();
  pComboBoxCon->SetEnabled(controlsEnabled);
}

// Copies the chosen article into the block and refills. The negative index makes Pass select this
// article again, even when another item shows the same text.
void TShiftCirDlg::OnMaterialChange() {
  const int k = pComboBoxMarka->ItemIndex();
  if (k < 0 || k >= static_cast<int>(records.size())) return;
  const DamperRecord& r = records[static_cast<std::size_t>(k)];
  SetDesignationField(params, r.mk);
  params.length = r.L;
  params.variant = static_cast<std::int16_t>(10 * r.connection + r.drive);
  // `r` points into `records`, which Pass clears, so everything needed from it is copied before
  // this call.
  UpdateSizes(-k);
}


// --- rectangular ---

TShiftRectDlg::TShiftRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TDamperDlg(owner, mode, params_in) {
  SetName("TShiftRectDlg");
  elementType = types::kRectDamper;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRectDamper);
  MakeDamperForm();
  pComboBoxPr->OnChange = [this](ui::TObject*) {
    // There is no connection here, so the code is the plain drive, 0 to 2, without a tens digit.
    params.variant = DriveCode();
    UpdateSizes(kConnectionChanged);
  };
}

void TShiftRectDlg::ShowCommon() {
  TRectDialog::ShowCommon();
  pCheckBoxCut->SetEnabled(params.axis == 0);
  InitCutBox(pCheckBoxCut);
  SetGridTitle(0, TheText(kTextLength));
  SetGridTitle(1, TheText(kTextMass));
}

// Works in two steps: the first collects the larger sides and the rows of the current one, the
// second takes drives and designations from those rows. `s` and `h` are reloaded from the block at
// the start, so a caller that changes them must store them with PutSides first.
void TShiftRectDlg::Pass(int changed, const std::vector<CSHsc>& rows, double& s, double& h) {
  SidesOf(params, s, h);
  ++passes;
  pComboBoxMarka->Items().Clear();
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  pComboBoxPr->Items().Clear();
  records.clear();
  // Pointers into `rows`, valid because the vector does not change during the pass.
  std::vector<const CSHsc*> ofS;
  std::unordered_set<int> sizes;
  for (const CSHsc& r : rows) {
    // A block without sides starts from the first row, just as the round one does.
    if (s < kSame) {
      s = r.s;
      h = r.h;
      params.length = r.L;
      params.variant = static_cast<std::int16_t>(CodeOf(r.Pr, sizeof r.Pr));
      SetDesignationField(params, FieldText(r.MK));
    }
    if (sizes.insert(static_cast<int>(r.s)).second) pComboBoxS1->Items().Add(DamperInt(r.s));
    if (std::fabs(s - r.s) < kSame) {
      dialogs::TDlg::AddComboItem(*pComboBoxH1, DamperInt(r.h));
      ofS.push_back(&r);
    }
  }
  for (const CSHsc* r : ofS) {
    // Rows with another smaller side have already added it to the list of sides and offer nothing
    // more.
    if (std::fabs(r->h - h) > kSame) continue;
    const int pr = CodeOf(r->Pr, sizeof r->Pr);
    dialogs::TDlg::AddComboItem(*pComboBoxPr, DriveText(pr));
    if (pr != params.variant) continue;
    const std::string mk = FieldText(r->MK);
    const std::string shown = platform::FromCp1251(mk);
    const int at = pComboBoxMarka->Items().IndexOf(shown);
    if (at >= 0) {
      const DamperRecord& first = records[static_cast<std::size_t>(at)];
      if (std::fabs(first.h - r->h) <= kSame && std::fabs(first.L - r->L) <= kSame && first.drive == pr) continue;
    }
    pComboBoxMarka->Items().Add(shown);
    records.push_back({r->h, r->L, static_cast<std::int16_t>(pr), 0, r->m, r->p, mk});
  }
  SortComboByNumber(*pComboBoxS1);
  pComboBoxS1->SetItemIndex(pComboBoxS1->Items().IndexOf(DamperInt(s)));
  SortComboByNumber(*pComboBoxH1);
  pComboBoxH1->SetItemIndex(pComboBoxH1->Items().IndexOf(DamperInt(h)));
  // The code follows the item actually selected, so a fallback to item 0 changes the block's drive
  // as well. After a change of drive there is no fallback, and an unlisted drive keeps its code.
  if (SelectText(*pComboBoxPr, DriveText(params.variant), changed == kConnectionChanged)) params.variant = DriveCode();
  // The stored designation is searched for first, which keeps the article when the dialog refills.
  // A negative `changed` overrides the search, since IndexOf would find the first of two equal
  // texts. Whatever is out of range becomes 0.
  int k = pComboBoxMarka->Items().IndexOf(platform::FromCp1251(DesignationField(params)));
  if (changed < 0) k = -changed;
  if (k < 0 || k >= static_cast<int>(records.size())) k = 0;
  if (!records.empty()) {
    const DamperRecord& r = records[static_cast<std::size_t>(k)];
    h = r.h;
    params.length = r.L;
    params.massPerMetre = static_cast<float>(r.m);
    params.rowP = static_cast<float>(r.p);
    pComboBoxMarka->SetItemIndex(k);
    SetDesignationField(params, r.mk);
  }
  PutSides(params, s, h);
  if (params.length < kSame) params.length = kDamperLength;
}

void TShiftRectDlg::UpdateSizes(int changed) {
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  passes = 0;
  std::vector<CSHsc> rows;
  if (!ReadCatalogRows(types::kRectDamper, rows)) return;
  double s = 0, h = 0;
  Pass(changed, rows, s, h);
  // Two repairs, each run once, so a fill takes at most three passes.
  bool again[2] = {};
  for (;;) {
    const bool sItems = pComboBoxS1->Items().Count() > 0, hItems = pComboBoxH1->Items().Count() > 0;
    // The larger side does not come with the current smaller one, so the first listed is taken: if
    // `h` is 150 and the list starts at 200, it becomes 200. PutSides has to come before the pass,
    // which reads the sides from the block.
    if (!again[0] && sItems && hItems && pComboBoxH1->ItemIndex() < 0) {
      again[0] = true;
      if (const int i = pComboBoxS1->ItemIndex(); i >= 0) s = dialogs::TextToNumber(pComboBoxS1->Items()[i]);
      h = dialogs::TextToNumber(pComboBoxH1->Items()[0]);
      PutSides(params, s, h);
    } else if (!again[1] && pComboBoxMarka->Items().Count() == 0 &&
               (pComboBoxPr->ItemIndex() >= 0 || (pComboBoxS1->ItemIndex() >= 0 && pComboBoxH1->ItemIndex() >= 0))) {
      again[1] = true;
    } else {
      break;
    }
    Pass(changed, rows, s, h);
  }
  pButtonOk->SetEnabled(controlsEnabled && pComboBoxMarka->ItemIndex() >= 0);
  UpdateGrid();
  UpdateRotateBox();
}

// Works like the round dialog's handler, but also stores the smaller side, and its code is the
// drive alone.
void TShiftRectDlg::OnMaterialChange() {
  const int k = pComboBoxMarka->ItemIndex();
  if (k < 0 || k >= static_cast<int>(records.size())) return;
  const DamperRecord& r = records[static_cast<std::size_t>(k)];
  SetDesignationField(params, r.mk);
  SetSmallerSide(params, r.h);
  params.length = r.L;
  params.variant = r.drive;
  UpdateSizes(-k);
}


// --- show functions ---

// A damper joins no duct fitting's insulation: its dialog closes on the first OK.
bool ShowShiftCirDlg(int mode, CElemData& data) {
  return RunFittingDialog<TShiftCirDlg>(mode, data, DialogClose::Plain);
}
bool ShowShiftRectDlg(int mode, CElemData& data) {
  return RunFittingDialog<TShiftRectDlg>(mode, data, DialogClose::Plain);
}

}  // namespace vent::fit
