#include "appbase/host/lib_attr.h"

#include <unistd.h>

#include <cmath>
#include <vector>

#include "appbase/host/param_values.h"
#include "platform/paths.h"

namespace appbase {
namespace {

namespace param = dt::automation::param;

constexpr int kTextProperty = 2, kIntProperty = 4, kLongProperty = 5, kFloatProperty = 6, kDoubleProperty = 7;
constexpr int kColumnFlagProperty = 9;
constexpr int kMacroKind = 27;
constexpr const char* kFirst = "F";
constexpr const char* kNext = "N";

std::string Text(const char* text) { return text ? text : ""; }

// Reals held to whole numbers as the host's integer properties are: rounded toward zero.
int TowardZero(double value) {
  if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) return 0;
  return static_cast<int>(value);
}

}  // namespace

CLibAttr::CLibAttr() {
  const HostDriver& host = GetDraftonObject();
  if (!host) return;
  attr_ = host->AttributeObject();
  user_ = host->NewParamStruct(param::kUserParams);
  if (user_) user_->Init();
  rows_ = host->NewArray(dt::automation::kValueItemArray);
  if (user_ && rows_) user_->AttachValues(rows_);
  value_ = host->NewParamStruct(param::kVariant);
}

CLibAttr::CLibAttr(double type) : CLibAttr() {
  SetText("", -1);
  type_ = type;
}

CLibAttr::CLibAttr(double type, std::int16_t kind) : CLibAttr() {
  kind_ = kind;
  SetByKind(0, -1);
  type_ = type;
}

CLibAttr::~CLibAttr() {
  if (rows_) rows_->Clear();
  user_.reset();
  rows_.reset();
  value_.reset();
  attr_.reset();
}

void CLibAttr::ResetValue() {
  if (value_) value_->Init();
}

int CLibAttr::ColumnCount() const { return rows_ ? rows_->Count() : 0; }

void CLibAttr::StoreValue(int column) {
  if (!rows_ || !value_) return;
  if (column >= 0) {
    rows_->Replace(column, *value_);
    return;
  }
  if (found_) {
    column = column_ + 1;
    column_ = column;
    if (rows_->Count() == column + 1) column_ = -1;
    rows_->Replace(column, *value_);
    return;
  }
  rows_->Add(-1, *value_);
}

void CLibAttr::SetInt(int value, int column) {
  ResetValue();
  if (value_) value_->SetProperty(kIntProperty, std::int32_t{value});
  StoreValue(column);
}

void CLibAttr::SetLong(int value, int column) {
  ResetValue();
  if (value_) value_->SetProperty(kLongProperty, std::int32_t{value});
  StoreValue(column);
}

void CLibAttr::SetFloat(float value, int column) {
  ResetValue();
  if (value_) value_->SetProperty(kFloatProperty, static_cast<double>(value));
  StoreValue(column);
}

void CLibAttr::SetFloat(double value, int column) { SetFloat(static_cast<float>(value), column); }

void CLibAttr::SetDouble(double value, int column) {
  ResetValue();
  if (value_) value_->SetProperty(kDoubleProperty, value);
  StoreValue(column);
}

void CLibAttr::SetText(const char* text, int column) {
  ResetValue();
  if (value_) value_->SetProperty(kTextProperty, Text(text));
  StoreValue(column);
}

void CLibAttr::SetByKind(int value, int column) {
  switch (kind_) {
    case kAttrInt: SetInt(value, column); break;
    case kAttrLong: SetLong(value, column); break;
    case kAttrFloat: SetFloat(static_cast<float>(value), column); break;
    case kAttrDouble: SetDouble(value, column); break;
    default: break;
  }
}

void CLibAttr::SetByKind(double value, int column) {
  switch (kind_) {
    case kAttrInt: SetInt(TowardZero(value), column); break;
    case kAttrLong: SetLong(TowardZero(value), column); break;
    case kAttrFloat: SetFloat(static_cast<float>(value), column); break;
    case kAttrDouble: SetDouble(value, column); break;
    default: break;
  }
}

int CLibAttr::GetColumnInt(int column) {
  if (!rows_ || !value_ || !rows_->Read(column, *value_)) return 0;
  return IntOf(value_->Property(kIntProperty));
}

float CLibAttr::GetColumnReal(int column) {
  if (!rows_ || !value_ || !rows_->Read(column, *value_)) return 0.0f;
  return static_cast<float>(RealOf(value_->Property(kFloatProperty)));
}

double CLibAttr::GetColumnDouble(int column) {
  if (!rows_ || !value_ || !rows_->Read(column, *value_)) return 0.0;
  return RealOf(value_->Property(kDoubleProperty));
}

std::string& CLibAttr::GetText(std::string& out, int column) {
  out.clear();
  if (rows_ && value_ && rows_->Read(column, *value_)) {
    out = TextOf(value_->Property(kTextProperty));
  }
  return out;
}

int CLibAttr::GetIntByKind() {
  if (!rows_ || !value_ || !rows_->Read(0, *value_)) return 0;
  switch (kind_) {
    case kAttrInt: return IntOf(value_->Property(kIntProperty));
    case kAttrLong: return IntOf(value_->Property(kLongProperty));
    case kAttrFloat: return TowardZero(static_cast<float>(RealOf(value_->Property(kFloatProperty))));
    case kAttrDouble: return TowardZero(RealOf(value_->Property(kDoubleProperty)));
    default: return 0;
  }
}

double CLibAttr::GetRealByKind() {
  if (!rows_ || !value_ || !rows_->Read(0, *value_)) return 0.0;
  switch (kind_) {
    case kAttrInt: return IntOf(value_->Property(kIntProperty));
    case kAttrLong: return IntOf(value_->Property(kLongProperty));
    case kAttrFloat: return static_cast<float>(RealOf(value_->Property(kFloatProperty)));
    case kAttrDouble: return RealOf(value_->Property(kDoubleProperty));
    default: return 0.0;
  }
}

int CLibAttr::RowsOf(int attr) {
  int rows = 0, columns = 0;
  if (attr_) attr_->Size(attr, rows, columns);
  return rows;
}

int CLibAttr::GetRowCount(int attr) { return RowsOf(attr); }

int CLibAttr::ReadRow(int attr, int row) {
  lastRow_ = row;
  if (!attr_ || !user_ || row < 0 || row > RowsOf(attr) - 1) return 0;
  ResetValue();
  return attr_->ReadRow(attr, row, *user_);
}

int CLibAttr::WriteRow(int attr, int row, const char* password) {
  if (row > 0 && row > RowsOf(attr) - 1) row = -1;
  column_ = -1;
  if (!attr_ || !user_) return 0;
  if (row < 0) return attr_->AppendRow(attr, -1, *user_, Text(password));
  return attr_->WriteRow(attr, row, *user_, Text(password));
}

int CLibAttr::AppendRow(int attr, const char* password) {
  column_ = -1;
  return attr_ && user_ ? attr_->AppendRow(attr, -1, *user_, Text(password)) : 0;
}

int CLibAttr::DeleteRow(int attr, int row, const char* password) {
  if (attr == 0 || !attr_) return 0;
  return attr_->DeleteRow(attr, row, Text(password));
}

template <typename Visit>
bool CLibAttr::Search(int owner, double type, int key1, int key2, int key3, Visit visit) {
  const HostDriver& host = GetDraftonObject();
  const auto iterator = host ? host->NewIterator() : nullptr;
  if (!iterator) return false;
  if (!iterator->PrepareAttributes(owner, key1, key2, key3, 0, type)) return false;
  for (dt::reference a = iterator->StepAttribute(kFirst, nullptr); a != 0; a = iterator->StepAttribute(kNext, nullptr)) {
    if (!visit(a)) break;
  }
  iterator->Delete();
  return true;
}

int CLibAttr::Find(int owner, double type, int key1, int key2, int key3) {
  found_ = false;
  int match = 0;
  Search(owner, type, key1, key2, key3, [&](dt::reference a) {
    match = a;
    return false;
  });
  found_ = match != 0;
  return match;
}

int CLibAttr::FindOwn(int owner) { return type_ == 0.0 ? 0 : Find(owner, type_, 0, 0, 0); }

int CLibAttr::Count(int owner, double type, int key1, int key2, int key3) {
  int count = 0;
  Search(owner, type, key1, key2, key3, [&](dt::reference) {
    ++count;
    return true;
  });
  return count;
}

int CLibAttr::Create(int owner, const char* libraryFile, double type, const char* text, int key1, int key2, int key3) {
  found_ = false;
  const HostDriver& host = GetDraftonObject();
  if (!host || !attr_ || !value_ || !rows_ || !user_) return 0;
  const auto structure = host->NewParamStruct(param::kAttrType);
  const auto columns = host->NewArray(dt::automation::kValueItemArray);
  const auto spare = host->NewArray(dt::automation::kValueItemArray);
  if (!structure || !columns || !spare) return 0;
  structure->Init();
  structure->TakeUserParams(user_);
  structure->TakeSpareColumns(spare);
  structure->TakeColumns(columns);
  structure->SetProperty(1, std::int32_t{key1});
  structure->SetProperty(2, std::int32_t{key2});
  structure->SetProperty(3, std::int32_t{key3});
  structure->SetProperty(5, Text(text));
  ResetValue();
  value_->SetProperty(kColumnFlagProperty, std::int32_t{1});
  for (int c = 0; c < rows_->Count(); ++c) columns->Add(-1, *value_);
  const std::string file = Text(libraryFile);
  if (file.empty() || ::access(platform::ResolvePath(file).c_str(), F_OK) != 0) return 0;
  column_ = -1;
  const int made = attr_->Create(owner, *structure, type, file);
  found_ = made != 0;
  return made;
}

void CLibAttr::DeleteAll(int owner, double type, int key1, int key2, int key3, const char* password) {
  // Gathered first: deleting while the host's walk is live would step it past what it still holds.
  std::vector<dt::reference> matches;
  Search(owner, type, key1, key2, key3, [&](dt::reference a) {
    matches.push_back(a);
    return true;
  });
  if (!attr_) return;
  for (const dt::reference a : matches) attr_->Delete(owner, a, Text(password));
}

void CLibAttr::DeleteAllOwn(int owner, int key1, int key2, int key3, const char* password) {
  DeleteAll(owner, type_, key1, key2, key3, password);
}

void CLibAttr::DeleteDuplicates(int owner, double type, int key1, int key2, int key3, const char* password) {
  std::vector<dt::reference> later;
  bool first = true;
  Search(owner, type, key1, key2, key3, [&](dt::reference a) {
    if (!first) later.push_back(a);
    first = false;
    return true;
  });
  if (!attr_) return;
  for (const dt::reference a : later) attr_->Delete(owner, a, Text(password));
}

void CLibAttr::DetachMember(int group, int member, double type, int key1, int key2, int key3,
                            const char* password) {
  if (Find(group, type, 0, 0, 0) != 0 && Find(member, type, 0, 0, 0) != 0) {
    if (const DocumentDriver& document = GetDocument2D()) document->GroupItem(group, member);
  }
  DeleteAll(member, type, key1, key2, key3, password);
}

bool CLibAttr::TrimRows(int attr, int count, const char* password) {
  // One attempt a row: a host that keeps the row would otherwise hold the loop forever.
  for (int rows = RowsOf(attr); rows > count; ) {
    DeleteRow(attr, rows - 1, password);
    const int now = RowsOf(attr);
    if (now >= rows) return false;
    rows = now;
  }
  return true;
}

int CLibAttr::GetInt(int owner, int& attr, int row) {
  if (type_ < 1) return 0;
  if (attr == 0) attr = FindOwn(owner);
  if (attr == 0 || !ReadRow(attr, row)) return 0;
  return GetIntByKind();
}

double CLibAttr::GetReal(int owner, int& attr, int row) {
  if (type_ < 1) return 0.0;
  if (attr == 0) attr = FindOwn(owner);
  if (attr == 0 || !ReadRow(attr, row)) return 0.0;
  return GetRealByKind();
}

void CLibAttr::GetIntRows(int owner, int& attr, int* out, int first, int last) {
  if (type_ < 1 || !out) return;
  for (int row = first; row <= last; ++row) out[row] = GetInt(owner, attr, row);
}

void CLibAttr::GetRealRows(int owner, int& attr, double* out, int first, int last) {
  if (type_ < 1 || !out) return;
  for (int row = first; row <= last; ++row) out[row] = GetReal(owner, attr, row);
}

double CLibAttr::GetRealOf(int owner, int row) {
  int attr = 0;
  return GetReal(owner, attr, row);
}

std::string& CLibAttr::GetTextAt(std::string& out, int owner, int& attr, int row) {
  out.clear();
  if (type_ < 1) return out;
  if (attr == 0) attr = FindOwn(owner);
  if (attr == 0 || !ReadRow(attr, row)) return out;
  return GetText(out, 0);
}

std::string& CLibAttr::GetTextOf(std::string& out, int owner, int row) {
  out.clear();
  if (type_ < 1) return out;
  int attr = FindOwn(owner);
  if (attr == 0) {
    out = kNoAttrText;
    return out;
  }
  return GetTextAt(out, owner, attr, row);
}

int CLibAttr::SetReal(int owner, double value, const char* libraryFile, const char* password) {
  int attr = type_ < 1 ? 0 : FindOwn(owner);
  const bool made = attr == 0;
  if (made) attr = Create(owner, libraryFile, type_, "", 0, 0, 0);
  if (attr == 0) return 0;
  SetByKind(value, 0);
  column_ = -1;
  if (made) WriteRow(attr, 0, password);
  else AppendRow(attr, password);
  return attr;
}

int CLibAttr::AppendIntRows(int owner, const int* values, const char* libraryFile, int count, const char* password) {
  int attr = type_ < 1 ? 0 : FindOwn(owner);
  const bool made = attr == 0;
  if (made) attr = Create(owner, libraryFile, type_, "", 0, 0, 0);
  if (attr == 0) return 0;
  for (int i = 0; i < count && values; ++i) {
    SetByKind(values[i], 0);
    if (i == 0 && made) WriteRow(attr, 0, password);
    else AppendRow(attr, password);
  }
  return attr;
}

int CLibAttr::AppendRealRows(int owner, const double* values, const char* libraryFile, int count,
                             const char* password) {
  int attr = type_ < 1 ? 0 : FindOwn(owner);
  const bool made = attr == 0;
  if (made) attr = Create(owner, libraryFile, type_, "", 0, 0, 0);
  if (attr == 0) return 0;
  for (int i = 0; i < count && values; ++i) {
    SetByKind(values[i], 0);
    if (i == 0 && made) WriteRow(attr, 0, password);
    else AppendRow(attr, password);
  }
  return attr;
}

template <bool Real>
void CLibAttr::EnsureRowOf(int owner, int& attr, const char* libraryFile, int& row, bool extend,
                           const char* password) {
  int rows = 0;
  bool made = false;
  if (attr == 0) {
    attr = Create(owner, libraryFile, type_, "", 0, 0, 0);
    if (attr == 0) return;
    made = true;
    rows = 1;
  } else {
    rows = RowsOf(attr);
  }
  if (row == -1) {
    row = made ? 0 : rows;
    return;
  }
  if (!extend || row < rows) return;
  if constexpr (Real) SetByKind(0.0, 0);
  else SetByKind(0, 0);
  while (rows < row + 1) {
    column_ = -1;
    if (!attr_ || !user_ || !attr_->AppendRow(attr, -1, *user_, Text(password))) return;
    rows = RowsOf(attr);
  }
}

void CLibAttr::EnsureRow(int owner, int& attr, const char* libraryFile, int& row, bool extend, const char* password) {
  EnsureRowOf<false>(owner, attr, libraryFile, row, extend, password);
}

void CLibAttr::EnsureRowReal(int owner, int& attr, const char* libraryFile, int& row, bool extend,
                             const char* password) {
  EnsureRowOf<true>(owner, attr, libraryFile, row, extend, password);
}

bool CLibAttr::SetIntAt(int owner, int& attr, int value, const char* libraryFile, int row, bool extend,
                        const char* password) {
  EnsureRow(owner, attr, libraryFile, row, extend, password);
  SetByKind(value, 0);
  return WriteRow(attr, row, password) != 0;
}

bool CLibAttr::SetValueAt(int owner, int& attr, double value, const char* libraryFile, int row, bool extend,
                          const char* password) {
  EnsureRowReal(owner, attr, libraryFile, row, extend, password);
  SetByKind(value, 0);
  return WriteRow(attr, row, password) != 0;
}

bool CLibAttr::SetTextAt(int owner, int& attr, const char* text, const char* libraryFile, int row, bool extend,
                         const char* password) {
  EnsureRow(owner, attr, libraryFile, row, extend, password);
  SetText(text, 0);
  return WriteRow(attr, row, password) != 0;
}

bool CLibAttr::SetIntsAt(int owner, int& attr, const int* values, const char* libraryFile, int first, int last,
                         bool extend, const char* password) {
  EnsureRow(owner, attr, libraryFile, last, extend, password);
  for (int row = first; row <= last && values; ++row) {
    SetByKind(values[row - first], 0);
    if (!WriteRow(attr, row, password)) return false;
  }
  return true;
}

bool CLibAttr::SetValuesAt(int owner, int& attr, const double* values, const char* libraryFile, int first, int last,
                           bool extend, const char* password) {
  EnsureRowReal(owner, attr, libraryFile, last, extend, password);
  for (int row = first; row <= last && values; ++row) {
    SetByKind(values[row - first], 0);
    if (!WriteRow(attr, row, password)) return false;
  }
  return true;
}

bool CLibAttr::SetIntOf(int owner, int value, const char* libraryFile, int row, bool extend, const char* password) {
  if (type_ < 1) return false;
  int attr = FindOwn(owner);
  return SetIntAt(owner, attr, value, libraryFile, row, extend, password);
}

bool CLibAttr::SetValueOf(int owner, double value, const char* libraryFile, int row, bool extend,
                          const char* password) {
  if (type_ < 1) return false;
  int attr = FindOwn(owner);
  return SetValueAt(owner, attr, value, libraryFile, row, extend, password);
}

void CLibAttr::CopyValues(int source, int target, bool allRows, const char* libraryFile, const char* text, int key1,
                          int key2, int key3) {
  if (type_ < 1) return;
  int sourceAttr = FindOwn(source);
  if (sourceAttr == 0) return;
  const int rows = allRows ? RowsOf(sourceAttr) : 1;
  if (FindOwn(target) != 0) DeleteAll(target, type_, key1, key2, key3, text);
  int made = Create(target, libraryFile, type_, text, key1, key2, key3);
  if (made == 0) return;
  for (int r = 0; r < rows; ++r) {
    const double v = GetReal(source, sourceAttr, r);
    if (r == 0) {
      SetValueAt(target, made, v, libraryFile, 0, true, text);
      continue;
    }
    ResetValue();
    if (value_) value_->SetProperty(kDoubleProperty, v);
    if (rows_ && value_) rows_->Replace(0, *value_);
    column_ = -1;
    if (attr_ && user_) attr_->AppendRow(made, -1, *user_, Text(text));
  }
}

int CLibAttr::ReadOrCreate(int row, int owner, const char* libraryFile, double type, bool create, const char* text,
                           int key1, int key2, int key3) {
  if (create) {
    OnAccess(row, true);
    if (found_) return 1;
    return Create(owner, libraryFile, type, text, key1, key2, key3);
  }
  const int read = ReadRow(Find(owner, type, key1, key2, key3), row);
  OnAccess(row, false);
  return read;
}

void DeleteAttrsOfType(const DocumentDriver& document, double type, bool deleteOwners, bool keepMacros) {
  const HostDriver& host = GetDraftonObject();
  if (!host) return;
  const auto attrs = host->AttributeObject();
  if (!attrs && !deleteOwners) return;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->PrepareAttributes(0, 0, 0, 0, 0, type)) return;
  std::vector<std::pair<dt::reference, dt::reference>> matches;
  dt::reference owner = 0;
  for (dt::reference a = iterator->StepAttribute(kFirst, &owner); a != 0; a = iterator->StepAttribute(kNext, &owner)) {
    matches.emplace_back(a, owner);
  }
  iterator->Delete();
  bool deleting = deleteOwners;
  for (const auto& [a, o] : matches) {
    if (attrs) attrs->Delete(o, a, "");
    if (!deleting || !document || o == 0) continue;
    if (keepMacros && document->ObjectType(o) == kMacroKind) {
      deleting = false;
      continue;
    }
    document->DeleteObject(o);
  }
}

}  // namespace appbase
