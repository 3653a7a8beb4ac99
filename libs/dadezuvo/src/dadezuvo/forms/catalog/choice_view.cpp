/*
 * Reads a catalogue section into records and drives the controls that show them. Rows arrive
 * through OnDataRow, where a derived view may refuse them by column; the accepted ones feed the
 * value lists of the criteria, and ApplyCriteria lists those that match. Records then move between
 * the database and project lists, while picture and document button follow the selected item. The
 * controls are plain pointers set by the owner and may be null, so the view also reads sections
 * without a dialog. Setup must precede loading.
 */
#include "dadezuvo/forms/catalog/choice_view.h"

#include <algorithm>
#include <cmath>

#include "appbase/binding/lib_module.h"
#include "platform/paths.h"
#include "platform/shell.h"
#include "appbase/text/number_text.h"
#include "ui/control.h"
#include "ui/messagebox.h"
#include "appbase/forms/picture_wnd.h"
#include "appbase/forms/progress_dlg.h"

namespace dadezuvo {

namespace {

constexpr int kTextLoading = 9263;
constexpr int kTextFiltering = 9264;
constexpr const char* kWrongSize = "Неверный размер массива";
constexpr const char* kErrorCaption = "Ошибка";
constexpr const char* kCableCover = "Cable_Cover.jpg";
constexpr const char* kPictureFolder = "JPG\\";
constexpr const char* kLeafletFolder = "PDF\\";

// Compares values and not spellings: "2.5" and "2.50" are the same number.
bool SameNumber(const std::string& a, const std::string& b) {
  return std::fabs(appbase::StrToReal(a) - appbase::StrToReal(b)) <= kCriterionTolerance;
}

// A missing column reads as empty text, so short records need no test by the callers. The result
// refers into the record, so do not pass a temporary one.
const std::string& Column(const CatalogRecord& record, int column) {
  static const std::string empty;
  return column >= 0 && static_cast<std::size_t>(column) < record.size() ? record[static_cast<std::size_t>(column)]
                                                                        : empty;
}

}  // namespace

// Accepts "a.jpg" but not "x\a.jpg", "C:a.jpg" or "a..jpg". The name comes from a catalogue column
// and is joined to a folder, so it must not carry a path of its own.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  return name.find_first_of("/\\:") == std::string::npos;
}

CQvbChoiceView::CQvbChoiceView() = default;
CQvbChoiceView::~CQvbChoiceView() = default;

void CQvbChoiceView::Setup(const std::string& libraryPath, const std::string& section, const std::string& typeString,
                           int columnCount, int nameColumn, int pictureColumn, int documentColumn) {
  AddTypes("TYPES=" + typeString + "\n", false);
  source.texts[0] = libraryPath;
  source.texts[13] = section;
  typeString_ = typeString;
  columnCount_ = columnCount;
  nameColumn_ = nameColumn;
  pictureColumn_ = pictureColumn;
  documentColumn_ = documentColumn;
  // The picture and leaflet paths are built on this folder, so it has to follow the library.
  appbase::GetQvbPaths(libraryPath, folder_, database_);
  if (refreshButton) refreshButton->SetEnabled(false);
}

void CQvbChoiceView::AddCriterion(int column, const std::string& text, bool replace) {
  if (replace) {
    criterionColumns_.clear();
    valueLists_.clear();
    criteria_.clear();
    // Extreme start values let the first column added set both bounds. Columns 9, 16, 24, 25, 18,
    // 19, 20, 21 and 29 end with the range 9 to 29.
    lowColumn_ = 100000;
    highColumn_ = -1;
  }
  criterionColumns_.push_back(column);
  lowColumn_ = std::min(lowColumn_, column);
  highColumn_ = std::max(highColumn_, column);
  valueLists_.emplace_back();
  // Only whether the text is empty counts: any other text starts the criterion at kAnyValue.
  // Columns, value lists and criteria grow together, so one row number fits all three.
  criteria_.push_back(text.empty() ? std::string() : kAnyValue);
}

void CQvbChoiceView::ClearCriteria() {
  for (auto& list : valueLists_) list.clear();
  for (auto& criterion : criteria_) criterion = kAnyValue;
}

void CQvbChoiceView::SetCriterion(int row, const std::string& text) {
  if (row < 1 || row > static_cast<int>(criteria_.size())) return;
  // Empty text disables the refresh button and leaves the former criterion in force.
  if (refreshButton) refreshButton->SetEnabled(!text.empty());
  if (!text.empty()) criteria_[static_cast<std::size_t>(row - 1)] = text;
}

std::string CQvbChoiceView::ValueListText(int row) const {
  std::string text;
  if (row < 1 || row > static_cast<int>(valueLists_.size())) return text;
  // Each value ends with a line break, the last one included.
  for (const std::string& value : valueLists_[static_cast<std::size_t>(row - 1)]) text += value + "\n";
  return text;
}

const std::string& CQvbChoiceView::NameOf(const CatalogRecord& record) const { return Column(record, nameColumn_); }

bool CQvbChoiceView::TypeIdAccepts(const std::string& value, int column) const {
  if (column != lampcol::kTypeId || typeId.empty()) return true;
  // The id may stand anywhere in the value: "7" accepts "5,7". An empty typeId accepts every row.
  return value.find(typeId) != std::string::npos;
}

bool CQvbChoiceView::IsTextCriterion(int /*row*/) const { return true; }

void CQvbChoiceView::OnDataRow(const std::string& line) {
  // The type string has one character per column, so its length gives the count when Setup left it
  // at zero.
  if (columnCount_ == 0) columnCount_ = static_cast<int>(typeString_.size());
  CatalogRecord record(static_cast<std::size_t>(columnCount_));
  if (appbase::CurrentProgress()) appbase::StepProgress();
  std::string copy = line;
  int length = static_cast<int>(copy.size());
  std::string token;
  int i = 0;
  // Columns are offered in ascending order, so an override of AcceptColumn can collect early
  // values and decide at a later column. The first refusal drops the row.
  for (; i < columnCount_ && GetToken(token, copy, length, i, true); ++i) {
    if (!TypeIdAccepts(token, i) || !AcceptColumn(token, i)) return;
    record[static_cast<std::size_t>(i)] = token;
  }
  // A row of another width belongs to no record of this structure.
  if (i < columnCount_ || (GetToken(token, copy, length, i, true) && !token.empty())) return;
  records.push_back(std::move(record));
  // Called only for a stored record, so an override can keep data of its own parallel to the
  // records.
  AfterRecord();
}

void CQvbChoiceView::AddValue(int column, const std::string& value) {
  // A quick way out for columns outside the range of the criteria; columns inside it that belong
  // to no criterion find no row in the loop below.
  if (column < lowColumn_ || column > highColumn_) return;
  for (std::size_t row = 0; row < criterionColumns_.size(); ++row) {
    if (criterionColumns_[row] != column) continue;
    auto& list = valueLists_[row];
    if (knownValues_.size() < valueLists_.size()) knownValues_.resize(valueLists_.size());
    KnownValues& known = knownValues_[row];
    if (IsTextCriterion(static_cast<int>(row) + 1)) {
      if (known.texts.insert(value).second) list.push_back(value);
      continue;
    }
    // Present when a known number lies within the tolerance; a value that is no finite number never is.
    const double number = appbase::StrToReal(value);
    if (std::isfinite(number)) {
      // The set is ordered, so the first known number not below the lower bound settles it: if
      // that one lies above the upper bound, none is near. After "2.5", a "2.50" is skipped and
      // the list keeps the first spelling.
      const auto near = known.numbers.lower_bound(number - kCriterionTolerance);
      if (near != known.numbers.end() && *near <= number + kCriterionTolerance) continue;
      known.numbers.insert(number);
    }
    list.push_back(value);
  }
}

void CQvbChoiceView::BuildValueLists() {
  for (auto& list : valueLists_) list.clear();
  knownValues_.assign(valueLists_.size(), KnownValues{});
  // A progress window that is already open belongs to the caller: it is stepped here but not
  // closed.
  const bool opened = appbase::CurrentProgress() == nullptr;
  if (opened) appbase::OpenProgress(static_cast<std::int32_t>(records.size()), kTextLoading);
  for (const CatalogRecord& record : records) {
    appbase::StepProgress();
    for (int column = 0; column <= highColumn_ && column < static_cast<int>(record.size()); ++column)
      AddValue(column, record[static_cast<std::size_t>(column)]);
  }
  if (opened) appbase::CloseProgress();
}

// Numbers are ordered by value, so "6" comes before "10", which a text sort would reverse.
// BuildValueLists must run before each call: a second sort of the same lists would move kAnyValue
// among the values and add another.
void CQvbChoiceView::SortValueLists() {
  for (std::size_t row = 0; row < valueLists_.size(); ++row) {
    auto& list = valueLists_[row];
    if (IsTextCriterion(static_cast<int>(row) + 1)) {
      std::sort(list.begin(), list.end());
    } else {
      std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return appbase::StrToReal(a) < appbase::StrToReal(b);
      });
    }
    // Inserted after sorting, so that it stays the first choice whatever the values are.
    list.insert(list.begin(), kAnyValue);
  }
}

bool CQvbChoiceView::LoadSection() {
  std::string types = loaded_ && !lastTypes_.empty() ? lastTypes_ : typeString_;
  if (static_cast<int>(types.size()) != columnCount_) {
    // The string may still carry its prefix: for three columns, "TYPES=ABC" has nine characters,
    // and without the first six "ABC" fits.
    if (const auto at = types.find("TYPES="); at != std::string::npos) types.erase(0, at + 6);
    if (static_cast<int>(types.size()) != columnCount_) {
      ui::MessageBox(kWrongSize, kErrorCaption, ui::MB_OK);
      ClearLists();
      return false;
    }
  }
  std::string first, second, path;
  if (FindBySection(source.texts[13], first, second, path)) {
    source.texts[1] = path;
    source.texts[2] = first;
    source.texts[3] = second;
  }
  AddSectionName(source.texts[13], true);
  appbase::GetQvbPaths(source.texts[0], folder_, database_);
  // On the first load, records put in beforehand, such as those of the cable cache, are kept and
  // the reading is skipped. Later loads drop the old section's records and read afresh.
  if (loaded_) records.clear();
  if (records.empty()) {
    ReadData(database_);
    BuildValueLists();
  } else {
    BuildValueLists();
  }
  // MoveToProject copies source along with each record, so these texts must describe the section
  // just loaded.
  source.texts[appbase::CObjLibRecord::kComment1] = comment1_;
  source.texts[appbase::CObjLibRecord::kComment2] = comment2_;
  source.texts[appbase::CObjLibRecord::kEdit1] = edit1_;
  source.texts[appbase::CObjLibRecord::kEdit2] = edit2_;
  source.texts[appbase::CObjLibRecord::kEdit3] = edit3_;
  const bool ok = !records.empty();
  if (ok) SortValueLists();
  if (refreshButton) refreshButton->SetEnabled(false);
  if (!ok) {
    ClearLists();
    return false;
  }
  EnableDocument(true);
  ApplyCriteria();
  // Set last on purpose: while it is false, ApplyCriteria leaves out the matching, so the first
  // load passes on all records whatever the criteria say.
  loaded_ = true;
  return true;
}

bool CQvbChoiceView::SelectSection(int treeRow) {
  // A tree row without a data section has nothing to load. ShowCover comes after ClearLists, which
  // may have put up the picture of a project record.
  if (treeRow < 0 || treeRow >= static_cast<int>(Rows().size()) || Rows()[static_cast<std::size_t>(treeRow)].dataSection.empty()) {
    ClearCriteria();
    ClearLists();
    ShowCover();
    return false;
  }
  source.texts[13] = Rows()[static_cast<std::size_t>(treeRow)].dataSection;
  if (LoadSection()) return true;
  ClearCriteria();
  ClearLists();
  return false;
}

// All criteria must agree. A record without the criterion's column is compared as empty text.
bool CQvbChoiceView::Matches(const CatalogRecord& record) const {
  for (std::size_t row = 0; row < criteria_.size(); ++row) {
    const std::string& wanted = criteria_[row];
    if (wanted == kAnyValue) continue;
    const std::string& value = Column(record, criterionColumns_[row]);
    const bool agree = IsTextCriterion(static_cast<int>(row) + 1) ? value == wanted : SameNumber(value, wanted);
    if (!agree) return false;
  }
  return true;
}

void CQvbChoiceView::ApplyCriteria() {
  if (!dbList) return;
  const int selected = dbList->ItemIndex();
  // Taken before the list is emptied, so that the same name can be selected again if it still
  // passes.
  const std::string remembered = selected >= 0 ? dbList->Items()[selected] : std::string();
  dbList->Empty();
  if (nameColumn_ < 0) return;
  bool opened = false;
  // A running progress window is started anew for this pass; otherwise one is opened only for more
  // than kQuietFilterRecords records, and only that one is closed at the end.
  if (appbase::CurrentProgress()) {
    appbase::CurrentProgress()->Start(static_cast<std::int32_t>(records.size()), kTextFiltering);
  } else if (static_cast<int>(records.size()) > kQuietFilterRecords) {
    appbase::OpenProgress(static_cast<std::int32_t>(records.size()), kTextFiltering);
    opened = true;
    ++progressRuns_;
  }
  // The list sorts its items: taken in its order, each goes at its end, and the names are told apart
  // through a set, so that a catalogue of many rows fills in linear time.
  std::vector<std::pair<std::string, const CatalogRecord*>> passing;
  // The passing entries point into records, which must therefore stay unchanged until the list has
  // been filled.
  for (const CatalogRecord& record : records) {
    if (appbase::CurrentProgress()) appbase::StepProgress();
    if (loaded_ && !Matches(record)) continue;
    passing.emplace_back(NameOf(record), &record);
  }
  // The stable sort keeps records of equal name in reading order. AddRecord refuses a name it has
  // already taken, so the first one read is used.
  std::stable_sort(passing.begin(), passing.end(),
                   [](const auto& a, const auto& b) { return ui::CompareText(a.first, b.first) < 0; });
  CChoiceDbList::NameSets names;
  if (const ui::TListBox* project = dbList->Partner())
    for (int i = 0; i < project->Items().Count(); ++i) names.inProject.insert(project->Items()[i]);
  for (const auto& [name, record] : passing) dbList->AddRecord(name, *record, &names);
  // A selected project record keeps the picture and the document button. Otherwise the former item
  // is shown if it passed the filter, or else the first.
  if (dbList->Items().Count() > 0 && (!projectList || projectList->ItemIndex() < 0)) {
    const int again = dbList->Items().IndexOf(remembered);
    ShowRecord(dbList, again >= 0 ? remembered : dbList->Items()[0], -1, dbList->shown, -1);
  }
  if (opened) appbase::CloseProgress();
}

void CQvbChoiceView::ClearLists() {
  records.clear();
  if (dbList) dbList->Empty();
  if (projectList && projectList->Items().Count() > 0) {
    // With the section gone, picture and button turn to the selected project record, or to the
    // first when none is selected.
    const int index = std::max(projectList->ItemIndex(), 0);
    ShowRecord(projectList, projectList->Items()[index], -1, projectList->records, -1);
    return;
  }
  ShowCover();
  if (documentButton) documentButton->SetEnabled(false);
}

void CQvbChoiceView::MoveToProject() {
  if (!dbList || !projectList) return;
  const int removedAt = dbList->ItemIndex();
  if (removedAt < 0) return;
  // Read before the deletion, since the index points to another item afterwards.
  const std::string name = dbList->Items()[removedAt];
  dbList->Items().Delete(removedAt);
  const bool added = projectList->Items().IndexOf(name) < 0;
  if (added) projectList->Items().Add(name);
  projectList->SetItemIndex(projectList->Items().IndexOf(name));
  if (added) {
    const int at = FindRecordByName(dbList->shown, nameColumn_, name);
    if (at >= 0) {
      // A copy, because the original is erased from shown below. The one held back lets MoveBack
      // return the record without testing the criteria again.
      const CatalogRecord record = dbList->shown[static_cast<std::size_t>(at)];
      dbList->heldBack.push_back(record);
      projectList->Append(record, source);
      dbList->shown.erase(dbList->shown.begin() + at);
    }
    return;
  }
  if (projectList->Items().IndexOf(name) >= 0) return;
  if (removedAt == 0) {
    ShowCover();
  } else {
    ShowRecord(dbList, std::string(), removedAt - 1, dbList->shown, -1);
  }
}

// Takes the selected record out of the project and lists it in the database list again, provided
// it belongs to the section now loaded; otherwise it just leaves the project and a neighbour is
// shown.
void CQvbChoiceView::MoveBack() {
  if (!dbList || !projectList) return;
  const int oldIndex = projectList->ItemIndex();
  if (oldIndex < 0) return;
  const std::string name = projectList->Items()[oldIndex];
  // The name must leave the project list before AddRecord runs, which would otherwise find it
  // there and hold the record back again.
  projectList->Items().Delete(oldIndex);
  const int at = FindRecordByName(projectList->records, nameColumn_, name);
  if (at < 0) return;
  const CatalogRecord record = projectList->records[static_cast<std::size_t>(at)];
  // Refers into the project's sources and is valid only until RemoveAt below, hence the comparison
  // comes first. The record itself is copied because it is still needed afterwards.
  const appbase::CObjLibRecord& from = projectList->sources[static_cast<std::size_t>(at)];
  bool returns = false;
  if (const int held = FindRecordByName(dbList->heldBack, nameColumn_, name); held >= 0) {
    dbList->heldBack.erase(dbList->heldBack.begin() + held);
    returns = true;
  } else {
    // Not held back: it returns only if library, path and section equal those of the loaded
    // section and it meets the current criteria.
    returns = from.texts[0] == source.texts[0] && from.texts[1] == source.texts[1] &&
              from.texts[13] == source.texts[13] && Matches(record);
  }
  projectList->RemoveAt(at);
  if (returns) {
    const int index = dbList->AddRecord(name, record);
    if (index >= 0) dbList->SetItemIndex(index);
    return;
  }
  const int left = projectList->Items().Count();
  if (left > 0) {
    // Removing the last of four items, index 3, leaves three, so index 2 is shown; from any other
    // place the item that moved up is taken.
    ShowRecord(projectList, std::string(), std::min(oldIndex, left - 1), projectList->records, -1);
  } else if (dbList->Items().Count() > 0) {
    ShowRecord(dbList, std::string(), 0, dbList->shown, -1);
  } else {
    ShowCover();
  }
}

// Selects an item and shows its picture and document state. The item is given by index, by name,
// or, with index -1 and an empty name, by the list's selection. Returns the index of its record in
// the given vector, or -1 when item or record is not found.
int CQvbChoiceView::ShowRecord(ui::TListBox* list, const std::string& name, int index,
                               const std::vector<CatalogRecord>& from, int recordIndex) {
  if (!list) return -1;
  std::string text = name;
  if (index == -1) {
    if (name.empty()) {
      index = list->ItemIndex();
      if (index < 0) return -1;
      text = list->Items()[index];
    } else {
      index = list->Items().IndexOf(name);
      if (index < 0) return -1;
      list->SetItemIndex(index);
    }
  } else {
    if (index >= list->Items().Count()) return -1;
    text = list->Items()[index];
    list->SetItemIndex(index);
  }
  if (recordIndex == -1) recordIndex = FindRecordByName(from, nameColumn_, text);
  if (recordIndex < 0) return -1;
  const CatalogRecord& record = from[static_cast<std::size_t>(recordIndex)];
  if (documentButton) {
    const std::string& leaflet = Column(record, documentColumn_);
    // A leaflet entry without a dot is not taken for a file name. The button is enabled only if
    // the file exists.
    const std::string path = leaflet.find('.') != std::string::npos ? LeafletPath(leaflet) : std::string();
    documentButton->SetEnabled(!path.empty() && platform::FileExists(path));
  }
  ShowRecordPicture(record);
  return recordIndex;
}

std::string CQvbChoiceView::PicturePath(const std::string& name) const {
  // The parts are joined as they are, so folder_ has to end with a separator. An unusable name or
  // an unknown folder gives an empty path.
  return IsPlainFileName(name) && !folder_.empty() ? folder_ + kPictureFolder + name : std::string();
}

std::string CQvbChoiceView::LeafletPath(const std::string& name) const {
  return IsPlainFileName(name) && !folder_.empty() ? folder_ + kLeafletFolder + name : std::string();
}

bool CQvbChoiceView::ShowRecordPicture(const CatalogRecord& record) {
  if (!picture) return false;
  const std::string& name = Column(record, pictureColumn_);
  // Names under three characters count as no picture. A missing or unreadable file also falls back
  // to the cover, so true can mean that the cover is shown.
  if (name.size() < 3) return ShowCover();
  const std::string path = PicturePath(name);
  if (path.empty() || !platform::FileExists(path) || !picture->LoadPicture(path)) return ShowCover();
  shownPicture_ = path;
  picture->Invalidate();
  return true;
}

bool CQvbChoiceView::ShowSysPicture(const std::string& name) {
  if (!picture) return false;
  const std::string lib = appbase::GetLibDir();
  // The SYS folder is tried first, then the library folder itself. If neither has a loadable file,
  // the remembered path is cleared.
  for (const std::string& path : {lib + "SYS\\" + name, lib + name}) {
    if (platform::FileExists(path) && picture->LoadPicture(path)) {
      shownPicture_ = path;
      picture->Invalidate();
      return true;
    }
  }
  shownPicture_.clear();
  return false;
}

bool CQvbChoiceView::ShowCover() { return ShowSysPicture(kCableCover); }

void CQvbChoiceView::EnableDocument(bool on) {
  if (documentButton) documentButton->SetEnabled(on);
}

// Looks for a selected item first in the database list, then in the project list, and failing both
// takes the first item of either in the same order. That last step selects the item and changes
// the picture. The output is written only on success.
bool CQvbChoiceView::CurrentRecord(CatalogRecord& out) {
  ui::TListBox* list = nullptr;
  const std::vector<CatalogRecord>* from = nullptr;
  if (dbList && dbList->ItemIndex() >= 0) {
    list = dbList;
    from = &dbList->shown;
  } else if (projectList && projectList->ItemIndex() >= 0) {
    list = projectList;
    from = &projectList->records;
  } else if (dbList && dbList->Items().Count() > 0) {
    ShowRecord(dbList, std::string(), 0, dbList->shown, -1);
    list = dbList;
    from = &dbList->shown;
  } else if (projectList && projectList->Items().Count() > 0) {
    ShowRecord(projectList, std::string(), 0, projectList->records, -1);
    list = projectList;
    from = &projectList->records;
  } else {
    return false;
  }
  // ShowRecord has set the selection in the two fallback cases, so the item index is valid here.
  const int at = FindRecordByName(*from, nameColumn_, list->Items()[list->ItemIndex()]);
  if (at < 0) return false;
  out = (*from)[static_cast<std::size_t>(at)];
  return true;
}

std::string CQvbChoiceView::DocumentPath() {
  CatalogRecord record;
  if (!CurrentRecord(record)) return {};
  const std::string path = LeafletPath(Column(record, documentColumn_));
  return !path.empty() && platform::FileExists(path) ? path : std::string();
}

bool CQvbChoiceView::OpenDocument() {
  const std::string path = DocumentPath();
  if (path.empty()) return false;
  // The outcome of the call is not examined: true means that a document was found and handed over
  // for opening.
  platform::ShellExecute("open", path, "", "");
  return true;
}

}  // namespace dadezuvo
