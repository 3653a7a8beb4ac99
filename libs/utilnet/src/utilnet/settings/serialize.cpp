// The stored form of every settings record: members in their fixed order, no lengths or tags.

#include <cstring>

#include "platform/codepage.h"
#include "utilnet/settings/lib_param.h"
#include "libkit/cp1251_text.h"

namespace utilnet {
namespace {

// Least bytes a stored element takes, so that a count the data cannot hold fails before allocation.
constexpr std::size_t kMinPart = 4 + 1 + 4 + 8 + 12 + 2 + 20 + 10 + 2;
constexpr std::size_t kMinSystem = 3 + 9 + 3 * 9 + 4 * 12 + 2 + 5 * 4 + 5 * 2 + 4;
constexpr std::size_t kMinParam = 1 + 2 + 1 + 8;
constexpr std::size_t kMinSpcEntry = 4 + 2 + 9;

// Little-endian UTF-16 bytes to UTF-8 into `out`; an unpaired surrogate becomes U+FFFD.
void Utf16ToUtf8(std::string_view raw, std::string& out) {
  const std::size_t n = raw.size() / 2;
  out.resize(3 * n);  // three bytes at most a unit (a pair gives four)
  char* p = out.data();
  const auto unit = [&raw](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(raw[2 * i]) |
                                 (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = unit(i);
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(++i) - 0xDC00);
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      const std::string bytes = platform::CodePointToUtf8(c);
      std::memcpy(p, bytes.data(), bytes.size());
      p += bytes.size();
    }
  }
  out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace

void CDisplayStyle::Serialize(Archive& ar) {
  ar.Int(axisStyle);
  ar.Int(generatrixStyle);
  ar.Int(singleLineStyle);
}

void SerializeVariant(Archive& ar, QvbValue& value) {
  if (ar.IsStoring()) {
    std::uint16_t code = kVtEmpty;
    if (std::holds_alternative<std::int32_t>(value)) code = kVtI4;
    if (std::holds_alternative<double>(value)) code = kVtR8;
    if (std::holds_alternative<ShortText>(value)) code = kVtText;
    ar.U16(code);
    if (auto* i = std::get_if<std::int32_t>(&value)) ar.Int(*i);
    if (auto* d = std::get_if<double>(&value)) ar.Real(*d);
    if (auto* s = std::get_if<ShortText>(&value)) {
      // UTF-16, counted in bytes.
      // Kept between values: no allocation each time. Not thread_local: a thread-local with a destructor
      // keeps the plug-in loaded for good, and a later load would find this load's state.
      static std::string units;
      units.clear();
      libkit::AppendUtf16(units, *s);
      auto bytes = static_cast<std::uint32_t>(units.size());
      ar.U32(bytes);
      ar.RawBytes(units.data(), units.size());
    }
    return;
  }
  std::uint16_t code = 0;
  ar.U16(code);
  switch (code) {
    case kVtEmpty:
    case kVtNull:
      value = std::monostate{};
      break;
    case kVtI2: {
      std::uint16_t v = 0;
      ar.U16(v);
      value = static_cast<std::int32_t>(static_cast<std::int16_t>(v));
      break;
    }
    case kVtBool: {
      std::uint16_t v = 0;
      ar.U16(v);
      value = static_cast<std::int32_t>(v ? -1 : 0);
      break;
    }
    case kVtI4:
    case kVtError: {
      std::int32_t v = 0;
      ar.Int(v);
      value = v;
      break;
    }
    case kVtR4: {
      float f = 0;
      ar.Raw(f);
      value = static_cast<double>(f);
      break;
    }
    case kVtR8:
    case kVtDate: {
      double d = 0;
      ar.Real(d);
      value = d;
      break;
    }
    case kVtCurrency: {
      std::uint32_t low = 0;
      std::int32_t high = 0;
      ar.U32(low);
      ar.Int(high);
      const std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | low;
      const auto scaled = static_cast<std::int64_t>(bits);
      value = static_cast<double>(scaled) / 10000.0;
      break;
    }
    case kVtByte: {
      std::uint8_t b = 0;
      ar.Byte(b);
      value = static_cast<std::int32_t>(b);
      break;
    }
    case kVtText: {
      std::uint32_t bytes = 0;
      ar.U32(bytes);
      if (bytes % 2 != 0 || bytes > ar.Left()) throw ArchiveError("a text value is longer than the data left");
      const std::string_view raw = ar.View(bytes);
      // Decoded through one buffer kept between values: a short text costs no allocation.
      static std::string decoded;
      Utf16ToUtf8(raw, decoded);
      auto* text = std::get_if<ShortText>(&value);
      if (!text) text = &value.emplace<ShortText>();
      text->Assign(decoded);
      break;
    }
    default:
      throw ArchiveError("a value of an unknown type " + std::to_string(code));
  }
}

void CQvbParam::Serialize(Archive& ar) {
  SerializeVariant(ar, value);
  ar.Text(propRef);
  ar.Int(markG);
  ar.Int(markL);
}

void CParamMap::Serialize(Archive& ar) {
  std::size_t n = ar.Count(params.size(), kMinParam);
  if (ar.IsStoring()) {
    for (auto& [key, param] : params) {
      ar.PutText(key);
      param.Serialize(ar);
    }
  } else {
    // The writer may emit the entries in any order; a repeated key keeps the later value.
    std::vector<std::pair<ShortText, CQvbParam>> entries(n);
    for (auto& [key, param] : entries) {
      ar.Text(key);
      param.Serialize(ar);
    }
    params.Assign(std::move(entries));
  }
  ar.Text(libPath);
  ar.Flag(relative);
}

void CSpcColArr::Serialize(Archive& ar) {
  SerializeTexts(ar, texts);
  ar.Int(sectionNumber);
  ar.Int(extraNumber);
  ar.Flag(fixedSection);
}

void CSpcMap::Serialize(Archive& ar) {
  std::size_t n = ar.Count(bySpecStyle.size(), kMinSpcEntry);
  if (ar.IsStoring()) {
    for (auto& [key, columns] : bySpecStyle) {
      std::int32_t k = key;
      ar.Int(k);
      columns.Serialize(ar);
    }
    return;
  }
  bySpecStyle.clear();
  for (; n > 0; --n) {
    std::int32_t key = 0;
    ar.Int(key);
    CSpcColArr columns;
    columns.Serialize(ar);
    bySpecStyle[key] = std::move(columns);
  }
}

void CLayerProp::Serialize(Archive& ar) {
  ar.Int(number);
  ar.Int(colour);
  ar.Text(name);
}

void CSysLayers::Serialize(Archive& ar) {
  segmentLayer.Serialize(ar);
  elementLayer.Serialize(ar);
  annotationLayer.Serialize(ar);
}

void CSysCommon::Serialize(Archive& ar) {
  ar.Text(name);
  ar.Text(prefix);
  ar.Text(comment);
  ar.Int(orderNumber);
  ar.Flag(flag);
  ar.Int(number);
}

void CSysStyles::Serialize(Archive& ar) {
  designed.Serialize(ar);
  existing.Serialize(ar);
  hidden.Serialize(ar);
  dismantled.Serialize(ar);
  ar.Text(text1);
  ar.Text(text2);
}

void CSystemProp::Serialize(Archive& ar) {
  common.Serialize(ar);
  layers.Serialize(ar);
  styles.Serialize(ar);
  for (auto& m : paramMaps) m.Serialize(ar);
  for (auto& m : spcMaps) m.Serialize(ar);
  ar.Int(displayMode);
}

void CSpecStyle::Serialize(Archive& ar) {
  ar.Int(number);
  ar.Text(name);
}

void CPartCommon::Serialize(Archive& ar) {
  ar.Text(name);
  ar.Int(prefixInPosition);
  ar.Real(lengthPercent);
  ar.Int(posAttr);
  ar.Int(comment1Attr);
  ar.Int(comment2Attr);
  SerializeArray(ar, specStyles, 5);
}

void CPartLibs::Serialize(Archive& ar) {
  for (auto& c : current) ar.Int(c);
  for (auto& list : lists) SerializeTexts(ar, list);
}

void CPart::Serialize(Archive& ar) {
  ar.Int(curSystem);
  common.Serialize(ar);
  libs.Serialize(ar);
  SerializeArray(ar, systems, kMinSystem);
}

void CLibProp::Serialize(Archive& ar) {
  ar.Int(curPart);
  ar.Int(curCondition);
  ar.Real(floorLevel);
  ar.Real(slabBottomLevel);
  ar.Real(inFloorHeight);
  ar.Real(aboveFloorHeight);
  ar.Real(belowSlabHeight);
  ar.Int(curPart);  // written twice; the reader keeps the second
  ar.Text(libFolder);
  ar.Text(lineStyleFile);
  ar.Text(specStyleFile);
  SerializeTexts(ar, conditions);
}

void CSegPanelProp::Serialize(Archive& ar) {
  ar.Flag(flag);
  ar.Int(value1);
  ar.Int(value2);
}

void CLibParam::Serialize(Archive& ar) {
  libProp.Serialize(ar);
  segPanelProp.Serialize(ar);
  SerializeArray(ar, parts, kMinPart);
}

}  // namespace utilnet
