#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "host/model/object.h"

// Reading a document's JSON strictly: every field must be there with its type, and an error names the
// field by its path ("objects[3].data.points[1]") so a damaged file can be found and mended by hand.

namespace host::persist {

class Reader {
 public:
  Reader(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

  Reader operator[](const char* key) const;  // a member that must exist
  Reader At(std::size_t index) const;
  bool Has(const char* key) const;

  std::size_t ArraySize() const;  // the value must be an array
  void ExpectObject() const;

  double Number() const;  // a number, or one of the texts written for non-finite values
  int Int() const;
  std::int64_t Int64() const;
  int Byte() const;  // 0..255
  bool Bool() const;
  std::string Text() const;
  Pt Point() const;  // [x, y]

  [[noreturn]] void Fail(const std::string& what) const;
  const nlohmann::json& value() const { return value_; }
  const std::string& path() const { return path_; }

 private:
  const nlohmann::json& value_;
  std::string path_;
};

}  // namespace host::persist
