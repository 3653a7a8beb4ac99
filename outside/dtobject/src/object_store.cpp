/*
 * Turns a PlacedObject into one flat byte record and back, and keeps that record with its drawing
 * object in two places: the rows of a binary attribute and, for a macro this library owns, a hex
 * text in the macro's stored block. Storing replaces the old attribute, refreshes the block and
 * then writes the rows. Loading prefers the attribute and turns to the block when there is none
 * with the expected row size. The fields carry no tags, so encoder and decoder must go through
 * them in the same order.
 */
#include "object_store.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <variant>

#include "hostapi/attributes.h"
#include "hostapi/automation.h"
#include "hostapi/automation_params.h"
#include "hostapi/binary_attributes.h"
#include "platform/paths.h"

namespace dtobject {
namespace {

// The record opens with its layout and its length; rows follow one another, the last padded with zeros.
constexpr std::uint32_t kLayout = 0x44544f31;  // "DTO1"
// Storing and loading must use the same keys, or the attribute would not be found again.
constexpr dt::BinaryAttrKeys kKeys{1, 0, 0};
// The upper limit, 1048576, for list counts and text lengths alike; it stops a damaged number
// before it is acted on.
constexpr std::size_t kMaxCount = 1u << 20;

class Writer {
 public:
  // Copies the value's bytes as they lie in memory, so it suits only plain numbers, and the record
  // has the machine's byte order.
  template <typename T>
  void Plain(T value) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
  }
  // A 4-byte length and then the characters without a terminator: "ab" takes 6 bytes.
  void Text(const std::string& text) {
    Plain(static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  std::vector<std::uint8_t> bytes;
};

class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader, and end must not go beyond their
  // size.
  explicit Reader(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
  template <typename T>
  bool Plain(T& value) {
    // The position never passes the end, so the subtraction cannot wrap. A failed read moves
    // nothing.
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
    // The length is checked against what is left before any character is copied.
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

// A macro the library owns keeps the record in its own stored block too, as one hex text: a copy of
// the macro carries its block, not its attributes.
constexpr int kVariantText = 2;
constexpr char kHex[] = "0123456789abcdef";

std::string HexOf(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    text.push_back(kHex[b >> 4]);
    text.push_back(kHex[b & 15]);
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> BytesOf(const std::string& text) {
  // Each byte takes two digits, so an odd length cannot be a whole record.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const char* hi = std::strchr(kHex, text[i]);
    const char* lo = std::strchr(kHex, text[i + 1]);
    // strchr also finds the terminator of kHex when the character searched for is zero; the tests
    // on *hi and *lo reject that case. Capital digits are refused too, as HexOf writes small ones.
    if (!hi || !lo || !*hi || !*lo) return std::nullopt;
    // For "4f" the offsets are 4 and 15, which give 4 * 16 + 15 = 79.
    bytes.push_back(static_cast<std::uint8_t>((hi - kHex) << 4 | (lo - kHex)));
  }
  return bytes;
}

// The document is kept beside the record because StoreInOwnMacro writes the changed record back
// through it.
struct OwnBlock {
  std::shared_ptr<dt::automation::IDocument2D> document;
  std::shared_ptr<dt::automation::IParamStruct> record;
};

// The stored block of a macro of this library, read; nothing for another object.
std::optional<OwnBlock> OwnMacroBlock(std::int32_t object) {
  const auto root = dt::automation::CreateDraftonObject();
  OwnBlock block{root ? root->ActiveDocument2D() : nullptr, root ? root->NewParamStruct(dt::automation::param::kUserParams) : nullptr};
  if (!block.document || !block.record || block.document->ObjectType(object) != dt::automation::kMacroObjectType ||
      block.document->ReadUserParams(object, *block.record) == 0)
    return std::nullopt;
  const auto library = block.record->Property(1);
  const auto* text = std::get_if<std::string>(&library);
  // This test keeps the blocks of other libraries' macros from being overwritten by
  // StoreInOwnMacro.
  if (!text || *text != kOwnLibraryText) return std::nullopt;
  return block;
}

void StoreInOwnMacro(std::int32_t object, const std::vector<std::uint8_t>& bytes) {
  auto block = OwnMacroBlock(object);
  const auto root = dt::automation::CreateDraftonObject();
  const auto item = root ? root->NewParamStruct(dt::automation::param::kVariant) : nullptr;
  const auto values = block ? block->record->Values() : nullptr;
  if (!values || !item) return;
  // The hex text must be the first value, where LoadFromOwnMacro looks for it. The rest of the
  // block was read beforehand and goes back with it.
  values->Clear();
  item->SetProperty(kVariantText, HexOf(bytes));
  values->Add(-1, *item);
  block->document->StoreUserParams(object, *block->record, false, false, false);
}

std::optional<PlacedObject> LoadFromOwnMacro(std::int32_t object) {
  const auto block = OwnMacroBlock(object);
  const auto values = block ? block->record->Values() : nullptr;
  if (!values || values->Count() < 1) return std::nullopt;
  const auto item = values->Item(0);
  const auto value = item ? item->Property(kVariantText) : dt::automation::PropertyValue{};
  const auto* text = std::get_if<std::string>(&value);
  const auto bytes = text ? BytesOf(*text) : std::nullopt;
  return bytes ? DecodePlacedObject(*bytes) : std::nullopt;
}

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
  // Fills in the length after the 4 bytes of the layout. It counts the whole record, these 8 bytes
  // included.
  std::memcpy(w.bytes.data() + sizeof kLayout, &length, sizeof length);
  // The vector is a member of w, so without the move it would be copied.
  return std::move(w.bytes);
}

std::optional<PlacedObject> DecodePlacedObject(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t layout = 0, length = 0;
  if (bytes.size() < 8) return std::nullopt;
  std::memcpy(&layout, bytes.data(), 4);
  std::memcpy(&length, bytes.data() + 4, 4);
  // A length below the size is normal, since the last row is padded: with rows of 100 bytes, a
  // record of 130 comes back as 200 bytes, and 130 tells where to stop.
  if (layout != kLayout || length < 8 || length > bytes.size()) return std::nullopt;
  Reader r(bytes, length);
  // The two numbers were checked above; reading them again only moves the reader past them.
  r.Plain(layout);
  r.Plain(length);
  PlacedObject o;
  // After the first failure ok stays false, and the remaining reads are skipped.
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
  // Bytes left over before the stated end mean the fields do not fit this layout, so the record is
  // refused as a whole.
  if (!ok || !r.AtEnd()) return std::nullopt;
  return o;
}

std::optional<PlacedObject> LoadPlacedObject(std::int32_t object) {
  if (object == 0) return std::nullopt;
  const dt::reference attribute = dt::FindBinaryAttr(object, kObjectDataType, kKeys);
  // A copied macro arrives here without the attribute, and its record then comes from the block.
  if (attribute == 0 || dt::BinaryAttrRowSize(attribute) != kObjectDataRowSize) return LoadFromOwnMacro(object);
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
  // Removed first, so that a shorter new record leaves no rows of the old one behind.
  if (const dt::reference old = dt::FindBinaryAttr(object, kObjectDataType, kKeys)) dt::DeleteAttr(object, old, {});
  const std::uint8_t inUse = 1;
  const dt::reference attribute =
      dt::CreateBinaryAttr(object, kObjectDataType, kKeys, TypeFile(), &inUse, 1, kObjectDataRowSize);
  if (attribute == 0) return false;
  const std::vector<std::uint8_t> bytes = EncodePlacedObject(placed);
  // Does nothing for objects that are not this library's macros; a macro must therefore be taken
  // over before it is stored.
  StoreInOwnMacro(object, bytes);
  for (std::size_t at = 0, row = 0; at < bytes.size(); at += kObjectDataRowSize, ++row) {
    // The last piece may be shorter than a row.
    const int size = static_cast<int>(std::min<std::size_t>(kObjectDataRowSize, bytes.size() - at));
    const bool written = row == 0 ? dt::WriteBinaryAttrRow(attribute, 0, bytes.data() + at, size, {})
                                  : dt::InsertBinaryAttrRow(attribute, -1, bytes.data() + at, size, {});
    if (!written) return false;
  }
  return true;
}

}  // namespace dtobject
