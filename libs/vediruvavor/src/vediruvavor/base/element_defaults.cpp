/*
 * Carries an element's sizes and settings over to the next element of the same type. SaveDefaults
 * picks fields out of the element's byte record into the configuration's entry for the type, and
 * GetDefaults writes them into an element that has no size yet. Both walk the same offset tables,
 * so a slot in the stored arrays means the same field in both directions. Sizes are restored only
 * if they came from the same database.
 */
#include "vediruvavor/base/element_defaults.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/dbfiles/element_types.h"
#include "platform/codepage.h"

namespace vent {
namespace {

// Copying bytes avoids any need for the offset to be aligned for T. T must be the type stored at
// that offset, since it sets how many bytes are read.
template <typename T>
T Get(const ElemData& d, std::size_t offset) {
  T value;
  std::memcpy(&value, d.data() + offset, sizeof value);
  return value;
}

// Callers name T explicitly where the value's own type differs: a plain 1 would otherwise be
// written as an int over the neighbouring field.
template <typename T>
void Set(ElemData& d, std::size_t offset, T value) {
  std::memcpy(d.data() + offset, &value, sizeof value);
}

// The ten sizes in the record's order, each a double of the element record.
constexpr std::size_t kSizeOffsets[10] = {elem::kField26, elem::kConn1A, elem::kConn1B, elem::kLength, elem::kConn2A,
                                          elem::kConn2B,  elem::kSize244, elem::kConn3A, elem::kConn3B, elem::kSize236};
// The order is part of the stored format; slot 3 must stay the anchor end, which SaveDefaults
// treats specially.
constexpr std::size_t kNumberOffsets[4] = {elem::kOrientation, elem::kCode224, elem::kNumber216, elem::kAnchorEnd};
constexpr std::size_t kTextLength = kPerTypeText;

bool IsDamper(int type) { return type == types::kRectFireDamper || type == types::kRoundFireDamper; }

bool In(int type, std::initializer_list<int> types) {
  for (int t : types) {
    if (t == type) return true;
  }
  return false;
}

}  // namespace

void SaveDefaults(VentConfig& config, int type, const ElemData& data, const char* baseName) {
  if (type < types::kFirstType || type > kPerTypeRecords) return;
  PerTypeDefaults& r = config.perType[type - 1];
  r.kindCode = Get<std::int16_t>(data, elem::kVariant);
  for (int i = 0; i < 10; ++i) {
    const std::size_t at = kSizeOffsets[i];
    // A second size counts only beside a first one.
    const bool second = at == elem::kConn1B || at == elem::kConn2B || at == elem::kConn3B;
    // The first size is the double 8 bytes before the second. With a first size of 0 and a second
    // of 300, the 300 is not saved and the slot keeps its earlier default.
    if (second && std::fabs(Get<double>(data, at - 8)) <= 0.1) continue;
    r.sizes[i] = static_cast<float>(Get<double>(data, at));
  }
  r.byteA = data[elem::kByte226];
  for (int i = 0; i < 4; ++i) r.numbers[i] = Get<std::int16_t>(data, kNumberOffsets[i]);
  // An anchor end of 0 is stored as 1.
  if (r.numbers[3] == 0) r.numbers[3] = 1;
  r.byteB = data[elem::kByte252];
  r.byteC = data[elem::kByte227];
  r.number = Get<float>(data, elem::kNumber1061);
  if (IsDamper(type)) {
    // Two values share one float: whole 3 and number 2 are stored as 3.2. Splitting them again by
    // rounding relies on 0.1 * number staying below one half.
    r.number = static_cast<float>(std::round(Get<float>(data, elem::kDamperWhole)) + 0.1 * r.number);
  }
  r.number2 = Get<std::int16_t>(data, elem::kNumber539);
  std::memset(r.text, 0, sizeof r.text);
  // At most kTextLength - 1 bytes are copied over the zeroed field, which keeps its terminating
  // zero.
  std::memcpy(r.text, data.data() + elem::kText543, strnlen(reinterpret_cast<const char*>(data.data() + elem::kText543),
                                                            kTextLength - 1));
  platform::PutFixedUtf8(r.baseName, sizeof r.baseName,
                         baseName ? std::string_view(baseName, strnlen(baseName, sizeof r.baseName)) : std::string_view());
}

void GetDefaults(const VentConfig& config, int type, ElemData& data, const char* baseName) {
  if (type < types::kFirstType || type > kPerTypeRecords) return;
  // An element that already has a first size is left entirely as it is.
  if (Get<double>(data, elem::kConn1A) > 0.1) return;
  if (Get<std::int16_t>(data, elem::kAnchorEnd) == 0) Set<std::int16_t>(data, elem::kAnchorEnd, 1);
  const PerTypeDefaults& r = config.perType[type - 1];
  Set<std::int16_t>(data, elem::kVariant, r.kindCode);
  const std::string current = baseName ? platform::ToLowerUtf8(baseName) : std::string();
  if (platform::ToLowerUtf8(std::string(r.baseName, strnlen(r.baseName, sizeof r.baseName))) != current) {
    // Sizes of another database are no sizes of this one.
    Set<std::int16_t>(data, elem::kVariant, 0);
    // Each 16 bytes cover the two doubles of one connection; the 24 bytes from the length cover
    // three doubles.
    std::memset(data.data() + elem::kConn1A, 0, 16);
    std::memset(data.data() + elem::kConn2A, 0, 16);
    std::memset(data.data() + elem::kConn3A, 0, 16);
    std::memset(data.data() + elem::kLength, 0, 24);
  } else {
    // Finds the slot by its offset, so kSizeOffsets stays the only place that ties slots to
    // fields.
    const auto restore = [&](std::size_t at) {
      for (int i = 0; i < 10; ++i) {
        if (kSizeOffsets[i] == at) Set<double>(data, at, r.sizes[i]);
      }
    };
    for (std::size_t at : {elem::kConn1A, elem::kConn2A, elem::kConn3A, elem::kLength, elem::kSize236, elem::kSize244}) {
      restore(at);
    }
    using namespace types;
    // The listed types do not get the second size back, and the field keeps what the element held.
    // The three lists differ: kDiffuser and kRadialFan are left out only at the first connection,
    // kCirRectTransition only at the second.
    if (!In(type, {kRoundDuct, kRoundBend90, kRoundTee, kCirCirTransition, kDiffuser, kRoundDamper, kRoundBend45,
                   kRadialFan}))
      restore(elem::kConn1B);
    if (!In(type, {kCirRectTransition, kRoundDuct, kRoundBend90, kRoundTee, kCirCirTransition, kRoundDamper,
                   kRoundBend45}))
      restore(elem::kConn2B);
    if (!In(type, {kRoundDuct, kRoundBend90, kRoundTee, kCirCirTransition, kRoundDamper, kRoundBend45}))
      restore(elem::kConn3B);
  }
  // From here on the values are restored whichever database they were saved with.
  for (int i = 0; i < 4; ++i) Set<std::int16_t>(data, kNumberOffsets[i], r.numbers[i]);
  data[elem::kByte252] = r.byteB;
  data[elem::kByte227] = r.byteC;
  // Slot 0 is kField26, the one size that is also taken over from another database.
  Set<double>(data, elem::kField26, r.sizes[0]);
  data[elem::kByte226] = r.byteA;
  Set<float>(data, elem::kNumber1061, r.number);
  Set<std::int16_t>(data, elem::kNumber539, r.number2);
  std::memset(data.data() + elem::kText543, 0, kTextLength);
  std::memcpy(data.data() + elem::kText543, r.text, strnlen(r.text, sizeof r.text));
  // If there is still no first size, from an empty default or another database, these types get 1
  // here in place of the saved byte.
  if (Get<double>(data, elem::kConn1A) < 0.1 &&
      In(type, {types::kRectTee, types::kRoundTee, types::kRectDamper, types::kRoundDamper, types::kDuctFan,
                types::kRoundDuctFan, types::kRectFireDamper, types::kRoundFireDamper}))
    data[elem::kByte252] = 1;
  if (IsDamper(type)) {
    const float stored = Get<float>(data, elem::kNumber1061);
    // Undoes the packing of SaveDefaults: 3.2 rounds to 3, and the remaining 0.2 times 10 gives 2,
    // within float precision.
    const float whole = std::round(stored);
    Set<float>(data, elem::kDamperWhole, whole);
    Set<float>(data, elem::kNumber1061, (stored - whole) * 10.0f);
  }
}

}  // namespace vent
