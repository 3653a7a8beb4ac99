#pragma once

#include <functional>
#include <optional>
#include <string>

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/estimate/estimate_list.h"

namespace vent::estimate {

// What the rows of one element need besides its record.
struct RowContext {
  std::string maker;   // MakerText of the element's catalogue database
  double floorLevel = 0;  // the height of the view's underlay floor
  std::function<std::string(int id)> text;                          // the dictionary
  std::function<std::optional<std::string>(int id)> materialName;  // the materials list
};

// What a fan's own object tells of it (read back from its host object by its class).
struct FanFacts {
  std::optional<int> version;  // design version: radial, axial and roof fans
  int purpose = 0;             // index of the purpose text
  double level = 0;            // installation level
  int isolators = 0;
  std::string isolatorType;    // radial fans only
};

std::string MakerText(const std::string& makerName);

// The estimate's mass class in tonnes: negative above the last class.
double MassCategory(double kilograms);

// "Высота установки= <class> метров" for the higher of z1 and z2, above the floor when relative.
std::string HeightText(double floorLevel, double z1, double z2, bool relative);

// The diameter or perimeter class of a connection's section, the material and the height class;
// `area` is the section's girth times the length, in square metres.
std::string DuctSectionText(bool circular, const CElemData& p, int connection, double z1, double z2,
                            double length, const RowContext& context, double& area);

// The rows of one element: ducts and fittings by section and material, dampers, air terminals,
// grilles, inserts and silencers. Fans go through FanRows; other types give none.
void ElementRows(EstimateList& list, int type, const CElemData& p, const RowContext& context);
void FanRows(EstimateList& list, int type, const CElemData& p, const FanFacts& fan, const RowContext& context);

}  // namespace vent::estimate
