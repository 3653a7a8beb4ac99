#pragma once

#include "ui/types.h"

// Numbers the main window's parts share: toolbar places, pages, hint pictures, key codes.
namespace qvbedit {

// Toolbar places (from 1); the others are separators, and place 10 holds CData.
enum ToolbarButton {
  kTbNew = 1, kTbOpen = 2, kTbSave = 3, kTbNotepad = 5, kTbDataTable = 6, kTbRefresh = 8, kTbDatabaseList = 10,
  kTbAddDatabase = 11, kTbDeleteDatabase = 12, kTbExport = 14, kTbImport = 15, kTbProperties = 17, kTbInfo = 18,
  kTbAnalyse = 19, kTbSectionHelp = 21, kTbHelp = 22, kTbPlaces = 22,
};

// Pages of TabS.
enum Page { kStructurePage = 0, kDataPage = 1, kPropertiesPage = 2, kSpecificationPage = 3 };

// Hint pictures of the folder "pic".
enum HintPictureNumber {
  kHintToolbar = 0, kHintPage0 = 1, kHintTypeSize = 5, kHintView = 6, kHintProperty = 11, kHintTree = 12,
};

// Letter keys of the clipboard shortcuts.
inline constexpr ui::WORD kKeyC = 'C', kKeyV = 'V', kKeyX = 'X';

// Grids of the pages hold at most this many rows (99 parameters or properties and the header).
inline constexpr int kMaxGridRows = 100;

}  // namespace qvbedit
