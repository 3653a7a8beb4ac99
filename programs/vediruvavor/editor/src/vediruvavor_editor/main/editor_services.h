#pragma once

#include <string>

#include "vediruvavor_editor/data/program_config.h"

namespace vedit {

// What the table forms and field editors ask of the main form. The main form installs itself; without
// it the answers are quiet defaults (a form tested alone).
class EditorServices {
 public:
  virtual ~EditorServices() = default;
  virtual void MarkModified() {}
  virtual void RefreshRecordCount(bool markModified) { (void)markModified; }
  virtual bool IsFieldFixed(int type, int column) { return config_.IsFieldFixed(type, column); }
  virtual void SetFieldFixed(int type, int column, bool value) { config_.SetFieldFixed(type, column, value); }
  virtual void EnsureFixedFlags(int type, int count) { config_.EnsureFixedFlags(type, count); }
  // Finds a characteristic picture (see the main form); false when it is nowhere.
  virtual bool ResolveAeroPicture(std::string& path) { (void)path; return false; }
  virtual PictureChoice FetchPictureChoice() { return config_.picture; }
  virtual void StorePictureChoice(const PictureChoice& choice) { config_.picture = choice; }
  // The row count of an element type's table.
  virtual int TableRowCount(int type) { (void)type; return 0; }
  // Whether the program runs under large system fonts (its forms come out scaled up).
  virtual bool LargeFonts() { return false; }

 protected:
  CCfgVentBD config_;
};

EditorServices& Services();
// nullptr restores the quiet default.
void SetServices(EditorServices* services);

}  // namespace vedit
