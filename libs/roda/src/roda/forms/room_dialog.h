#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roda/app/dialog_hooks.h"
#include "roda/elements/stair_room_records.h"
#include "roda/rooms/room_specifications.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/grid_ctrl.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

class CRoom;
struct LibrarySettings;

// The room table: a row per room, then the entry row where the next room's values are typed.
class CRoomGrid final : public ui::mfc::CGridCtrl {
 public:
  explicit CRoomGrid(ui::TComponent* owner) : CGridCtrl(owner) {}
  static constexpr int kColumns = 10;
  static constexpr int kColNumber = 1, kColUnnumbered = 2, kColName = 3, kColArea = 4, kColHeight = 5,
                       kColFireCategory = 6, kColFireZone = 7, kColExplosionZone = 8, kColMixtureCategory = 9,
                       kColMixtureGroup = 10;
  int EntryRow() const { return GetRowCount(); }
};

// "Помещение": the modeless room dialog of the room command. It opens where `settings` say it was
// left, keeps its place and the view scale there and shows their help and fire-category page.
class CDialogRoom final : public ui::mfc::CDialog, public RoomWindow {
 public:
  CDialogRoom(LibrarySettings& settings, CRoom& room);
  ~CDialogRoom() override;

  void Open() override { Create(); }
  void Dismiss() override {
    if (IsWindow()) EndDialog(ui::mfc::IDCANCEL);
  }
  // After a hot-point edit of a room began: "Обновить" stays off.
  void DisableRefresh() override;

  // The buttons' work (also reached through the dialog's commands).
  void AddRoom();
  void DeleteRows();
  void MoveRowsUp();
  void MoveRowsDown();
  void Refresh();
  void EditLists();
  void Renumber();
  // "Закрыть" and the close box: everything written back, the host's loop stopped.
  void Close();

  CRoomGrid& Grid() { return *grid_; }

  std::int32_t labelStyle = 0;
  std::int32_t showArea = 1, showName = 1, showCategory = 1;
  std::int32_t makeSpecObjects = 1;
  std::int32_t autoNumber = 0;
  int startNumber = 1;
  double lastScale = 0.0;
  std::vector<std::int32_t> rowKeys;
  std::vector<bool> highlighted;
  std::vector<RoomSpecification> specifications;
  std::vector<std::string> listKeys, lists;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelpCommand() override;
  bool OnCommand(int id) override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  friend struct RoomDialogMessages;
  void SetUpGrid();
  void StyleRow(int row);
  void StyleAllRows();
  void Fill();
  void ApplyLabelStyleRule();
  void TakeValues();
  // The row's values into the record; true when one of them differs from what it held.
  bool RowCopy(int row, CRoomData& record);
  const CRoomData* RoomOfKey(std::int32_t key) const;
  void ShowRoomInRow(int row, const CRoomData& room, bool grey);
  void SyncHighlights();
  void SwapRows(int a, int b);
  void ReadSpecifications();
  void WriteBack();
  void OnStartNumberTyped();
  void OnStartNumberChosen();
  void UpdateRowButtons();

  LibrarySettings& settings_;
  CRoom& room_;
  CRoomGrid* grid_ = nullptr;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
  bool refreshDisabled_ = false;
  bool closed_ = false;
};

}  // namespace roda
