#include "tables/relation.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "little_endian.h"
#include "number_text.h"
#include "packed_rows.h"
#include "platform/codepage.h"
#include "tables/statement.h"

namespace tables {
namespace {

// Bounds that keep a record size well inside the int that Read returns.
constexpr std::uint32_t kMaxTextLength = 65535;
constexpr std::size_t kMaxFields = 4096;

template <typename T>
bool Test(const T& a, CompareOp op, const T& b) {
  switch (op) {
    case CompareOp::Equal: return a == b;
    case CompareOp::NotEqual: return a != b;
    case CompareOp::Less: return a < b;
    case CompareOp::LessEqual: return a <= b;
    case CompareOp::Greater: return a > b;
    case CompareOp::GreaterEqual: return a >= b;
  }
  return false;
}

}  // namespace

struct Relation::BoundTerm {
  std::uint32_t field = 0;
  FieldType type = FieldType::Real64;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  CompareOp op = CompareOp::Equal;
  float f32 = 0;
  double f64 = 0;     // Real64 and the integer kinds, which compare exactly as doubles
  std::string text;   // Windows-1251
};

Relation::Relation(std::shared_ptr<const Table> table) : table_(std::move(table)) {}

Relation::~Relation() = default;

bool Relation::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool Relation::AddField(std::string_view name, FieldType type, std::uint32_t size) {
  if (!table_) return Fail("the database is not connected");
  if (ended_) return Fail("the declaration is already ended");
  if (fields_.size() >= kMaxFields) return Fail("too many fields");
  Field f;
  f.name.assign(name);
  f.type = type;
  f.size = size;
  f.offset = static_cast<std::uint32_t>(recordSize_);
  fields_.push_back(std::move(f));
  recordSize_ += size;
  return true;
}

bool Relation::AddReal(std::string_view name, int bytes) {
  if (bytes == 4) return AddField(name, FieldType::Real32, 4);
  if (bytes == 8) return AddField(name, FieldType::Real64, 8);
  return Fail("a real field takes 4 or 8 bytes");
}

bool Relation::AddInt(std::string_view name, int bytes) {
  if (bytes == 2) return AddField(name, FieldType::Int16, 2);
  if (bytes == 4) return AddField(name, FieldType::Int32, 4);
  return Fail("an integer field takes 2 or 4 bytes");
}

bool Relation::AddText(std::string_view name, int length) {
  if (length < 1 || static_cast<std::uint32_t>(length) > kMaxTextLength)
    return Fail("a text field takes 1 to 65535 bytes");
  return AddField(name, FieldType::Text, static_cast<std::uint32_t>(length));
}

bool Relation::EndDeclaration() {
  if (!table_) return Fail("the database is not connected");
  if (fields_.empty()) return Fail("no fields are declared");
  ended_ = true;
  return true;
}

bool Relation::RunStatement(std::string_view columns) {
  if (!table_) return Fail("the database is not connected");
  if (fields_.empty()) return Fail("no fields are declared");
  std::string error;
  auto list = ParseColumnList(columns, &error);
  if (!list) return Fail(error);
  const bool all = list->empty();
  if (!all && list->size() != fields_.size())
    return Fail("the statement lists " + std::to_string(list->size()) + " columns for " +
                std::to_string(fields_.size()) + " fields");
  ended_ = true;

  PackKey key;
  for (const Field& f : fields_) {
    key.types.push_back(f.type);
    key.sizes.push_back(f.size);
  }
  if (all) {
    for (std::uint32_t i = 0; i < fields_.size(); ++i) key.columns.push_back(i);
  } else {
    key.columns = std::move(*list);
  }
  rows_ = PackedRowsCache::Get(*table_, fields_, recordSize_, key);
  if (all) terms_.clear();
  cursor_ = 0;
  lastFault_.reset();
  faultCount_ = 0;
  return true;
}

std::optional<std::vector<Relation::BoundTerm>> Relation::Bind(const Condition& condition) {
  std::vector<BoundTerm> bound;
  for (const ConditionTerm& t : condition.Terms()) {
    std::size_t index = fields_.size();
    if (!t.name.empty()) {
      for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == t.name) {
          index = i;
          break;
        }
      }
    }
    if (index == fields_.size()) {
      Fail("no field named \"" + t.name + "\"");
      return std::nullopt;
    }
    const Field& f = fields_[index];
    BoundTerm b;
    b.field = static_cast<std::uint32_t>(index);
    b.type = f.type;
    b.offset = f.offset;
    b.size = f.size;
    b.op = t.op;
    bool ok = true;
    if (f.type == FieldType::Text) {
      // Numbers have no single text form; a text field is compared with text only.
      ok = !t.isNumber && platform::IsValidUtf8(t.text);
      if (ok) {
        b.text = platform::ToCp1251(t.text);
        ok = platform::FromCp1251(b.text) == t.text;  // a character Windows-1251 lacks
      }
    } else if (t.isNumber) {
      ok = std::isfinite(t.number);
      if (ok && f.type == FieldType::Real32) {
        ok = std::fabs(t.number) <= FLT_MAX;
        if (ok) b.f32 = static_cast<float>(t.number);
      }
      b.f64 = t.number;
    } else if (f.type == FieldType::Real32) {
      ok = ParseF32(t.text, b.f32);
    } else {
      ok = ParseF64(t.text, b.f64);
    }
    if (!ok) {
      Fail("value for \"" + t.name + "\" does not suit the field");
      return std::nullopt;
    }
    bound.push_back(std::move(b));
  }
  return bound;
}

bool Relation::SetCondition(std::string_view text) {
  if (!table_) return Fail("the database is not connected");
  std::string error;
  auto condition = Condition::Parse(text, &error);
  if (!condition) return Fail("condition: " + error);
  return SetCondition(*condition);
}

bool Relation::SetCondition(const Condition& condition) {
  if (!table_) return Fail("the database is not connected");
  if (!ended_) return Fail("the declaration is not ended");
  auto bound = Bind(condition);
  if (!bound) return false;
  terms_ = std::move(*bound);
  cursor_ = 0;
  lastFault_.reset();
  faultCount_ = 0;
  return true;
}

bool Relation::Matches(std::size_t row) const {
  const std::byte* record = rows_->Record(row);
  for (const BoundTerm& t : terms_) {
    if (rows_->RowHasFault(row) && rows_->CellFault(row, t.field)) return false;
    const std::byte* p = record + t.offset;
    bool pass = false;
    switch (t.type) {
      case FieldType::Real32: pass = Test(LoadLE<float>(p), t.op, t.f32); break;
      case FieldType::Real64: pass = Test(LoadLE<double>(p), t.op, t.f64); break;
      case FieldType::Int16:
        pass = Test(static_cast<double>(LoadLE<std::int16_t>(p)), t.op, t.f64);
        break;
      case FieldType::Int32:
        pass = Test(static_cast<double>(LoadLE<std::int32_t>(p)), t.op, t.f64);
        break;
      case FieldType::Text: {
        const auto* chars = reinterpret_cast<const char*>(p);
        const std::string_view cell(chars, strnlen(chars, t.size));
        pass = Test(cell, t.op, std::string_view(t.text));
        break;
      }
    }
    if (!pass) return false;
  }
  return true;
}

void Relation::NoteFault(std::size_t row) {
  lastFault_.reset();
  if (!rows_->RowHasFault(row)) return;
  ++faultCount_;
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    if (!rows_->CellFault(row, f)) continue;
    const std::uint32_t column = rows_->Key().columns[f];
    CellFault fault;
    fault.line = table_->LineOf(row);
    fault.column = static_cast<int>(column) + 1;
    fault.field = static_cast<int>(f);
    fault.missing = !table_->HasCell(row, column);
    if (!fault.missing) fault.cell = table_->CellUtf8(row, column);
    lastFault_ = std::move(fault);
    return;
  }
}

int Relation::Read(void* record) {
  if (!table_ || !rows_) return 0;
  const std::size_t count = rows_->RowCount();
  while (cursor_ < count) {
    const std::size_t row = cursor_++;
    if (!terms_.empty() && !Matches(row)) continue;
    std::memcpy(record, rows_->Record(row), recordSize_);
    NoteFault(row);
    return static_cast<int>(recordSize_);
  }
  return 0;
}

int Relation::Read(std::span<std::byte> record) {
  if (!table_ || !rows_) return 0;
  if (record.size() < recordSize_) {
    Fail("the buffer is smaller than the record");
    return -1;
  }
  return Read(static_cast<void*>(record.data()));
}

void Relation::Detach() {
  table_.reset();
  rows_.reset();
  terms_.clear();
  cursor_ = 0;
}

}  // namespace tables
