#pragma once

#include <memory>
#include <string>
#include <vector>

#include "roda/styles/style_records.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Стиль лестницы": a stair style whose rise, run, step count, riser and tread stay coupled by the
// step rule while the person types; up to ten earlier states can be rolled back.
class CDialogLadderStyle final : public ui::mfc::CDialog {
 public:
  static constexpr std::size_t kRollbacks = 10;

  // The help is that of `settings`.
  explicit CDialogLadderStyle(const LibrarySettings& settings);
  ~CDialogLadderStyle() override;

  CLadderStyle style;
  std::string name;
  int addToFile = 0;
  CBrowser* controller = nullptr;

  std::size_t HistorySize() const { return history_.size(); }

  void OnRiseLeft();
  void OnRunLeft();
  void OnStepsLeft();
  void OnRiserLeft();
  void OnTreadLeft();
  void OnFreeLeft();
  void OnPaceMinLeft();
  void OnPaceMaxLeft();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  enum class Coupled { kRise, kRun, kSteps, kRiser, kTread };
  // False when the focus leaves for Cancel or the dialog is closing.
  bool Listening() const;
  void ShowFromStyle(bool truncate);
  void OnCoupledLeft(Coupled which);
  void PutBack(Coupled which);
  void OnPaceLimitLeft(bool minimum);
  void OnLock(int box);
  void ShowLocks();
  void Choose(int box);
  void Rollback();
  void Push(const CLadderStyle& copy);
  void Redraw();

  int rise_ = 0, run_ = 0, length_ = 0, steps_ = 0, upper_ = 0, lower_ = 0, width_ = 0;
  int paceMin_ = 0, paceMax_ = 0, pace_ = 0, tread_ = 0, riser_ = 0;
  int jointA_ = 0, jointB_ = 0, jointC_ = 0;
  bool active_ = true;
  const LibrarySettings& settings_;
  std::vector<CLadderStyle> history_;  // newest last
  std::int32_t preview_ = 0;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

}  // namespace roda
