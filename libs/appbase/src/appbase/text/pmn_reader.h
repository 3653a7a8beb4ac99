#pragma once

#include <string>
#include <vector>

namespace ui {
class TComboBox;
}

namespace appbase {

// The reader of the host's menu description files (.pmn): a line holding "MENU " opens a menu that its
// selector accepts; inside it, a line holding "END" closes it (tested first, so an item whose text holds
// those letters closes it too) and a line holding "MENUITEM" is an item whose text stands between the
// line's first and last double quote.
class CPmnReader {
 public:
  virtual ~CPmnReader();

  bool Load(const std::string& path, bool splitHints, bool numberCheck);
  bool LoadMenu(const std::string& path, const std::string& selector, bool splitHints, bool numberCheck);

 protected:
  virtual bool StopAfterMenu() { return true; }
  // The whole number after "MENU " in the line equals the selector read as a number.
  virtual bool IsMenuNumber(const std::string& selector, const std::string& line) const;
  virtual bool AcceptMenu(const std::string& line, bool numberCheck);
  virtual bool MatchMenu(const std::string& selector, const std::string& line, bool numberCheck) const;
  virtual void AddMenuItem(const std::string& caption, const std::string& hint, int index) = 0;
  // Every line read, and whether the reader is inside an accepted menu.
  virtual void OnLine(const std::string& /*line*/, bool /*inside*/) {}

  char separator_ = '|';
  std::string selector_;
};

// Puts each item's caption into a combo box (emptied at the first item).
class CPmnComboReader : public CPmnReader {
 public:
  explicit CPmnComboReader(ui::TComboBox* combo = nullptr) : combo_(combo) {}
  void SetCombo(ui::TComboBox* combo) { combo_ = combo; }

 protected:
  void AddMenuItem(const std::string& caption, const std::string& hint, int index) override;

 private:
  ui::TComboBox* combo_;
};

// Several menus of one file, each by its registered selector and separator; reading goes on after a
// menu closes.
class CPmnFile : public CPmnReader {
 public:
  virtual void AddMenu(const std::string& selector, char separator);

 protected:
  bool StopAfterMenu() override { return false; }
  bool AcceptMenu(const std::string& line, bool numberCheck) override;

 private:
  struct Selector {
    std::string text;
    char separator = '|';
  };
  std::vector<Selector> menus_;
};

}  // namespace appbase
