#include "object_store.h"

#include <algorithm>
#include <cstring>

#include "hostapi/attributes.h"
#include "hostapi/binary_attributes.h"
#include "platform/paths.h"

namespace dtobject {
namespace {

// The record opens with its layout and its length; rows follow one another, the last padded with zeros.
constexpr std::uint32_t kLayout = 0x44544f31;  // "DTO1"
constexpr dt::BinaryAttrKeys kKeys{1, 0, 0};
constexpr std::size_t kMaxCount = 1u << 20;

class Writer {
 public:
  template <typename T>
  void Plain(T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
  }
  void Text(const std::string& text) {
    Plain(static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> bytes;
};

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
  template <typename T>
  bool Plain(T& value) {
    if (end_ - at_ < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof value);
    at_ += sizeof value;
    return true;
  }
  bool Count(std::size_t& count) {
    std::uint32_t n = 0;
    if (!Plain(n) || n > kMaxCount) return false;
    count = n;
    return true;
  }
  bool Text(std::string& text) {
    std::size_t n = 0;
    if (!Count(n) || end_ - at_ < n) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
    return true;
  }
  bool AtEnd() const { return at_ == end_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t end_;
  std::size_t at_ = 0;
};

std::string TypeFile() { return platform::FullPath(platform::kSysFolder, kObjectDataTypes); }

}  // namespace

std::vector<std::uint8_t> EncodePlacedObject(const PlacedObject& o) {
  Writer w;
  w.Plain(kLayout);
  w.Plain(std::uint32_t{0});  // the length, set below
  w.Text(o.name);
  w.Text(o.libraryPath);
  w.Plain(o.dataSection);
  w.Plain(o.kind);
  for (double r : o.reals) w.Plain(r);
  for (const auto& t : o.texts) w.Text(t);
  for (std::int32_t f : o.flags) w.Plain(f);
  for (double p : o.placement) w.Plain(p);
  w.Plain(static_cast<std::uint32_t>(o.params.size()));
  for (const auto& p : o.params) w.Text(p);
  w.Text(o.columnTypes);
  w.Plain(static_cast<std::uint32_t>(o.points.size()));
  for (double p : o.points) w.Plain(p);
  const auto length = static_cast<std::uint32_t>(w.bytes.size());
  std::memcpy(w.bytes.data() + sizeof kLayout, &length, sizeof length);
  return std::move(w.bytes);
}

std::optional<PlacedObject> DecodePlacedObject(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t layout = 0, length = 0;
  if (bytes.size() < 8) return std::nullopt;
  std::memcpy(&layout, bytes.data(), 4);
  std::memcpy(&length, bytes.data() + 4, 4);
  if (layout != kLayout || length < 8 || length > bytes.size()) return std::nullopt;
  Reader r(bytes, length);
  r.Plain(layout);
  r.Plain(length);
  PlacedObject o;
  bool ok = r.Text(o.name) && r.Text(o.libraryPath) && r.Plain(o.dataSection) && r.Plain(o.kind);
  for (double& v : o.reals) ok = ok && r.Plain(v);
  for (auto& t : o.texts) ok = ok && r.Text(t);
  for (std::int32_t& f : o.flags) ok = ok && r.Plain(f);
  for (double& p : o.placement) ok = ok && r.Plain(p);
  std::size_t count = 0;
  ok = ok && r.Count(count);
  for (std::size_t i = 0; ok && i < count; ++i) ok = r.Text(o.params.emplace_back());
  ok = ok && r.Text(o.columnTypes) && r.Count(count);
  for (std::size_t i = 0; ok && i < count; ++i) ok = r.Plain(o.points.emplace_back());
  if (!ok || !r.AtEnd()) return std::nullopt;
  return o;
}

std::optional<PlacedObject> LoadPlacedObject(std::int32_t object) {
  if (object == 0) return std::nullopt;
  const dt::reference attribute = dt::FindBinaryAttr(object, kObjectDataType, kKeys);
  if (attribute == 0 || dt::BinaryAttrRowSize(attribute) != kObjectDataRowSize) return std::nullopt;
  const int rows = dt::BinaryAttrRowCount(attribute);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rows) * kObjectDataRowSize);
  for (int row = 0; row < rows; ++row) {
    if (!dt::ReadBinaryAttrRow(attribute, row, bytes.data() + static_cast<std::size_t>(row) * kObjectDataRowSize,
                               kObjectDataRowSize))
      return std::nullopt;
  }
  return DecodePlacedObject(bytes);
}

bool StorePlacedObject(std::int32_t object, const PlacedObject& placed) {
  if (object == 0) return false;
  if (const dt::reference old = dt::FindBinaryAttr(object, kObjectDataType, kKeys)) dt::DeleteAttr(object, old, {});
  const std::uint8_t inUse = 1;
  const dt::reference attribute =
      dt::CreateBinaryAttr(object, kObjectDataType, kKeys, TypeFile(), &inUse, 1, kObjectDataRowSize);
  if (attribute == 0) return false;
  const std::vector<std::uint8_t> bytes = EncodePlacedObject(placed);
  for (std::size_t at = 0, row = 0; at < bytes.size(); at += kObjectDataRowSize, ++row) {
    const int size = static_cast<int>(std::min<std::size_t>(kObjectDataRowSize, bytes.size() - at));
    const bool written = row == 0 ? dt::WriteBinaryAttrRow(attribute, 0, bytes.data() + at, size, {})
                                  : dt::InsertBinaryAttrRow(attribute, -1, bytes.data() + at, size, {});
    if (!written) return false;
  }
  return true;
}

}  // namespace dtobject
