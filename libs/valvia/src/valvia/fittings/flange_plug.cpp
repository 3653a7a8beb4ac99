#include "valvia/fittings/flange_plug.h"

#include <cmath>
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

constexpr int kFlngValueInt = 3;
constexpr int kFlngValueReal = 6;
constexpr double kFlngMassMin = 0.0001;
constexpr int kFpiStandard = 22816;

}  // namespace

void InitFlngPlugParams(FlngPlugParams& p) {
  p = {};
  p.dy = 50, p.i = 2, p.d = 225, p.d1 = 170, p.dHole = 60, p.dEntry = 82, p.d2 = 33, p.n = 6, p.b = 50, p.h = 6;
  p.m = 13.5f;
  CopyFixed(p.mark, sizeof p.mark, "15ГС");
  p.pNominal = 40, p.pTest = 56;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.pipeDn = 0;
}

void InitFpiParams(FpiParams& p) {
  p = {};
  p.dy = 50, p.i = 2, p.d = 200, p.d1 = 145, p.dHole = 55, p.dInsert = 85, p.d2 = 29, p.n = 6, p.d3 = 73;
  p.hInsert = 20, p.b = 40, p.h = 6, p.m = 8.5f;
  CopyFixed(p.mark, sizeof p.mark, "15ГС");
  p.pNominal = 40, p.pTest = 56;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.pipeDn = 0;
}

// --- shared

CFlangePlugBase::CFlangePlugBase(const char* plugFile, int columns) : columns_(columns) {
  bool ok = plugs_.Connect(plugFile) && grades_.Connect("22790.loa");
  if (ok) {
    plugRel_ = plugs_.AddRelation([plugFile] {
      const bool insert = std::strcmp(plugFile, "22816.loa") == 0;
      for (const char* c : {"Dy", "i", "D", "D1", "d", "d1", "d2", "n"}) dt::RFloat(c);
      if (insert) {
        for (const char* c : {"d3", "H", "B", "h", "m"}) dt::RFloat(c);
      } else {
        for (const char* c : {"B", "h", "m"}) dt::RFloat(c);
      }
    });
    gradeRel_ = grades_.AddRelation([] {
      dt::RChar("Mark", 12, 0);
      for (const char* c : {"Ex", "pc", "pt"}) dt::RFloat(c);
    });
    ok = plugRel_ != 0 && gradeRel_ != 0;
  }
  SetValid(ok);
}

std::string CFlangePlugBase::MarkText() { return ReadFixed(Mark(), 12); }

void CFlangePlugBase::SetMark(const std::string& text) { CopyFixed(Mark(), 12, text); }

bool CFlangePlugBase::SetView(int view) {
  if (view == 4 || view == 6) SetBasePoint(0);
  return CElement::SetView(view);
}

bool CFlangePlugBase::GetBasePos(int index, BasePosition& position) {
  if (index != 0) return false;
  position = {0, 0, 180};
  return true;
}

bool CFlangePlugBase::GetDockParams(int, PipeParams& params, bool) {
  params.dy = Dy();
  params.dn = PipeDn();
  return true;
}

bool CFlangePlugBase::CanTrend(bool value) {
  // Turning the plug round shows its other face.
  if (GetView() == 4 && value) {
    CElement::SetView(6);
  } else if (GetView() == 6 && !value) {
    CElement::SetView(4);
  }
  return true;
}

bool CFlangePlugBase::FlipTrend() { return SetTrend(!GetTrend()); }

bool CFlangePlugBase::ReadPlugRow(const std::string& condition) {
  std::vector<float> row(static_cast<std::size_t>(columns_));
  if (!SetCondition(PlugDb(), plugRel_, condition) ||
      !ReadRow(PlugDb(), plugRel_, row.data(), static_cast<int>(row.size() * sizeof(float))))
    return false;
  std::memcpy(RowData(), row.data(), row.size() * sizeof(float));
  return true;
}

void CFlangePlugBase::ReadPressures() {
  GradeRow row{};
  const std::string condition =
      "Mark = " + dt::ConditionText(MarkText()) + platform::Sprintf(" && Ex = %g", double{Execution()});
  if (SetCondition(GradeDb(), gradeRel_, condition) && ReadRow(GradeDb(), gradeRel_, &row, sizeof row)) {
    PNominal() = row.pc;
    PTest() = row.pt;
  }
}

bool CFlangePlugBase::FitToPipeLine(float dy, float, float, int, float, float d, float dnTolerance, std::uint8_t,
                                    std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const float kept = Dy();
  float bore = dy;
  if (byOuterDiameter && !GetDyByDn(d, dnTolerance, bore)) {
    Dy() = kept;
    return false;
  }
  Dy() = bore;
  std::vector<float> row(static_cast<std::size_t>(columns_));
  const int size = static_cast<int>(row.size() * sizeof(float));
  if (!SetCondition(PlugDb(), plugRel_, platform::Sprintf("Dy = %g", double{bore}))) return false;
  bool found = ReadRow(PlugDb(), plugRel_, row.data(), size);
  if (!found && byOuterDiameter &&
      SetCondition(PlugDb(), plugRel_,
                   platform::Sprintf("Dy >= %g && Dy <= %g", double{bore} - dnTolerance, double{bore} + dnTolerance)))
    found = ReadRow(PlugDb(), plugRel_, row.data(), size);
  if (!found) return false;
  std::memcpy(RowData(), row.data(), row.size() * sizeof(float));
  ReadPressures();
  PipeDn() = d;
  return true;
}

// --- the flange plug

CFlngPlug::CFlngPlug() : TFlangePlug("22815.loa", 11) { InitFlngPlugParams(rec_); }

int CFlngPlug::GetMenuId() const { return ids::kFlngPlugMenu; }

bool CFlngPlug::Edit() { return EditOnCopy(*this, &RunEditDialog<CFlngPlug>); }

bool CFlngPlug::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 2, std::lround(rec_.i), kFlngValueInt);
  host.SetSpcValue(c, 4, rec_.dy, kFlngValueReal);
  host.SetSpcValue(c, 6, rec_.pNominal, kFlngValueReal);
  host.SetSpcText(c, 8, MarkText());
  if (rec_.m > kFlngMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

// --- the flange plug with insert

CFpi::CFpi() : TFlangePlug("22816.loa", 13) { InitFpiParams(rec_); }

int CFpi::GetMenuId() const { return ids::kFpiMenu; }

bool CFpi::Edit() { return EditOnCopy(*this, &RunEditDialog<CFpi>); }

bool CFpi::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcText(c, 1, "Заглушка");
  host.SetSpcValue(c, 2, std::lround(rec_.i), kFlngValueInt);
  host.SetSpcValue(c, 11, kFpiStandard, kFlngValueInt);
  host.SetSpcValue(c, 4, rec_.dy, kFlngValueReal);
  host.SetSpcValue(c, 6, rec_.pNominal, kFlngValueReal);
  host.SetSpcText(c, 8, MarkText());
  if (rec_.m > kFlngMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia
