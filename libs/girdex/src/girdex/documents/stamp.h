#pragma once

#include <string>

// The title-block texts of a detail drawing: six fields of at most 49 characters each (the stamp's
// fixed 50-character fields with their terminator).
namespace girdex {

inline constexpr std::size_t kStampFieldChars = 49;

struct StampText {
  std::string name;
  std::string designation;
  std::string materialKind;
  std::string size;
  std::string steel;
  std::string mass;
};

// A text cut to the field's 49 characters, at a character boundary (UTF-8).
std::string StampField(const std::string& text);
// "ВСт3кп2" .. "09Г2С-12" for grades 0..5, two blanks, and the standard of the grade.
std::string SteelText(int grade);
// "-B ГОСТ 8510-86" for angles, "   ГОСТ 8239-72" for the others.
std::string StandardText(int gost);

struct ProfileStampInput {
  std::string name, marking, designation;  // any empty: no name and designation fields
  float sizes[3] = {};                     // the three cross sizes times the drawing scale
  int grade = 0;
  float massPerMetre = 0;
  double length = 0;
  double scale = 1;
  int gost = 0;
};
// `project` is the project designation.
StampText FillProfileStamp(const ProfileStampInput& in, const std::string& project);

// Plate kinds: 0 gusset, 1 plate, 2 base plate, 3 stiffener, 4 rib, 5 shoe.
StampText FillPlateStamp(const std::string& designation, const std::string& mark, double mass, double thickness,
                         int grade, int kind, int number, const std::string& project);

}  // namespace girdex
