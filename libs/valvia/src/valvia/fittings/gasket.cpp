#include "valvia/fittings/gasket.h"

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/fitting_ids.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr int kProkValueReal = 6;
constexpr double kProkMassMin = 0.0001;

struct ProkVersion {
  const char* label;
  const char* letter;
  const char* material;
  const char* surface;
};

constexpr ProkVersion kProkVersions[] = {
    {"А", "А", "ПОН", "Уплотнительная поверхность по ГОСТ 12815-80 исп.1"},
    {"Б", "Б", "ПОН", "Уплотнительная поверхность по ГОСТ 12815-80 исп.2;3"},
    {"В", "В", "ПОН", "Уплотнительная поверхность по ГОСТ 12815-80 исп.4;5"},
    {"Г, черт.2", "Г", "Ф", "Уплотнительная поверхность по ГОСТ 12815-80 исп.8;9"},
    {"Г, черт.3", "Г", "ФУМ-В", "Уплотнительная поверхность по ГОСТ 12815-80 исп.8;9"},
    {"Д", "Д", "ТМКЩ-С", "Уплотнительная поверхность по ГОСТ 12815-80 исп.1;5"},
};

const ProkVersion* Version(int type) { return type >= 1 && type <= 6 ? &kProkVersions[type - 1] : nullptr; }

}  // namespace

void InitProkParams(ProkParams& p) {
  p = {};
  p.dy = 10;
  p.pMin = 0;
  p.pMax = 0;
  p.d = 38;
  p.dIn = 14;
  p.m = 4;
  p.s = 2;
  p.type = 1;
  p.hatchAngle = 45;
  p.hatchStep = 2;
  p.dn = 0;
}

const char* ProkVersionLetter(int type) { return Version(type) ? Version(type)->letter : ""; }
const char* ProkMaterial(int type) { return Version(type) ? Version(type)->material : ""; }
const char* ProkSurface(int type) { return Version(type) ? Version(type)->surface : ""; }

int ProkVersionOf(const std::string& label) {
  for (int t = 1; t <= 6; ++t) {
    if (label == kProkVersions[t - 1].label) return t;
  }
  return 0;
}

CProk::CProk() : table_(std::make_shared<FittingTable>()) {
  InitProkParams(rec_);
  SetValid(OpenTable());
}

CProk::CProk(Shared, std::shared_ptr<FittingTable> table, dt::reference main, dt::reference pressures)
    : table_(std::move(table)), main_(main), pressures_(pressures) {
  InitProkParams(rec_);
}

std::unique_ptr<CElement> NewProk() { return std::make_unique<CProk>(); }

bool CProk::OpenTable() {
  if (!table_->Connect("15180.loa")) return false;
  main_ = table_->AddRelation([] {
    for (const char* c : {"Dy", "pMin", "pMax", "D", "d", "m", "s"}) dt::RFloat(c);
    dt::RInt("type", 4);
  });
  if (!main_) return false;
  pressures_ = table_->AddRelation([] {
    dt::RFloat("Dy");
    dt::RFloat("pMax");
    dt::RInt("type", 4);
  }, "1 3 8");
  return pressures_ != 0;
}

std::unique_ptr<CProk> CProk::Clone() const {
  std::unique_ptr<CProk> copy(new CProk(Shared{}, table_, main_, pressures_));
  copy->CopyFrom(*this);
  copy->SetValid(IsValid());
  return copy;
}

bool CProk::GetBasePos(int index, BasePosition& position) {
  // Point 2 stays where it is in the top view, though it cannot be chosen there.
  if (index == 0) {
    position = {0, 0, -90};
  } else if (index == 1) {
    position = {0, rec_.s, 90};
  } else {
    return false;
  }
  return true;
}

bool CProk::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0 && index != 1) return false;
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CProk::GetMenuId() const { return GetView() == 2 ? ids::kProkMenuTop : ids::kProkMenu; }

bool CProk::ReadRow(const std::string& condition) {
  unsigned char row[kProkRowSize] = {};
  if (!SetCondition(Db(), main_, condition) || !valvia::ReadRow(Db(), main_, row, sizeof row)) return false;
  std::memcpy(&rec_, row, 7 * sizeof(float));
  std::int32_t type = 0;
  std::memcpy(&type, row + 7 * sizeof(float), sizeof type);
  rec_.type = static_cast<std::int16_t>(type & 0xFFFF);
  return true;
}

bool CProk::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                          std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  // A failed fit leaves the gasket as it was: no diameter of one row with another's bore.
  const ProkParams kept = rec_;
  rec_.pMax = p;
  std::string condition;
  if (byOuterDiameter) {
    rec_.d = d;
    float bore = 0;
    if (GetDyByDn(d, dnTolerance, bore)) rec_.dy = bore;
    condition = platform::Sprintf("D>=%g && D <= %g && pMax >= %g && type=%i", double{d} - dnTolerance,
                                  double{d} + dnTolerance, double{p}, int{rec_.type});
  } else {
    rec_.dy = dy;
    condition = platform::Sprintf("Dy=%g && pMax >= %g && type=%i", double{dy}, double{p}, int{rec_.type});
  }
  bool found = ReadRow(condition);
  if (!found) {
    found = ReadRow(byOuterDiameter ? platform::Sprintf("D>=%g && D <= %g && pMax=%g", double{d} - dnTolerance,
                                                        double{d} + dnTolerance, double{p})
                                    : platform::Sprintf("Dy=%g && pMax >= %g", double{rec_.dy}, double{p}));
  }
  if (!found) {
    rec_ = kept;
    if (byOuterDiameter) {
      float outer = 0;
      if (GetDnByDy(rec_.dy, outer)) rec_.dn = outer;
    }
    return false;
  }
  rec_.dn = d;
  return true;
}

bool CProk::Edit() { return EditOnClone(*this, &RunEditDialog<CProk>); }

bool CProk::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  if (Version(rec_.type)) host.SetSpcText(c, 2, ProkVersionLetter(rec_.type));
  host.SetSpcValue(c, 4, rec_.dy, kProkValueReal);
  host.SetSpcValue(c, 6, double{rec_.pMax} * 10, kProkValueReal);
  if (Version(rec_.type)) host.SetSpcText(c, 8, ProkMaterial(rec_.type));
  if (rec_.m > kProkMassMin) host.SetSpcMassText(DoubleToStr(double{rec_.m} * 0.001));
  return true;
}

}  // namespace valvia
