#pragma once

#include <string_view>

namespace qvb {

// Texts are not escaped in a QVB file: each field may not hold the delimiter that ends it.
enum class TextField {
  Value,         // a type-size text value, a COMBO value list: no double quote
  Name,          // a group or property name: no double quote
  RowName,       // a tree row name: no "#", no "DATA_"
  PText,         // an EDIT property's P text, EDIT_n fields: no "]"
  Cell,          // a specification cell: no "[", "]", "|"
  SingleWord,    // LIB_NAME, FIRST_PART, SECOND_PART, BASE_TYPE: no blank
};

// The first forbidden delimiter the text holds for the field, "" when the text may be stored.
std::string_view CheckText(TextField field, std::string_view text);

}  // namespace qvb
