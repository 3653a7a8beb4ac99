#include "girdex/documents/stamp.h"

#include <cstdio>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/base/dialog_ids.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

constexpr int kStampSteelGrades = 6;  // 0..5
constexpr int kGradeLowAlloyFirst = 4;

std::string StampPrintf(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

int StandardYear(int gost) {
  switch (gost) {
    case kGost8239:
    case kGost8240:
      return 72;
    case kGost8509:
    case kGost8510:
      return 86;
    case kGost19771:
    case kGost19772:
      return 74;
    default:
      return 83;
  }
}

}  // namespace

std::string StampField(const std::string& text) {
  std::size_t chars = 0, i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + len > text.size()) break;  // a sequence cut short is dropped, never half kept
    if (chars == kStampFieldChars) break;
    i += len;
    ++chars;
  }
  return text.substr(0, i);
}

std::string SteelText(int grade) {
  std::string text = grade >= 0 && grade < kStampSteelGrades ? Text(ids::kStrSteelFirst + grade) : std::string();
  return text + "  " + Text(grade >= kGradeLowAlloyFirst ? ids::kStrSteelStandardLowAlloy : ids::kStrSteelStandard);
}

std::string StandardText(int gost) {
  const int id = ProfileKind(gost) == kKindAngle ? ids::kStrAngleStandard : ids::kStrProfileStandard;
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, Text(id).c_str(), gost, StandardYear(gost));
  return buffer;
}

StampText FillProfileStamp(const ProfileStampInput& in, const std::string& project) {
  StampText s;
  if (!in.name.empty() && !in.marking.empty() && !in.designation.empty()) {
    s.name = StampField(in.name + " " + in.marking);
    s.designation = StampField(project + ".000." + in.designation);
  }
  const double scale = in.scale != 0 ? in.scale : 1;
  const std::string size = ProfileSizeText(in.gost, in.sizes[1] / scale, in.sizes[0] / scale, in.sizes[2] / scale);
  s.size = StampField(size + StandardText(in.gost));
  const int kind = ProfileKind(in.gost);
  s.materialKind = StampField(Text(kind == kKindAngle   ? ids::kStrAngleKind
                                   : kind == kKindIBeam ? ids::kStrIBeamKind
                                                        : ids::kStrChannelKind));
  s.steel = StampField(SteelText(in.grade));
  s.mass = StampField(StampPrintf("%.1f", in.massPerMetre * in.length * 0.001));
  return s;
}

StampText FillPlateStamp(const std::string& designation, const std::string& mark, double mass, double thickness,
                         int grade, int kind, int number, const std::string& project) {
  StampText s;
  const int k = kind < 0 ? 0 : kind > 5 ? 5 : kind;
  s.name = StampField(Text(ids::kStrPlateKindFirst + k) + " " + (number == 0 ? mark : std::string()));
  std::string d = project;
  if (k <= 1) {
    d += ".000." + designation;
  } else {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, ".00%i", number);
    d += "." + designation + buffer;
    if (k == 5) d += Text(ids::kStrAssemblySuffix);
  }
  s.designation = StampField(d);
  if (grade >= 0 && thickness > 0) {
    s.materialKind = StampField(Text(ids::kStrSheetKind));
    s.size = StampField(StampPrintf("%g", thickness) + "  " + Text(ids::kStrSheetStandard));
    s.steel = StampField(SteelText(grade));
  }
  s.mass = StampField(StampPrintf("%.1f", mass));
  return s;
}

}  // namespace girdex
