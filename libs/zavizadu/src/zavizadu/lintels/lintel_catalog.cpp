#include "zavizadu/lintels/lintel_catalog.h"

#include "appbase/files/host_paths.h"
#include "hostapi/automation.h"
#include "platform/codepage.h"
#include "appbase/text/str_lists.h"

namespace zavizadu {
namespace {

constexpr int kLintelSpecItem = 1;
constexpr const char* kLintelDataSection = "DATA_X";
constexpr const char* kLintelCountText = "1";

// Template fields from the catalogue object's item texts.
class CLintelItemFields final : public appbase::CFieldSource {
 public:
  explicit CLintelItemFields(const std::vector<std::string>& items) : items_(items) {}
  std::string Field(int n) override {
    return n >= 0 && static_cast<std::size_t>(n) < items_.size() ? items_[static_cast<std::size_t>(n)] : std::string();
  }

 private:
  const std::vector<std::string>& items_;
};

}  // namespace

std::vector<std::string> SplitItemTexts(const std::string& texts) {
  std::vector<std::string> out;
  if (!texts.empty()) appbase::SplitToArray(texts, out, '|');
  return out;
}

void CLintelCatalogEntry::FillColumns(dt::automation::ISpecification& specification,
                                      dt::automation::IParamStruct& structure, dt::automation::IParamStruct& item,
                                      dt::automation::IValueArray& array) {
  if (!row_) return;
  for (const auto& [column, text] : row_->columns) {
    array.Clear();
    item.SetProperty(2, text);
    array.Add(-1, item);
    specification.SetColumn(column, kLintelSpecItem, structure, dt::automation::kSpcKindText);
  }
  // Each object stands for one drawn lintel.
  specification.SetCountText(kLintelSpecItem, kLintelCountText);
}

int CLintelCatalogEntry::CreateRowSpecObjects(const CLintelPosition& position, dt::reference object) {
  int made = 0;
  for (const CLintelSpecRow& row : position.rows) {
    row_ = &row;
    library = row.library;
    number = row.number;
    if (CreateInDocSpec(appbase::GetDocument2D(), object, row.firstPart, row.secondPart) != 0) ++made;
  }
  row_ = nullptr;
  return made;
}

const std::string& CLintelCatalog::Root() {
  if (!rootKnown_) {
    rootKnown_ = true;
    if (appbase::GetHostRootDir(root_)) root_ = platform::ToLowerUtf8(root_);
  }
  return root_;
}

void CLintelCatalog::MakeKey(std::string& path) {
  path = platform::ToLowerUtf8(path);
  std::string root = Root();
  if (!root.empty()) appbase::StripRootPath(path, root);
}

CLintelCatalogEntry* CLintelCatalog::GetEntry(const std::string& key) {
  for (const auto& e : entries_)
    if (e->key == key) return e.get();
  std::string file = platform::ToLowerUtf8(key);
  std::string root = Root();
  appbase::MakeRootPath(file, root);
  auto entry = std::make_unique<CLintelCatalogEntry>();
  entry->key = key;
  std::string section = kLintelDataSection;
  if (!appbase::ReadSpecDefs(file, section, entry->rows, true)) return nullptr;
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

void CLintelCatalog::FillPositionData(CLintelSchedule& schedule, CLintel& lintel, std::vector<std::string> items) {
  CLintelPosition* p = schedule.FindOrAddPosition(lintel, true);
  if (!p || !p->rows.empty()) return;
  if (items.empty()) {
    if (p->itemTexts.empty()) return;
    items = SplitItemTexts(p->itemTexts);
    if (items.empty()) return;
  } else if (p->itemTexts.empty()) {
    for (const std::string& t : items) p->itemTexts += t + "|";
  }
  const std::string path = lintel.path;
  CLintelCatalogEntry* entry = GetEntry(path);
  // The lookup may have grown the positions: find the position again.
  p = schedule.FindOrAddPosition(lintel, false);
  if (!entry || !p) return;
  CLintelItemFields fields(items);
  for (const appbase::CTextList& def : entry->rows) {
    // The line a block's header is repeated on opens a definition of nothing.
    if (def.libName.empty() && def.columns.empty()) continue;
    CLintelSpecRow row;
    row.library = def.libName;
    row.number = def.number;
    row.firstPart = def.firstPart;
    row.secondPart = def.secondPart;
    for (const appbase::CStrIdItem& c : def.columns) {
      std::string text;
      appbase::ExpandTemplate(text, c.formula, fields);
      row.columns.emplace_back(c.column, text);
    }
    p->rows.push_back(std::move(row));
  }
}

void CLintelCatalog::ReloadPositions(CLintelSchedule& schedule) {
  for (std::size_t i = 0; i < schedule.positions.size(); ++i) {
    CLintelPosition& p = schedule.positions[i];
    p.path = platform::ToLowerUtf8(p.path);
    const std::vector<std::string> texts = SplitItemTexts(p.itemTexts);
    const auto field = [&](int n) {
      return static_cast<std::size_t>(n) < texts.size() ? texts[static_cast<std::size_t>(n)] : std::string();
    };
    p.code = field(kLintelItemCode);
    p.mark = field(kLintelItemMark);
    CLintel probe;
    probe.code = p.code;
    probe.path = p.path;
    FillPositionData(schedule, probe, {});
  }
  for (CLintelGroup& g : schedule.groups)
    for (CLintel& l : g.lintels) schedule.FindPositionByNumber(l);
}

int CLintelCatalog::CreateLintelSpecObjects(CLintelSchedule& schedule, dt::reference object, const CLintel& lintel) {
  std::string key = lintel.path;
  MakeKey(key);
  CLintelCatalogEntry* entry = GetEntry(key);
  if (!entry) entry = GetEntry(key);
  if (!entry) return 0;
  CLintel copy = lintel;
  const CLintelPosition* p = schedule.FindOrAddPosition(copy, false);
  return p ? entry->CreateRowSpecObjects(*p, object) : 0;
}

}  // namespace zavizadu
