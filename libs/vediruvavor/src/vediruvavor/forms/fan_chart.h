#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/dialogs/chart_form.h"

namespace vent {

inline constexpr int kMotorField = 40, kPictureField = 255;

// One motor variant of a fan type-size: its motor, power and characteristic picture (Windows-1251
// texts, zero-terminated).
#pragma pack(push, 1)
struct CMotorVariant {
  char motor[kMotorField];
  float power;  // kW
  char picture[kPictureField];
};
#pragma pack(pop)
static_assert(sizeof(CMotorVariant) == 299);

// The motor variant of a catalogue row of a radial fan (531 bytes) or of the other fans (403 bytes).
inline constexpr std::size_t kRadialFanRowSize = 531, kFanRowSize = 403;
CMotorVariant MotorVariantOfRadialRow(const std::uint8_t* row);
CMotorVariant MotorVariantOfFanRow(const std::uint8_t* row);

// The fan chart: the motor variants whose characteristics are found, the chart of the chosen one
// with the required working point and the network characteristic through it.
class TFormPaint1 : public dialogs::TFormPaint {
 public:
  explicit TFormPaint1(ui::TComponent* owner);

  // Adds the variant when its picture and characteristic are found.
  bool AddVariant(const CMotorVariant& variant);
  void Initialise(int listNumber, double q, double p, const std::string& fanText, const std::string& designation,
                  const std::string& motor);
  void SelectVariant(std::size_t index);
  // The variant of a motor designation; the first when none has it.
  std::size_t VariantOf(const std::string& motor) const;
  // With large fonts the flow edits are labelled beside them and every value edit is narrower.
  void AdjustLayout() override;

  ui::TLabel* Label17;
  ui::TComboBox* pComboBoxMotor;
  ui::TEdit* pEditNMotor;
  ui::TButton* pButtonInfoMotor;
  ui::TLabel *pLabelWork, *pLabelWorkCur, *pLabelWorkInput;  // shown only in the large-font layout

  std::vector<CMotorVariant> aVariants;
  CMotorVariant CurVariant{};
  std::string sFanText, sDesignation, sMotor;

 private:
  void MotorChanged();
};

// The fan selection dialogs' chart. The air flow and pressure come back picked on the chart; the
// motor designation the one chosen. ShowFanChartRad answers whether anything changed,
// ShowFanChart whether OK was pressed; both false (message 6010) when no variant has a characteristic.
bool ShowFanChartRad(int listNumber, float* q, float* p, const std::string& fanText, const std::string& designation,
                     std::string& motor, const std::vector<CMotorVariant>& rows);
bool ShowFanChart(int listNumber, std::uint32_t helpTopic, float* q, float* p, const std::string& fanText,
                  const std::string& designation, std::string& motor, const std::vector<CMotorVariant>& rows);

}  // namespace vent
