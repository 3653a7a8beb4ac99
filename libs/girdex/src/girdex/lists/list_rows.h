#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/joints/base/bolt_table.h"

// The rows of the three bill-of-materials lists and how equal rows merge. Rows keep the order in
// which they were first met.
namespace girdex {

// One row of the shipping-marks list.
struct DataStruct {
  std::string marking;
  std::string name;
  std::string profile;
  std::string lengthText;
  std::int32_t quantity = 0;
  double unitMass = 0;
  double totalMass = 0;
};

// One row of the metal takeoff.
struct MetalStruct {
  float width = 0, height = 0, thickness = 0;
  std::uint8_t quality = 0;
  std::uint16_t gost = 0;
  double mass = 0;
};

// One bolt diameter of the hardware list, built while the bolt rows are written.
struct DiamData {
  float diameter = 0;
  std::int32_t count = 0;
  double nutMass = 0, washerMass = 0, springWasherMass = 0;
};

// The text cut to a list column's 49 characters (UTF-8, never inside a character).
std::string CutToColumn(const std::string& text);
// The value printed with one decimal and read back.
double RoundToTenth(double x);
// The bolt table holds its masses in single precision: the value as the table gives it, the shortest
// decimal of the single-precision number (0.163 for the table's 0.163, never 0.16300000250339508).
// Totals go through it too, so a product carries no binary noise either.
double AsTableGivesIt(double x);
// "L" and the section's size text.
std::string SectionText(int gost, double width, double height, double thickness);

// A member's row: `length` is its length with the joints' end modifications.
DataStruct MakeMarkRow(const ProfileStruct& block, float length);
MetalStruct MakeMetalRow(const ProfileStruct& block);

// The first row of the same marking takes the quantity (and its own unit mass makes the total).
void AddMarkRow(std::vector<DataStruct>& rows, const DataStruct& row);
// The first row of the same standard, quality and sizes (within 0.1) takes the mass.
void AddMetalRow(std::vector<MetalStruct>& rows, const MetalStruct& row);
// The first entry of the same designation and, for step bolts (no designation), the same diameter
// takes the count.
void AddBoltRow(std::vector<DataBolt>& rows, const DataBolt& bolt);
// Adds the bolt's count to its diameter's entry, appending one with this bolt's masses when none.
void AddDiameter(std::vector<DiamData>& diameters, const DataBolt& bolt);

// The list document's name: the project designation, "00-000-" and the list's code.
std::string ListDocumentName(const std::string& project, const std::string& code);

}  // namespace girdex
