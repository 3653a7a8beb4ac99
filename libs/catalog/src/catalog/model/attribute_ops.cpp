/*
 * Reads and writes one text or one real per attribute, always in row 0, column 0. FirstAttribute
 * finds the attribute by object, keys and type number; the readers fall back to a neutral value
 * when it finds none, while the writers create the attribute from an InfoRecord and the type
 * file's full path. The type number comes as a pointer, and null means no type, so nothing is
 * looked up.
 */
#include "catalog/model/attribute_ops.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "catalog/model/lib_context.h"
#include "catalog/model/resource_ids.h"
#include "hostapi/attributes.h"
#include "platform/codepage.h"

namespace catalog {
namespace {

constexpr dt::AttrKeys kAnyKeys{{0, 0, 0, 0}};
constexpr dt::AttrKeys kTextKeys{{1, 10, 100, 1000}};
constexpr std::int32_t kRealKeys[4] = {1, 0, 0, 0};

// The first attribute of the type on the object, 0 when none.
dt::reference FirstAttribute(dt::reference object, const dt::AttrKeys& keys, double type) {
  const dt::reference iterator = dt::CreateAttrIteratorByKeys(object, keys, type);
  if (!iterator) return 0;
  const dt::reference attribute = dt::MoveAttrIterator(iterator, dt::kFirstObject);
  // The iterator is released on the found and the not-found path alike; the attribute reference is
  // used after it is gone.
  dt::DeleteAttrIterator(iterator);
  return attribute;
}

std::string TypeFilePath(const std::string& file) {
  const HostDriver& host = GetLibHost();
  // Without a bound framework host the path is empty, and the writers still go on with it.
  return host ? host->FullPathInFolder(file, ids::kSystemFolderKind) : std::string();
}

dt::AttrInfoRecord InfoRecord(const std::int32_t (&keys)[4]) {
  // Fields other than the keys stay zero.
  dt::AttrInfoRecord record{};
  std::memcpy(record.keys, keys, sizeof record.keys);
  return record;
}

}  // namespace

const std::string& ReadLibTextAttr(dt::reference object, const double* type, std::string& text) {
  text.clear();
  if (!type) return text;
  const dt::reference attribute = FirstAttribute(object, kAnyKeys, *type);
  if (!attribute) return text;
  std::vector<char> buffer(kTextAttrSize, '\0');
  dt::ReadAttrRow(attribute, 0, 0, buffer.data(), kTextAttrSize);
  // The value row keeps the text in the Windows code page, as stored texts are.
  text = platform::FromCp1251(std::string_view(buffer.data(), strnlen(buffer.data(), buffer.size())));
  return text;
}

// The -1.0 stands for a null type or a missing attribute; once an attribute is found, the result
// starts from 0.0 and is whatever the row read puts there.
double ReadLibRealAttr(dt::reference object, const double* type, const std::string& /*typeFile*/) {
  constexpr double kMissing = -1.0;
  if (!type) return kMissing;
  const dt::reference attribute = FirstAttribute(object, kAnyKeys, *type);
  if (!attribute) return kMissing;
  double value = 0.0;
  dt::ReadAttrRow(attribute, 0, 0, &value, sizeof value);
  return value;
}

bool WriteLibTextAttr(dt::reference object, const double* type, const std::string& text) {
  if (!type) return false;
  const std::string typeFile = TypeFilePath(kDtObjectTypeFile);
  // Lookup and creation use the same keys here, so a later write looks for the attribute under the
  // keys it was made with.
  dt::reference attribute = FirstAttribute(object, kTextKeys, *type);
  if (!attribute) attribute = dt::CreateAttrFromRecord(object, InfoRecord(kTextKeys.key), *type, typeFile);
  if (!attribute) return false;
  std::vector<char> buffer(kTextAttrSize, '\0');
  // Room for one zero byte is kept: a 2000-character text is cut to 1023 bytes, and byte 1023 of
  // the buffer stays zero. The cut is made on the UTF-8 text, before conversion.
  const std::string bytes = platform::ToCp1251(platform::TruncateUtf8ForCp1251(text, kTextAttrSize - 1));
  std::memcpy(buffer.data(), bytes.data(), std::min(bytes.size(), static_cast<std::size_t>(kTextAttrSize - 1)));
  // The full 1024 bytes are written, so the zero padding overwrites the tail of a longer earlier
  // text.
  return dt::WriteAttrRow(attribute, 0, 0, buffer.data(), kTextAttrSize, "") == 1;
}

bool WriteLibRealAttr(dt::reference object, const double* type, const double* value, const std::string& typeFile) {
  if (!type || !value) return false;
  const std::string typePath = TypeFilePath(typeFile);
  const HostDriver& host = GetLibHost();
  // The host's result is reset before the lookup. Both host calls are skipped when no host is
  // bound, and the write itself goes on.
  if (host) host->ResetResult();
  const dt::reference iterator = dt::CreateAttrIteratorByKeys(object, kAnyKeys, *type);
  if (host) host->Call15();
  dt::reference attribute = 0;
  if (iterator) {
    attribute = dt::MoveAttrIterator(iterator, dt::kFirstObject);
    dt::DeleteAttrIterator(iterator);
  }
  if (!attribute) attribute = dt::CreateAttrFromRecord(object, InfoRecord(kRealKeys), *type, typePath);
  if (!attribute) return false;
  return dt::WriteAttrRow(attribute, 0, 0, value, sizeof *value, "") == 1;
}

}  // namespace catalog
