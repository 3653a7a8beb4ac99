#include "persist/json_reader.h"

#include <cmath>
#include <limits>

#include "persist/file_error.h"
#include "persist/json_writer.h"

namespace host::persist {
namespace {

using nlohmann::json;


const char* TypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true/false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    default:
      return "another kind of value";
  }
}

}  // namespace

void Reader::Fail(const std::string& what) const {
  throw FileError((path_.empty() ? std::string("document") : path_) + ": " + what);
}

void Reader::ExpectObject() const {
  if (!value_.is_object()) Fail(std::string("expected an object, found ") + TypeName(value_));
}

bool Reader::Has(const char* key) const { return value_.is_object() && value_.contains(key); }

Reader Reader::operator[](const char* key) const {
  ExpectObject();
  auto it = value_.find(key);
  std::string path = path_.empty() ? std::string(key) : path_ + "." + key;
  if (it == value_.end()) throw FileError(path + ": missing");
  return Reader(*it, std::move(path));
}

std::size_t Reader::ArraySize() const {
  if (!value_.is_array()) Fail(std::string("expected an array, found ") + TypeName(value_));
  return value_.size();
}

Reader Reader::At(std::size_t index) const {
  if (index >= ArraySize()) Fail("too few items");
  return Reader(value_[index], path_ + "[" + std::to_string(index) + "]");
}

double Reader::Number() const {
  if (value_.is_number()) return value_.get<double>();
  if (value_.is_string()) {
    const auto& s = value_.get_ref<const std::string&>();
    if (s == kNaNText) return std::numeric_limits<double>::quiet_NaN();
    if (s == kInfinityText) return std::numeric_limits<double>::infinity();
    if (s == kMinusInfinityText) return -std::numeric_limits<double>::infinity();
  }
  Fail(std::string("expected a number, found ") + TypeName(value_));
}

std::int64_t Reader::Int64() const {
  if (value_.is_number_unsigned()) {
    const std::uint64_t v = value_.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("integer out of range");
    return static_cast<std::int64_t>(v);
  }
  if (value_.is_number_integer()) return value_.get<std::int64_t>();
  Fail(std::string("expected an integer, found ") + TypeName(value_));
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
  if (!value_.is_boolean()) Fail(std::string("expected true or false, found ") + TypeName(value_));
  return value_.get<bool>();
}

std::string Reader::Text() const {
  if (!value_.is_string()) Fail(std::string("expected a text, found ") + TypeName(value_));
  return value_.get<std::string>();
}

Pt Reader::Point() const {
  if (ArraySize() != 2) Fail("expected a point [x, y]");
  return {At(0).Number(), At(1).Number()};
}

}  // namespace host::persist
