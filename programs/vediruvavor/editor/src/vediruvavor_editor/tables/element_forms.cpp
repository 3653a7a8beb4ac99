// What the table forms of the element types add to the base: captions and lists of their columns,
// the legend of their list files and the shapes of the plafond, the expansion chamber and the round
// fire damper, the rotation of the radial fan and the execution variants of the chamber.
#include "vediruvavor_editor/tables/element_forms.h"

#include <cstdio>
#include <fstream>

#include "vediruvavor_editor/frames/aero_frame.h"
#include "vediruvavor_editor/tables/column_layouts.h"
#include "vediruvavor_editor/texts/dic.h"
#include "vediruvavor_editor/texts/text_ids.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "platform/codepage.h"
#include "vediruvavor_editor/data/program_folder.h"

namespace vedit {
namespace {


// Column-names lines made of pieces; the other types take a string-table text.
const char* ColumnNamesLine(int type) {
  // The null answer sends ColumnLegend to kColumnNamesIds, so a type left out here needs a nonzero
  // id there.
  switch (type) {
    case 1: return " O     A      B     L   Id     s     M      Pr";
    case 2: case 13: return " O     A      B     R     I   Id     s     M      Pr";
    case 3: return " O     A      B     A1   R     I   Id     s     M      Pr";
    case 4: return " O     A      B     A1   B1   L   Id     s     M      Pr";
    case 5: return " O     A      B      D      L   Id     s     M      Pr";
    case 6: return " O     D      L   Id     s     M      Pr";
    case 7: case 14: return " O      D     R     I   Id     s     M      Pr";
    case 8: return " O     D      d      L     S     I   Id     s     M      Pr";
    case 9: return " O     D      d      L     I    T   Id     s     M      Pr";
    case 10: return " O     d     D/А    В    L    H     P   Mk    Smin  Smax  IDм   Qmin   Qmax  jpg     M      Pr";
    case 11: return " O     A      B      L     Dr     M      Pr";
    case 12: return " O     D      L     Dr     C     M      Pr";
    case 16: return " O     A      B      L     N      M      Pr";
    case 17: return " O      d      L     N      M      Pr";
    case 18: return " O     A      B      D     R      L      I   Id     s     M      Pr";
    case 19: return " O      d      D     R      L      I   Id     s     M      Pr";
    case 20: return " O     A      B     Smin  Smax   L     I   Id     s     M      Pr";
    default: return nullptr;
  }
}

// Indexed by type - 1. The zeros stand at types 1 to 14 and 16 to 20, whose lines ColumnNamesLine
// spells out.
constexpr int kColumnNamesIds[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9415, 0, 0, 0, 0, 0,
                                   9448, 9479, 9491, 9504, 9522, 9519, 9562, 9562, 9612, 9630};

// Type 21's columns 4-5 hold the grille's L and H and 6-7 the overall D and C, as the library reads
// them: their legend lines follow.
int LegendIdOf(int type, int column, int id) {
  if (type != 21) return id;
  switch (column) {
    case 4: return 9434;
    case 5: return 9435;
    case 6: return 9432;
    case 7: return 9433;
    default: return id;
  }
}

// Both ends are included: 9075 to 9077 gives three texts. The order of the ids becomes the order
// of the list items, so it also fixes their item indexes.
std::vector<std::string> DictionaryTexts(int first, int last) {
  std::vector<std::string> texts;
  for (int id = first; id <= last; ++id) texts.push_back(Str(id));
  return texts;
}

// Completes the general table form for one element type, chosen by TypeNumber. SetupFields sets
// captions, lists and handlers; the shape is then worked out from the sizes in the editors
// whenever a record is shown, and decides which size fields are visible and where the rows stand.
class TFormElem : public TFormBase {
 public:
  TFormElem(ui::TComponent* owner, int type, TFieldListV& table) : TFormBase(owner, type, table) {}

  void InitForm(ui::TComponent* root) override {
    // The base goes first because DeriveShape and ApplyVariants read the editors, which have to
    // exist and hold their values by then. ShowRecord keeps the same order.
    TFormBase::InitForm(root);
    DeriveShape();
    if (TypeNumber == 22) ApplyVariants();
  }

  void ShowRecord(int index) override {
    TFormBase::ShowRecord(index);
    DeriveShape();
    if (TypeNumber == 22) ApplyVariants();
  }

 protected:
  void SetupFields() override;

 private:
  // Null when the column has no frame or has an editor of another kind, so the result is tested
  // before use.
  TFraEdt* Edit(int column) const { return dynamic_cast<TFraEdt*>(Frame(column)); }
  TFraCmb* Combo(int column) const { return dynamic_cast<TFraCmb*>(Frame(column)); }
  void SetList(int column, const std::vector<std::string>& texts) {
    if (TFraCmb* combo = Combo(column)) {
      combo->pCmbRec->Items().Clear();
      for (const std::string& t : texts) combo->pCmbRec->Items().Add(t);
      // Leaves nothing selected, so a refilled list does not show an item that no record has asked
      // for.
      combo->pCmbRec->SetItemIndex(-1);
    }
  }
  void LabelDesignation() { SetFieldLabel(9429, 1); }
  void LabelDuctSides() {
    LabelDesignation();
    SetFieldLabel(9057, 2);
    SetFieldLabel(9058, 3);
  }
  void SetupMaterialGroup(int column) {
    // The group takes four consecutive columns: for type 1 it starts at 5, and texts 9424 to 9427
    // go to columns 5 to 8. The last two are the texts SetupMassPrice uses for types without a
    // material.
    for (int i = 0; i < 4; ++i) SetFieldLabel(9424 + i, column + i);
    // The material editor is linked to the thickness editor in the next column, so the two have to
    // stay neighbours in the layout.
    if (auto* material = dynamic_cast<TFraCmbMtr*>(Frame(column)))
      material->ThicknessFrame = dynamic_cast<TFraCmbVal*>(Frame(column + 1));
  }
  void SetupMassPrice(int column) {
    SetFieldLabel(9426, column);
    SetFieldLabel(9427, column + 1);
  }
  void FillSideOrderList(int column) { SetList(column, {"AxB", "BxA"}); }
  void FillDriveList(int column) { SetList(column, DictionaryTexts(9075, 9077)); }
  void FillFanNumberList(int column) {
    SetFieldLabel(9059, column);
    SetList(column, FanNumberList());
  }
  void FillFanLists(int design, int purpose, int fanNumber) {
    // A column of 0 means that the type has no such list: (0, 2, 5) fills only the purpose in
    // column 2 and the fan number in column 5.
    if (design >= 1) SetList(design, DictionaryTexts(9019, 9023));
    if (purpose >= 1) SetList(purpose, DictionaryTexts(9000, 9012));
    if (fanNumber >= 1) FillFanNumberList(fanNumber);
  }
  void FillOrientationList(int column) { SetList(column, DictionaryTexts(9526, 9528)); }
  void FillFireDamperLists() {
    SetList(2, DictionaryTexts(9000, 9012));
    FillOrientationList(3);
    SetList(10, DictionaryTexts(9533, 9537));
  }
  void SetEditorKind(int column) {
    if (auto* aer = dynamic_cast<TFraEdtAer*>(Frame(column))) aer->EditorKind = 4;
  }

  // Shapes: a size field that does not apply is hidden and stored "0", its text kept in its hint.
  void HideSize(int column) {
    TFraEdt* edit = Edit(column);
    if (edit == nullptr) return;
    edit->SetEnabled(false);
    edit->SetVisible(false);
    // A text that is already "0" is not copied, so hiding the field twice does not overwrite the
    // size kept in the hint.
    if (edit->pEdtRec->Text() != "0") edit->pEdtRec->SetHint(edit->pEdtRec->Text());
    edit->pEdtRec->SetText("0");
  }
  void ShowSize(int column) {
    TFraEdt* edit = Edit(column);
    if (edit == nullptr) return;
    edit->SetEnabled(true);
    edit->SetVisible(true);
    // Only a size that is not positive is replaced: 300 hidden becomes "0" with hint 300 and
    // returns as 300, while a size loaded with the record stays.
    if (TFraBtn0::ToInt(edit->pEdtRec->Text()) <= 0) edit->pEdtRec->SetText(edit->pEdtRec->Hint());
  }
  void PlaceRows(const std::vector<int>& columns, int top, int pitch) {
    // Hidden frames take no row, so the visible ones close up without a gap. Visibility must
    // therefore be settled by HideSize and ShowSize before this runs.
    for (const int column : columns)
      if (TFraBase* frame = Frame(column); frame != nullptr && frame->Visible()) {
        frame->SetTop(top);
        top += pitch;
      }
  }
  int Size(int column) const {
    TFraEdt* edit = Edit(column);
    // A column without a size editor reads as 0, which DeriveShape treats like a size that is not
    // given.
    return edit != nullptr ? TFraBtn0::ToInt(edit->pEdtRec->Text()) : 0;
  }
  int Pitch() const { return LargeFonts != 0 ? 28 : 25; }

  void DeriveShape();
  void ApplyShape(int shape);
  void ApplyVariants();
  void ApplyDirection();
  int shape_ = 0;
};

void TFormElem::SetupFields() {
  // The numbers are column numbers of the type's layout, so a column moved there must be moved
  // here as well. Type 1, for example, uses 1 to 3 for the designation and sides, 4 for text 9060
  // and 5 to 8 for the material group.
  switch (TypeNumber) {
    case 1: LabelDuctSides(); SetFieldLabel(9060, 4); SetupMaterialGroup(5); break;
    case 2: case 13:
      LabelDuctSides();
      SetFieldLabel(LargeFonts != 0 ? 9065 : 9066, 4);
      FillSideOrderList(5);
      SetFieldLabel(9064, 5);
      SetupMaterialGroup(6);
      break;
    case 3:
      LabelDuctSides(); SetFieldLabel(9071, 4); SetFieldLabel(9063, 5); SetFieldLabel(9064, 6); SetupMaterialGroup(7);
      // Column 6 is closed to input for this type and holds "0", which is also set as its empty
      // value.
      if (TFraEdt* i = Edit(6)) {
        i->pEdtRec->SetText("0");
        i->EmptyValue = "0";
        i->SetEnabled(false);
      }
      break;
    case 4: LabelDuctSides(); SetFieldLabel(9069, 4); SetFieldLabel(9070, 5); SetFieldLabel(9060, 6); SetupMaterialGroup(7); break;
    case 5: LabelDuctSides(); SetFieldLabel(9061, 4); SetFieldLabel(9060, 5); SetupMaterialGroup(6); break;
    case 6: LabelDesignation(); SetFieldLabel(9062, 2); SetFieldLabel(9060, 3); SetupMaterialGroup(4); break;
    case 7: case 14:
      LabelDesignation(); SetFieldLabel(9062, 2); SetFieldLabel(9072, 3); SetFieldLabel(9064, 4); SetupMaterialGroup(5);
      break;
    case 8:
      LabelDesignation(); SetFieldLabel(9062, 2); SetFieldLabel(9061, 3); SetFieldLabel(9060, 4); SetFieldLabel(9074, 5);
      SetFieldLabel(9064, 6); SetupMaterialGroup(7);
      break;
    case 9:
      LabelDesignation(); SetFieldLabel(9062, 2); SetFieldLabel(9061, 3); SetFieldLabel(9060, 4); SetFieldLabel(9064, 5);
      SetFieldLabel(9073, 6); SetupMaterialGroup(7);
      break;
    case 10:
      SetEditorKind(15);
      LabelDesignation(); SetFieldLabel(9061, 2); SetFieldLabel(9060, 5);
      SetFieldLabel(9092, 6); SetList(6, DictionaryTexts(9084, 9086));
      SetFieldLabel(9093, 7); SetList(7, DictionaryTexts(9087, 9089));
      SetupMassPrice(16);
      if (auto* selector = dynamic_cast<TFraBtn4*>(Frame(18))) {
        // Type 10 knows shapes 0 to 2 only, so the button for a fourth shape is taken away.
        selector->Button(3)->SetVisible(false);
        selector->OnShapeClick = [this](int button) { ApplyShape(button); };
      }
      // In shape 1 the two sides are equal: ApplyShape disables column 4, and this handler keeps
      // it equal to column 3 while the user types.
      if (TFraEdt* a = Edit(3))
        a->pEdtRec->OnChange = [this](ui::TObject*) {
          if (shape_ == 1 && Edit(4) != nullptr) Edit(4)->pEdtRec->SetText(Edit(3)->pEdtRec->Text());
        };
      DeriveShape();
      break;
    case 11: LabelDuctSides(); SetFieldLabel(9060, 4); FillDriveList(5); SetFieldLabel(9078, 5); SetupMassPrice(6); break;
    case 12:
      LabelDesignation(); SetFieldLabel(9062, 2); SetFieldLabel(9060, 3); FillDriveList(4); SetFieldLabel(9078, 4);
      SetFieldLabel(9079, 5); SetList(5, DictionaryTexts(9080, 9081)); SetupMassPrice(6);
      break;
    case 15:
      if (auto* first = dynamic_cast<TFraBtn*>(Frame(19))) first->LinkedCombo = [this](ui::TObject*) { ApplyDirection(); };
      FillFanLists(2, 3, 5);
      SetList(18, DictionaryTexts(9033, 9035));
      // Assigning OnClick replaces the handler the combo had, so the change is reported here
      // through UserChanged before the buttons are switched.
      if (TFraCmb* direction = Combo(18))
        direction->pCmbRec->OnClick = [this, direction](ui::TObject*) {
          direction->UserChanged();
          ApplyDirection();
        };
      ApplyDirection();
      break;
    case 16: LabelDuctSides(); SetFieldLabel(9060, 4); FillFanNumberList(5); SetupMassPrice(6); break;
    case 17: LabelDesignation(); SetFieldLabel(9061, 2); SetFieldLabel(9060, 3); FillFanNumberList(4); SetupMassPrice(5); break;
    case 18:
      LabelDuctSides(); SetFieldLabel(9062, 4); SetFieldLabel(9063, 5); SetFieldLabel(9060, 6); SetFieldLabel(9064, 7);
      FillSideOrderList(7); SetupMaterialGroup(8);
      break;
    case 19:
      LabelDesignation(); SetFieldLabel(9061, 2); SetFieldLabel(9062, 3); SetFieldLabel(9063, 4); SetFieldLabel(9060, 5);
      SetFieldLabel(9064, 6); SetupMaterialGroup(7);
      break;
    case 20:
      LabelDuctSides(); SetFieldLabel(9067, 4); SetFieldLabel(9068, 5); SetFieldLabel(9060, 6); SetFieldLabel(9064, 7);
      FillSideOrderList(7); SetupMaterialGroup(8);
      break;
    case 21:
      SetEditorKind(19);
      LabelDesignation();
      SetList(9, {Str(9449), Str(9450), Str(9086)});
      SetList(10, {Str(9452), Str(9453), Str(9451)});
      SetList(11, DictionaryTexts(9087, 9089));
      SetupMassPrice(20);
      break;
    case 22:
      // Columns 17 to 22 are the characteristics of the three variants, two for each of the check
      // boxes in columns 12 to 14.
      for (int c = 17; c <= 22; ++c) SetEditorKind(c);
      LabelDesignation();
      SetupMassPrice(24);
      if (auto* selector = dynamic_cast<TFraBtn4*>(Frame(26))) selector->OnShapeClick = [this](int b) { ApplyShape(b); };
      for (int c = 12; c <= 14; ++c)
        if (auto* check = dynamic_cast<TFraCheck*>(Frame(c))) check->OnCheckClick = [this](ui::TObject*) { ApplyVariants(); };
      DeriveShape();
      ApplyVariants();
      break;
    case 23: FillFanLists(2, 3, 5); break;
    // The roof fan's second column is its purpose and the third its discharge, as the library reads them.
    case 24: FillFanLists(0, 2, 5); SetList(3, {"боковой", "верхний"}); break;
    case 25: FillFanLists(0, 2, 5); FillOrientationList(3); break;
    case 26: FillFanLists(0, 2, 6); SetList(3, DictionaryTexts(9523, 9524)); FillOrientationList(4); break;
    case 27: FillFireDamperLists(); break;
    case 28:
      SetEditorKind(23);
      FillFireDamperLists();
      if (auto* selector = dynamic_cast<TFraBtn4*>(Frame(24))) {
        // This type has shapes 0 and 1 only, so the two other buttons are hidden.
        selector->Button(2)->SetVisible(false);
        selector->Button(3)->SetVisible(false);
        selector->OnShapeClick = [this](int b) { ApplyShape(b); };
      }
      DeriveShape();
      break;
    case 29: FillFanLists(0, 2, 0); SetList(3, DictionaryTexts(9591, 9594)); break;
    case 30: FillFanLists(0, 2, 0); SetList(3, DictionaryTexts(9591, 9594)); SetList(4, DictionaryTexts(9633, 9635)); break;
    default: break;
  }
}

// Works the shape out from the sizes and overwrites what the selector shows, so the picture and
// the sizes cannot disagree after a record is loaded. Types without shapes return before anything
// is touched.
void TFormElem::DeriveShape() {
  int shape = 0;
  switch (TypeNumber) {
    case 10: {
      const int a = Size(3), b = Size(4);
      // Either size missing gives 0, equal sizes 1, different sizes 2: 300 and 300 give 1, 300 and
      // 200 give 2.
      shape = a <= 0 || b <= 0 ? 0 : a == b ? 1 : 2;
      break;
    }
    case 22: {
      // Columns 2 and 4 are the first sizes of the two ends, and 3 and 5 their optional second
      // sizes. With 400, 0, 300, 200 only the second end has two sizes, which gives shape 1; only
      // the first gives 2, both give 3.
      const bool in = Size(3) > 0, out = Size(5) > 0;
      shape = Size(2) <= 0 || Size(4) <= 0 ? 0 : !in && !out ? 0 : !in ? 1 : !out ? 2 : 3;
      break;
    }
    case 28:
      shape = Size(17) <= 0 || Size(18) <= 0 ? 0 : 1;
      break;
    default:
      return;
  }
  const int selectorColumn = TypeNumber == 10 ? 18 : TypeNumber == 22 ? 26 : 24;
  if (TFraBase* selector = Frame(selectorColumn)) selector->ShowValue(std::to_string(shape));
  ApplyShape(shape);
}

void TFormElem::ApplyShape(int shape) {
  // Kept for the handler on column 3, which copies the side only while shape 1 is in force.
  shape_ = shape;
  switch (TypeNumber) {
    case 10: {
      TFraEdt* b = Edit(4);
      // One size is enough here. HideSize stores "0" in column 4, and from that zero DeriveShape
      // finds shape 0 again when the record is next shown.
      if (shape == 0) {
        SetFieldLabel(9062, 3);
        HideSize(4);
      } else {
        // ShowSize may bring back an older size from the hint, so in shape 1 the copy from column
        // 3 has to come after it.
        ShowSize(4);
        SetFieldLabel(shape == 1 ? 9091 : 9057, 3);
        SetFieldLabel(shape == 1 ? 9587 : 9058, 4);
        if (shape == 1 && b != nullptr && Edit(3) != nullptr) b->pEdtRec->SetText(Edit(3)->pEdtRec->Text());
      }
      if (b != nullptr) {
        const bool free = shape != 1;
        b->pEdtRec->SetEnabled(free);
        b->pSbtRec->SetEnabled(free);
        b->pLblRec->SetEnabled(free);
      }
      // Column 3 stays where it is and the others are stacked below it. With column 4 hidden and a
      // pitch of 25, column 5 moves from 50 below column 3 to 25 below it.
      if (Frame(3) != nullptr) PlaceRows({3, 4, 5}, Frame(3)->Top(), Pitch());
      break;
    }
    case 22: {
      // The row is the shape and the place i is column 2 + i. A 0 leaves the caption alone,
      // because that column is hidden in that shape. The shape indexes the table directly and must
      // be 0 to 3.
      const int captions[4][4] = {{9567, 0, 9570, 0}, {9567, 0, 9568, 9569}, {9565, 9566, 9570, 0}, {9565, 9566, 9568, 9569}};
      for (int i = 0; i < 4; ++i)
        if (captions[shape][i] != 0) SetFieldLabel(captions[shape][i], 2 + i);
      if (shape == 0 || shape == 1) HideSize(3); else ShowSize(3);
      if (shape == 0 || shape == 2) HideSize(5); else ShowSize(5);
      // Column 2 is visible in every shape and serves as the fixed point. The list includes the
      // rows after the sizes, so they move up when column 3 or 5 is hidden.
      if (Frame(2) != nullptr) PlaceRows({3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 25}, Frame(2)->Top() + Pitch(), Pitch());
      break;
    }
    case 28:
      // The two sizes are shown or hidden together; hiding writes "0" to both, which DeriveShape
      // reads as shape 0.
      if (shape == 1) {
        ShowSize(17);
        ShowSize(18);
      } else {
        HideSize(17);
        HideSize(18);
      }
      if (Frame(24) != nullptr) PlaceRows({17, 18, 19, 20, 21}, Frame(24)->Top() + 28, 28);
      break;
    default:
      break;
  }
}

void TFormElem::ApplyVariants() {
  // Check box 12 + i governs columns 17 + 2i and 18 + 2i: the one in column 13 switches 19 and 20.
  // A missing check box counts as not ticked.
  for (int i = 0; i < 3; ++i) {
    auto* check = dynamic_cast<TFraCheck*>(Frame(12 + i));
    const bool on = check != nullptr && check->pCheckRec->Checked();
    for (int c = 17 + 2 * i; c <= 18 + 2 * i; ++c)
      if (auto* aer = dynamic_cast<TFraEdtAer*>(Frame(c))) aer->SetFrameEnabled(on);
  }
}

void TFormElem::ApplyDirection() {
  TFraCmb* direction = Combo(18);
  // Item 0 enables columns 19 to 25, item 1 columns 26 to 32 and item 2 both ranges; with nothing
  // selected (-1) all of them are disabled.
  const int d = direction != nullptr ? direction->pCmbRec->ItemIndex() : -1;
  for (int c = 19; c <= 32; ++c) {
    auto* button = dynamic_cast<TFraBtn*>(Frame(c));
    if (button == nullptr) continue;
    const bool enable = c <= 25 ? (d == 0 || d == 2) : (d == 1 || d == 2);
    // The pressed state is saved only when a button goes from enabled to disabled, and restored
    // only on the way back. Without the Enabled tests a repeated call would save the released
    // state and lose the user's choice.
    if (!enable && button->Enabled()) {
      button->SavedDown = button->pBtnRec->Down() ? 1 : 0;
      button->pBtnRec->SetDown(false);
    } else if (enable && !button->Enabled()) {
      button->pBtnRec->SetDown(button->SavedDown != 0);
    }
    button->SetEnabled(enable);
  }
}

// The legend of the columns: a line per written column, an empty line, then the column names.
std::string ColumnLegend(int type) {
  std::string text;
  if (type == 9) text += "\n\n";
  // The legend follows the columns of the library's list table, counted from 1, so i = 3 asks
  // LegendIdOf for column 4.
  const vent::files::ListTable& table = vent::files::ListTableOf(type);
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    text += "  " + Str(LegendIdOf(type, static_cast<int>(i) + 1, table.columns[i].legendId)) + "\n";
  text += "\n";
  // Type 21 is taken first because its string-table text is followed by two more column names.
  if (type == 21) text += Str(9448) + "     M      Pr";
  else if (const char* line = ColumnNamesLine(type)) text += line;
  else text += "  " + Str(kColumnNamesIds[type - 1]);
  return text;
}

}  // namespace

// Collects the quoted item captions of menu number 1 from a text file in CP1251. A file that
// cannot be opened yields an empty list, which FanNumberList replaces with dictionary texts.
std::vector<std::string> ReadFanNumberMenu(const std::string& path) {
  std::vector<std::string> list;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool collecting = false;
  while (std::getline(in, line)) {
    // The file is read in binary mode, so a carriage return may still stand at the end of the
    // line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The line is raised to upper case so that the keywords match in any case; the captions taken
    // from it are therefore upper case too.
    line = platform::ToUpperUtf8(platform::FromCp1251(line.substr(0, 255)));
    // The trailing space keeps MENUITEM lines from being taken for the start of a menu.
    const std::size_t menu = line.find("MENU ");
    int number = 0;
    if (menu != std::string::npos) std::sscanf(line.c_str() + menu + 5, "%d", &number);
    if (menu != std::string::npos && number == 1) {
      collecting = true;
    } else if (line.find("END") != std::string::npos) {
      collecting = false;
    } else if (collecting && line.find("MENUITEM") != std::string::npos) {
      const std::size_t open = line.find('"');
      // Without an opening quote the search is skipped and close stays npos, so a line lacking
      // either quote adds nothing.
      const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
      if (close != std::string::npos) list.push_back(line.substr(open + 1, close - open - 1));
    }
  }
  return list;
}

const std::vector<std::string>& FanNumberList() {
  static std::vector<std::string> list;
  // The list is built on the first call and kept for the run, so a later change of the file is not
  // seen. The fallback has nine texts, so the list is not empty afterwards.
  if (!list.empty()) return list;
  list = ReadFanNumberMenu(ProgramFilePath("Vediruvavor.pmn"));
  if (list.empty()) list = DictionaryTexts(9024, 9032);
  return list;
}

std::string ListFileHeader(int type) {
  return "/*  | " + Str(ids::kVersionText) + " |\n\n" + std::string(10, ' ') + Str(ids::kTypeTitleBase + type) + "\n\n" +
         ColumnLegend(type) + "    */\n";
}

void PrepareTable(int type, TFieldListV& table) {
  std::vector<std::string> kinds;
  int count = 0;
  for (const ColumnLayout& c : FormLayoutOf(type).columns) {
    // The column count is the highest column number, not the number of layout entries, so gaps in
    // the numbering still get a column.
    count = std::max(count, c.column);
    // Column numbers are turned into indexes from 0, and a negative sign marks a Btn4 column: text
    // column 1 becomes "0" and a Btn4 in column 18 becomes "-17". A Btn4 in column 1 could not be
    // told from a text column.
    if (c.editor == Editor::EdtStr || c.editor == Editor::EdtAer) kinds.push_back(std::to_string(c.column - 1));
    else if (c.editor == Editor::Btn4) kinds.push_back(std::to_string(-(c.column - 1)));
  }
  table.Init(count, kinds, true);
}

TFormBase* CreateElementForm(ui::TComponent* owner, int type, TFieldListV& table) {
  auto* form = new TFormElem(owner, type, table);
  // InitForm is a separate step after construction, because virtual calls made in the base
  // constructor would not reach the overrides of TFormElem.
  form->InitForm(form);
  return form;
}

}  // namespace vedit
