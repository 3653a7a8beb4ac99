// The specification objects of a part: how many, in which section, with which attribute type, and
// the texts of their columns.
#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "hostapi/specification.h"
#include "manway/part/part_lists.h"
#include "manway/part/thing.h"

namespace manway {
namespace {

constexpr int kNameGroup = 5;
constexpr int kTextKind = 8;
constexpr std::int32_t kPartsSection = 20;
constexpr std::int32_t kAssemblyUnitsSection = 15;
constexpr std::int32_t kStandardSection = 25;

void Put(int part, const std::string& text) { dt::SpcChangeValue(kNameGroup, part, text, kTextKind); }

double AttrNumber(boltset::AttrEntry entry) {
  const boltset::TConfig* config = boltset::CurrentConfig();
  // Without a current configuration the key's default number is used, so a type is found in either
  // case.
  return config ? config->attrNumbers[entry] : boltset::kAttrKeys[entry].defaultNumber;
}

}  // namespace

bool TThing::HasSpcObject() { return true; }

std::int32_t TThing::GetSpcObjectCount() {
  // The two groups run opposite ways: 1001 and 1012 are two entries on their own and one inside an
  // assembly, 1010 the reverse.
  switch (Id()) {
    case 1001:
    case 1012: return InnerPart() ? 1 : 2;
    case 1010: return InnerPart() ? 2 : 1;
    default: return 1;
  }
}

std::int32_t TThing::GetSpcSection() {
  switch (Id()) {
    case 1001: return InnerPart() ? kAssemblyUnitsSection : kPartsSection;
    case 1011:
    case 1017:
    case 1028: return kStandardSection;
    default: return kPartsSection;
  }
}

double TThing::GetSpcAttrType() {
  if (Id() == 1011) return AttrNumber(boltset::kAttrPart);
  if (Id() == 1017) return AttrNumber(boltset::kAttrJoint);
  return 0.0;
}

// The index chooses a name only for a 1001 or 1012 on its own, where GetSpcObjectCount gives two.
// Both entries of an inner 1010 get the same text.
std::int32_t TThing::FillSpcColumns(std::int32_t index) {
  switch (Id()) {
    case 1001:
      Put(1, InnerPart() ? "Штуцер" : index == 0 ? "Патрубок" : "Фланец");
      break;
    case 1012:
      Put(1, InnerPart() ? "Фланец" : index == 0 ? "Втулка" : "Фланец");
      break;
    case 1011:
      Put(1, PartName(Id()));
      // Parts 2 and 3 are hidden so that the designation runs on from the name. A diameter of 6.3
      // and a length of 36 read "6.3x 36.3.036.ГОСТ 397-79".
      dt::SpcVisible(kNameGroup, 2, 0);
      dt::SpcVisible(kNameGroup, 3, 0);
      Put(4, ValueText(Diameter()));
      Put(5, "x ");
      Put(6, ValueText(FLength()));
      Put(7, ".3.036.");
      Put(8, "ГОСТ");
      Put(9, " 397-");
      Put(10, "79");
      break;
    case 1017:
      // Only the two sizes are written; the name and the other parts are left as they are.
      Put(6, ValueText(Diameter()));
      Put(11, ValueText(FLength()));
      break;
    default: Put(1, PartName(Id())); break;
  }
  return 1;
}

}  // namespace manway
