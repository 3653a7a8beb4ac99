#pragma once

#include <string>

#include "vediruvavor_editor/frames/field_frames.h"

namespace vedit {

inline constexpr int kAeroPictureSide = 500;

// The column of a characteristic picture (a 500 x 500 JPEG whose calibration lies beside it in a
// ".aer" file): it shows the picture's file name, chooses a picture and opens the characteristic
// editor of the picture.
class TFraEdtAer : public TFraEdtStr {
 public:
  explicit TFraEdtAer(ui::TComponent* owner);
  bool ClearValue(bool keepFixed) override;
  void ShowValue(const std::string& value) override;
  std::string GetValue() override;
  void Bind(int type, int column) override;
  void StoreFixed() override;
  // Empty, "-", "0", " 0", " " and "  " name no file.
  static bool IsFileName(const std::string& value);
  // Copies the path, looks it up (resolve) and shows its name (showName); false when the picture or
  // its characteristic data are missing.
  bool UpdateState(const std::string& path, bool resolve, bool showName);
  void ChoosePicture();
  void EnterCharacteristic();
  void SetFrameEnabled(bool enabled);

  ui::TGroupBox* pGroupBox;
  ui::TLabel* pLblGroup;
  ui::TButton* pBtnCho;
  ui::TButton* pBtnEnter;
  ui::TSpeedButton* pSbtRecBak;
  ui::TOpenPictureDialog* pOPDlg;
  std::string FilePath;
  std::uint8_t AeroPresent = 0;
  ui::TColor EnterColor;
  std::int32_t EditorKind = 4;

 protected:
  void EditKeyUp(ui::WORD key) override;
};

// Opens the characteristic editor of a picture (kind 2 two points, 4 four points) modally; an empty
// picture opens it without one.
void EditCharacteristic(int kind, const std::string& picture);

}  // namespace vedit
