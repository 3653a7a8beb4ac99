/*
 * Checks and converts single values of a JsonTree for code that loads a document. A Reader holds
 * just a tree pointer and an index, so stepping to a member or an item makes another small Reader
 * over the same tree. The typed getters test the stored kind before they fetch the value, and a
 * mismatch ends in Fail, which throws FileError with the path of the place. Int64, Int and Byte
 * form a chain, each narrowing the range the one before it let through.
 */
#include "host/persist/json_reader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "host/persist/file_error.h"
#include "host/persist/json_writer.h"

namespace host::persist {
namespace {

using Kind = JsonTree::Kind;

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kNull:
      return "null";
    case Kind::kObject:
      return "an object";
    case Kind::kArray:
      return "an array";
    case Kind::kText:
    case Kind::kName:
      return "a text";
    case Kind::kBool:
      return "true/false";
    case Kind::kInteger:
    case Kind::kUnsigned:
      return "an integer";
    case Kind::kDouble:
      return "a number";
  }
  return "another kind of value";
}

}  // namespace

std::string Reader::path() const { return tree_->PathOf(at_); }

// The path is empty when the reader has none to give, and the message then starts with "document".
void Reader::Fail(const std::string& what) const {
  const std::string where = path();
  throw FileError((where.empty() ? std::string("document") : where) + ": " + what);
}

void Reader::ExpectObject() const {
  if (tree_->KindOf(at_) != Kind::kObject) Fail(std::string("expected an object, found ") + KindName(tree_->KindOf(at_)));
}

// Asks without throwing: a value that is not an object answers false, where operator[] would fail.
bool Reader::Has(const char* key) const { return tree_->KindOf(at_) == Kind::kObject && tree_->Find(at_, key) != 0; }

Reader Reader::operator[](const char* key) const {
  ExpectObject();
  const JsonTree::Index member = tree_->Find(at_, key);
  // Index 0 from Find means no such member. The error is built here because Fail would name the
  // parent: a missing "data" under "objects[3]" reads "objects[3].data: missing".
  if (member == 0) {
    const std::string where = path();
    throw FileError((where.empty() ? std::string(key) : where + "." + key) + ": missing");
  }
  return Reader(*tree_, member);
}

std::size_t Reader::ArraySize() const {
  if (tree_->KindOf(at_) != Kind::kArray) Fail(std::string("expected an array, found ") + KindName(tree_->KindOf(at_)));
  return tree_->SizeOf(at_);
}

Reader Reader::At(std::size_t index) const {
  // ArraySize refuses a value that is not an array, and the bound is tested on the full index
  // before it is cut to 32 bits.
  if (index >= ArraySize()) Fail("too few items");
  return Reader(*tree_, tree_->Item(at_, static_cast<std::uint32_t>(index)));
}

bool Reader::IsInteger() const {
  const Kind k = tree_->KindOf(at_);
  return k == Kind::kInteger || k == Kind::kUnsigned;
}

double Reader::Number() const {
  switch (tree_->KindOf(at_)) {
    case Kind::kDouble:
      return tree_->DoubleOf(at_);
    case Kind::kInteger:
      // Integers are taken as numbers too, but past 2^53 a double may round them: 9007199254740993
      // becomes 9007199254740992.
      return static_cast<double>(tree_->IntOf(at_));
    case Kind::kUnsigned:
      return static_cast<double>(tree_->UnsignedOf(at_));
    case Kind::kText: {
      const std::string_view s = tree_->TextOf(at_);
      if (s == kNaNText) return std::numeric_limits<double>::quiet_NaN();
      if (s == kInfinityText) return std::numeric_limits<double>::infinity();
      if (s == kMinusInfinityText) return -std::numeric_limits<double>::infinity();
      break;
    }
    default:
      break;
  }
  Fail(std::string("expected a number, found ") + KindName(tree_->KindOf(at_)));
}

std::int64_t Reader::Int64() const {
  // JsonParser hands over whole numbers without a minus sign as unsigned, so this branch also
  // serves small values. The limit is tested before the cast, which could otherwise turn a large
  // value negative.
  if (tree_->KindOf(at_) == Kind::kUnsigned) {
    const std::uint64_t v = tree_->UnsignedOf(at_);
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("integer out of range");
    return static_cast<std::int64_t>(v);
  }
  if (tree_->KindOf(at_) == Kind::kInteger) return tree_->IntOf(at_);
  Fail(std::string("expected an integer, found ") + KindName(tree_->KindOf(at_)));
}

int Reader::Int() const {
  const std::int64_t v = Int64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail("integer out of range");
  return static_cast<int>(v);
}

int Reader::Byte() const {
  const int v = Int();
  if (v < 0 || v > 255) Fail("expected a value from 0 to 255");
  return v;
}

bool Reader::Bool() const {
  if (tree_->KindOf(at_) != Kind::kBool) Fail(std::string("expected true or false, found ") + KindName(tree_->KindOf(at_)));
  return tree_->BoolOf(at_);
}

std::string_view Reader::TextView() const {
  if (!IsText()) Fail(std::string("expected a text, found ") + KindName(tree_->KindOf(at_)));
  return tree_->TextOf(at_);
}

std::string Reader::Text() const { return std::string(TextView()); }

Pt Reader::Point() const {
  // Exactly two items are required, and each goes through Number, so the non-finite texts pass as
  // coordinates.
  if (ArraySize() != 2) Fail("expected a point [x, y]");
  return {At(0).Number(), At(1).Number()};
}

std::string Reader::Shown() const {
  switch (tree_->KindOf(at_)) {
    case Kind::kNull:
      return "null";
    case Kind::kBool:
      return tree_->BoolOf(at_) ? "true" : "false";
    case Kind::kInteger:
      return std::to_string(tree_->IntOf(at_));
    case Kind::kUnsigned:
      return std::to_string(tree_->UnsignedOf(at_));
    case Kind::kDouble:
      return nlohmann::json(tree_->DoubleOf(at_)).dump();
    case Kind::kText:
    case Kind::kName:
      // With the replace handler, bytes that are not UTF-8 are substituted; the default handler
      // would throw while the message is being made.
      return nlohmann::json(std::string(tree_->TextOf(at_))).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    default:
      return KindName(tree_->KindOf(at_));
  }
}

}  // namespace host::persist
