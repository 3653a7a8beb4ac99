#include "dadezuvo/boards/connection_loads.h"

#include <cmath>
#include <cstdio>

#include "appbase/text/number_text.h"

namespace dadezuvo {

namespace {
constexpr double kWattsPerKilowatt = 1000.0;

// A catalogue's number as the board shows and stores its own: the catalogue writes a decimal comma.
std::string WithPoint(std::string number) {
  if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
  return number;
}
}  // namespace

std::string ClassCode(const std::string& typeId) {
  const std::size_t first = typeId.find('#');
  if (first == std::string::npos) return typeId;
  const std::size_t second = typeId.find('#', first + 1);
  return typeId.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

CConnectionElement ConnectionRow(const std::vector<std::string>& record, dt::reference object,
                                 const std::string& lampTypeId) {
  const auto field = [&](int i) {
    return static_cast<std::size_t>(i) < record.size() ? record[static_cast<std::size_t>(i)] : std::string();
  };
  CConnectionElement row{object, field(kConnNameField), field(kConnTypeField), "", "-", "1",
                         ClassCode(field(kConnClassField))};
  if (row.classCode == kConsumerClass) {
    row.consumerKind = field(kConnKindField);
    row.power = WithPoint(field(kConnPowerField));
    if (!lampTypeId.empty() && field(kConnClassField).find(lampTypeId) != std::string::npos) {
      char text[32];
      std::snprintf(text, sizeof text, "%.3f", appbase::StrToReal(row.power) / kWattsPerKilowatt);
      row.power = text;
    }
    row.cosPhi = appbase::StrToReal(field(kConnCosField)) < 0.0001 ? "1" : WithPoint(field(kConnCosField));
  }
  return row;
}

CGroupSums SumLoads(const std::vector<CConnectionElement>& rows, double voltage, const CLoadOverride& edit) {
  double power = 0, sum = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool edited = static_cast<int>(i) == edit.row;
    const double p = appbase::StrToReal(edited && !edit.power.empty() ? edit.power : rows[i].power);
    const double cos = appbase::StrToReal(edited && !edit.cosPhi.empty() ? edit.cosPhi : rows[i].cosPhi);
    power += p;
    sum += std::fabs(cos) > 1e-7 ? p / cos : p;
  }
  return {power, voltage != 0 ? sum / voltage * 1000 : 0};
}

}  // namespace dadezuvo
