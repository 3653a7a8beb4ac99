#pragma once

#include <span>

namespace vedit {

inline constexpr int kFormTypes = 30;

// The field editors a table form is built of.
enum class Editor {
  EdtStr, EdtDbl, EdtInt, EdtInt2, EdtIntUD, EdtAer, CmbInd, CmbVal, CmbMtr, CmbMtrV, Btn, Btn4, Btn0, Check
};

// One column of a table form. `caption2` is the second caption line of a two-label editor;
// `groupCaption` marks a caption that titles the characteristic editor's group box.
struct ColumnLayout {
  int column;
  Editor editor;
  const char* caption;
  const char* caption2;
  int captionId;
  const char* page;
  const char* group;
  bool groupCaption;
};

struct FormLayout {
  int type;
  bool pages;
  std::span<const ColumnLayout> columns;
};

// Types 1..30; another raises std::out_of_range.
const FormLayout& FormLayoutOf(int type);

}  // namespace vedit
