#pragma once

#include <string>

// Which row of the bolt table serves a package and which designation of it the project's standard
// takes.
namespace girdex {

inline constexpr const char* kBoltStandardGost = "по ГОСТ 7798 - 70";

// The first row with s >= the package serves it only when s is within 1 mm of the package.
bool BoltRowServes(double packThickness, double rowS);
// Column 6 for the GOST standard; otherwise column 10, or column 6 when column 10 is empty. No
// fallback from an empty column 6.
std::string ChooseBoltDesignation(const std::string& standard, const std::string& column6, const std::string& column10);
// Whether the row's columns 5-7 (the GOST bolt) are the ones the standard takes.
bool UsesGostColumns(const std::string& standard, const std::string& column10);

}  // namespace girdex
