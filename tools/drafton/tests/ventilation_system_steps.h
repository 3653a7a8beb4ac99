#pragma once

// The new system's forms a ventilation script answers first: a project folder, a floor "Этаж 1" at
// level 0, the picture menu left.
inline constexpr const char* kVentilationSystemSteps = R"([
  {"form": "TProjektCfgDlg"}, {"click": "pButtonFolder"}, {"request": "openfile", "value": {"name": "project"}},
  {"click": "pButtonOk"}, {"message": true, "button": "OK", "text": "Cоздана папка"},
  {"form": "TSNewVDlg"}, {"click": "pButtonNewLayer"}, {"form": "TSNewLayerDlg"},
  {"type": "pEditMarka", "text": "Этаж 1"}, {"type": "pEditHeight", "text": "0"}, {"click": "pButtonOk"},
  {"form": "TSNewVDlg"}, {"click": "pButtonOk"}, {"form": "TMenuDlg"}, {"key": "Escape"}])";
