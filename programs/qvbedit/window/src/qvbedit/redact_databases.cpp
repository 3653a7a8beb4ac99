// Internal databases and their type sizes: the database list, the type-size list, the binding of a
// type size to a tree row, and the dialogs of the current database.
#include "qvbedit/database_table.h"
#include "qvb/limits.h"
#include "qvb/texts.h"
#include "qvbedit/redact.h"
#include "qvbedit/tabl_window.h"
#include "qvbedit/tree_table.h"
#include "ui/messagebox.h"
#include "qvbedit/window_ids.h"
#include "qvbedit/window_texts.h"
#include "qvbedit/znach.h"
#include "qvbedit/znc_dialog.h"

namespace qvbedit {

using namespace ui;
using namespace ui::frt;

namespace {

constexpr int kMaxListedDatabases = 100;
constexpr int kParameterNameWidth = 7350, kParameterValueWidth = 3300;

}  // namespace

// This is a reference into the model, so edits made through it change the catalogue at once.
qvb::Database& Redact::CurrentDatabase() { return Model().DatabaseSlot(Document().selections.currentDatabase); }

// Only the range is tested, not whether the row is filled; anything outside it becomes -1, so
// callers need a single test.
int Redact::CurrentTypeSizeRow() const {
  const int row = session_.state().selections.currentTypeSize;
  return row >= 0 && row <= qvb::kMaxTypeSizes ? row : -1;
}

// CheckText returns the piece it refuses, which the message quotes, or nothing when the text may
// be stored. Nothing is written here, so callers must stop on false.
bool Redact::Storable(qvb::TextField field, const std::string& text) {
  const std::string_view refused = qvb::CheckText(field, text);
  if (refused.empty()) return true;
  MessageBox(kRefusedText + ("'" + std::string(refused) + "'"), qvb::kWarningTitle, MB_OK | MB_ICONWARNING);
  return false;
}

void Redact::BindDatabases() {
  CTyp->OnClick = [this](TObject*) { SelectTypeSize(); };
  CTyp->OnDblClick = [this](TObject*) { EditTypeSizeLabel(); };
  CTyp->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key != VK_F2) return;
    // Raised before the edit starts, because it decides where the edit box opens.
    editor_.keyboardEdit = true;
    EditTypeSizeLabel();
  };
  AddTyp->OnClick = [this](TObject*) { AddTypeSize(); };
  CopyTyp->OnClick = [this](TObject*) { CopyTypeSize(); };
  DelTyp->OnClick = [this](TObject*) { DeleteTypeSize(); };
  CTree2->OnClick = [this](TObject*) { BindTypeSize(); };
  CTree2->GotFocus = [this](TObject*) { ShowHintUnlessRefreshing(kHintToolbar); };
  hidden["Command1"]->OnClick = [this](TObject*) { OpenDatabaseProperties(); };
  hidden["TablCom"]->OnClick = [this](TObject*) { OpenDataTable(); };
}

// Adding stops at kMaxListedDatabases, and the only remaining database cannot be deleted. The
// flags are set first and the toolbar is then asked to repaint.
void Redact::UpdateDatabaseButtons() {
  const int count = CData->ListCount();
  Toolbar1->Button(kTbAddDatabase).enabled = count < kMaxListedDatabases;
  Toolbar1->Button(kTbDeleteDatabase).enabled = count != 1;
  Toolbar1->Invalidate();
}

void Redact::ShowDatabase() {
  qvb::Selections& sel = Document().selections;
  CTyp->SetHint("");
  CTyp->Clear();
  const int index = CData->ListIndex();
  // An index outside the list selects 0, which stands for no database. The pages and buttons are
  // then disabled and the method returns before it reads a database.
  sel.currentDatabase = index >= 0 && index < qvb::kDatabaseListSize ? Model().databaseList[static_cast<std::size_t>(index)] : 0;
  const bool shown = sel.currentDatabase >= 1;
  TabS->SetTabEnabled(kDataPage, shown);
  TabS->SetTabEnabled(kPropertiesPage, shown);
  CData->SetEnabled(shown);
  for (int b : {kTbAddDatabase, kTbDeleteDatabase, kTbExport, kTbImport}) Toolbar1->Button(b).enabled = shown;
  for (TControl* c : std::initializer_list<TControl*>{CTyp, CTree2, AddTyp, DelTyp, CopyTyp}) c->SetEnabled(shown);
  Toolbar1->Invalidate();
  if (!shown) return;
  // Must follow the loop above, which enables the add and delete buttons without looking at the
  // number of databases.
  UpdateDatabaseButtons();
  const qvb::Database& db = CurrentDatabase();
  const std::vector<std::string> labels = TypeSizeLabels(db);
  const bool full = static_cast<int>(labels.size()) >= qvb::kMaxTypeSizes;
  AddTyp->SetEnabled(!full);
  CopyTyp->SetEnabled(!full);
  for (const std::string& label : labels) CTyp->AddItem(label);
  LabelTyp->SetCaption(kChooseTypeSize + std::to_string(CTyp->ListCount()) + ")");
  // Selects the first type size only when the grid still shows another database. Otherwise no row
  // is selected here, although the list has just been refilled.
  if (sel.shownDatabase != sel.currentDatabase && CTyp->ListCount() > 0) CTyp->SetListIndex(0);

  CGr->Clear();
  const int groups = db.GroupCount();
  for (int g = 0; g < groups; ++g) CGr->AddItem(db.Group(g).name);
  if (CGr->ListCount() > 0) CGr->SetListIndex(0);
  // Copying needs a group to copy, and deleting needs two so that one remains. Specifications,
  // further down, may be deleted to the last one.
  AddGrup->SetEnabled(groups < qvb::kMaxEditorGroups);
  Command6->SetEnabled(groups < qvb::kMaxEditorGroups && groups > 0);
  DelGrup->SetEnabled(groups >= 2);

  CSp->Clear();
  for (int k = 0; k < Model().SpecificationCount(); ++k)
    CSp->AddItem(kSpecificationEntry + Model().specifications[static_cast<std::size_t>(k)].title);
  // The grid is cut back to its first row and the boxes are emptied and disabled, so nothing from
  // the previous database can be edited.
  SSS->SetCols(3);
  SSS->SetRows(1);
  for (TextBox* box : {LibName, SP1, SP2, SP3}) {
    box->SetText("");
    box->SetEnabled(false);
  }
  const int specifications = CSp->ListCount();
  AddSpec->SetEnabled(specifications < qvb::kMaxEditorGroups);
  CopySpec->SetEnabled(specifications < qvb::kMaxEditorGroups && specifications > 0);
  DelSpec->SetEnabled(specifications > 0);
}

void Redact::AddDatabase() {
  Document().modified = true;
  // The qualifier is needed: inside the class the plain name would find this method instead of the
  // free function. An empty result means that nothing was added.
  const auto number = qvbedit::AddDatabase(Model());
  if (!number) return;
  CData->AddItem(kDatabaseEntry + std::to_string(*number) + "]");
  UpdateDatabaseButtons();
  Refresh(false);
}

void Redact::DeleteDatabase() {
  Document().modified = true;
  // The test is on the database's number, not on its position in the list.
  if (Document().selections.currentDatabase == 1) {
    MessageBox(kCannotDeleteFirstDatabase, kAttentionShort, MB_OK);
    return;
  }
  const int position = CData->ListIndex();
  if (position < 0) return;
  RemoveDatabaseAt(Model(), position);
  CData->Clear();
  for (int i = 0; i < Model().DatabaseListCount(); ++i)
    CData->AddItem(kDatabaseEntry + std::to_string(Model().databaseList[static_cast<std::size_t>(i)]) + "]");
  // The entry that moved into the freed position is selected. Deleting position 1 of three selects
  // the new position 1; deleting position 2 leaves two entries, so nothing is selected here.
  if (position < CData->ListCount()) CData->SetItemIndex(position);
  Refresh(false);
  UpdateDatabaseButtons();
}

// Copies the list's selection into the shared state, then brings everything that depends on it
// into line: the tree binding, the value grid, the current parameter, the property group and the
// specification. The refresh flag stays up while these controls are filled.
void Redact::SelectTypeSize() {
  qvb::DocumentState& doc = Document();
  qvb::Selections& sel = doc.selections;
  doc.refresh = true;
  sel.currentTypeSize = static_cast<std::int16_t>(CTyp->ListIndex());
  const int row = sel.currentTypeSize;
  if (sel.currentDatabase != 0 && row >= 0) {
    qvb::Database& db = CurrentDatabase();
    // The binding: the last tree row whose first word is the type size's column 0.
    CTree2->Clear();
    CTree2->AddItem(kRootEntry);
    int bound = -1;
    // Entry 0 is the root, added above. The others keep their positions from CTree, which is why
    // BindTypeSize can use parentList_ with an index of CTree2.
    for (int k = 1; k < CTree->ListCount(); ++k) {
      CTree2->AddItem(CTree->Items()[k]);
      if (FirstWord(CTree->Items()[k]) == db.Value(row, 0)) bound = k;
    }
    if (bound >= 0) CTree2->SetListIndex(bound);

    fillingGrid_ = true;
    // Parameter names belong to the database, so the rows are rebuilt only when it changes.
    // Another type size of the same database just rewrites the value column.
    const bool rebuild = sel.shownDatabase != sel.currentDatabase;
    if (rebuild) {
      MM->Clear();
      MM->SetCols(2);
      MM->SetRows(1);
      MM->SetColWidthTwips(0, kParameterNameWidth);
      MM->SetColWidthTwips(1, kParameterValueWidth);
      MM->SetTextMatrix(0, 0, "Данные");
      MM->SetTextMatrix(0, 1, "Значение");
    }
    const int highest = db.ParameterCount() - 1;
    for (int c = 0; c < qvb::kParameterCount; ++c) {
      // The first empty value ends the parameters; reaching it also records that the grid now
      // shows this database.
      if (db.Value(row, c).empty()) {
        sel.shownDatabase = sel.currentDatabase;
        break;
      }
      if (rebuild) MM->AddItem(" " + std::to_string(c) + " - " + db.names[static_cast<std::size_t>(c)]);
      // Row 0 is the heading, so parameter 3 sits in row 4. A parameter for which the grid has no
      // row is passed over.
      if (c + 1 >= MM->Rows()) continue;
      MM->SetTextMatrix(c + 1, 1, db.Value(row, c));
      // StyleValueCell works on the grid's current cell, so the row and column must be set before
      // it is called.
      MM->SetRow(c + 1);
      MM->SetCol(1);
      // An empty value would end the next pass, so a gap up to the highest parameter is filled in
      // the model itself. With 5 parameters and value 3 empty, the pass for 2 writes "0" or a
      // blank into 3 and the loop goes on.
      if (c + 1 <= highest && db.Value(row, c + 1).empty()) {
        const qvb::ParamFormat next = db.formats[static_cast<std::size_t>(c + 1)];
        db.ValueSlot(row, c + 1) = next == qvb::ParamFormat::Integer || next == qvb::ParamFormat::Real ? "0" : " ";
      }
      StyleValueCell(db.formats[static_cast<std::size_t>(c)]);
    }
    AddZn->SetEnabled(MM->Rows() < 100);
    CopyZn->SetEnabled(MM->Rows() < 100 && MM->Rows() != 2);
    CTyp->SetHint(CTyp->Items()[row]);
    const int p = sel.currentParameter;
    // Keeps the current parameter if it has a row. With 6 grid rows parameter 4 goes to row 5,
    // while parameter 5 falls back to row 1; a grid with only its heading gives row 0.
    MM->SetRow(p < MM->Rows() - 1 ? p + 1 : (MM->Rows() > 1 ? 1 : 0));
    fillingGrid_ = false;
    // Called after fillingGrid_ is lowered, so the moves made while filling select nothing and
    // only the final row counts.
    SelectParameterRow();
    if (CGr->ListCount() > 0) SelectPropertyGroup();
    if (CSp->ListCount() > 0) ShowSpecification();
  }
  doc.refresh = false;
  ShowHint(kHintTypeSize);
}

// Sets all three attributes on each call, so a cell keeps no styling from an earlier format.
// Integer and real cells are both yellow; bold tells the integers apart.
void Redact::StyleValueCell(qvb::ParamFormat format) {
  MM->SetCellBackColor(format == qvb::ParamFormat::Integer || format == qvb::ParamFormat::Real ? clYellow : clWhite);
  MM->SetCellFontBold(format == qvb::ParamFormat::Integer);
  MM->SetCellFontItalic(format == qvb::ParamFormat::Text);
}

void Redact::EditTypeSizeLabel() {
  const int index = CTyp->ListIndex();
  if (index < 0) {
    // F2 raised the flag before the call, so it is lowered when no edit follows.
    editor_.keyboardEdit = false;
    return;
  }
  Document().modified = true;
  qvb::Database& db = CurrentDatabase();
  editor_.editValue = db.Value(index, db.controlParam);
  const std::string value = EditOneValue(editor_, Document());
  if (value.empty() || !Storable(qvb::TextField::Value, value)) return;
  // The label is the value of the control parameter, so the list, its grid row and the model all
  // take the same text.
  CTyp->Items().SetStrings(index, value);
  if (db.controlParam + 1 < MM->Rows()) MM->SetTextMatrix(db.controlParam + 1, 1, value);
  StoreCell(db, index, db.controlParam, value);
}

void Redact::AddTypeSize() {
  ShowHint(kHintTypeSize);
  Document().modified = true;
  qvb::Database& db = CurrentDatabase();
  const int count = static_cast<int>(TypeSizeLabels(db).size());
  if (count >= qvb::kMaxTypeSizes) return;
  int p = Document().selections.currentTypeSize;
  // Without a usable selection the new row goes to the end: with 4 type sizes and -1 selected, p
  // becomes 4, the first row after them.
  if (p < 0 || p > count) p = count;
  InsertBlankTypeSize(db, p);
  Document().selections.currentTypeSize = static_cast<std::int16_t>(p);
  Refresh(false);
}

void Redact::CopyTypeSize() {
  const int p = Document().selections.currentTypeSize;
  if (p < 0) return;
  qvb::Database& db = CurrentDatabase();
  if (static_cast<int>(TypeSizeLabels(db).size()) >= qvb::kMaxTypeSizes) return;
  ShowHint(kHintTypeSize);
  Document().modified = true;
  // The shift is itself the copy; no separate step fills a new row.
  ShiftTypeSizesDown(db, p);
  Refresh(false);
}

void Redact::DeleteTypeSize() {
  const int p = Document().selections.currentTypeSize;
  if (p < 0) return;
  Document().modified = true;
  ShowHint(kHintTypeSize);
  // A database keeps at least one type size, so the last one is refused with a message.
  if (CTyp->ListCount() == 1) {
    MessageBox(kKeepOneTypeSize, qvb::kProgramTitle, MB_OK);
    return;
  }
  ShiftTypeSizesUp(CurrentDatabase(), p);
  Refresh(false);
}

void Redact::BindTypeSize() {
  ShowHintUnlessRefreshing(kHintToolbar);
  Document().modified = true;
  const int k = CTree2->ListIndex();
  const int row = CurrentTypeSizeRow();
  if (k < 0 || k >= static_cast<int>(parentList_.size()) || row < 0) return;
  // Record 0 stands for the root: the search is skipped and the name stays empty. Otherwise the
  // last used slot with this record supplies the name.
  const int record = parentList_[static_cast<std::size_t>(k)];
  std::string name;
  for (int slot = 1; slot <= qvb::kMaxObjects && record != 0; ++slot)
    if (Model().tree[slot].InUse() && Model().tree[slot].record == record) name = Model().tree[slot].name;
  // The root's empty binding is stored as a blank: an empty column 0 would end the type sizes.
  qvb::Database& db = CurrentDatabase();
  StoreCell(db, row, 0, FirstWord(name));
  // Read back from the model, because what was stored for the root differs from its empty name.
  // Row 1 holds parameter 0.
  if (MM->Rows() > 1) MM->SetTextMatrix(1, 1, db.Value(row, 0));
}

// The slot can be local because a modal form holds this method until it is closed, unlike the
// modeless dialogs, whose slots are members.
void Redact::OpenDatabaseProperties() {
  FormSlot<ZnC> slot;
  slot.Load(editor_, Model(), Document()).ShowForm(vbModal);
}

void Redact::OpenDataTable() {
  FormSlot<Tabl> slot;
  slot.Load(editor_, Model(), Document()).ShowForm(vbModal);
}

}  // namespace qvbedit
