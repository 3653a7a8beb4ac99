#include "girdex1/cfg_file.h"

#include <memory>

namespace girdex1 {

CfgFile* _CFG() { return &CfgFile::cfgFile; }

void READCFGFILE() { CfgFile::cfgFile.ReadCfgFile(); }

void FORGETCFGFILE() {
  // Made anew in its place: every field as at load, whatever fields the object gains.
  std::destroy_at(&CfgFile::cfgFile);
  std::construct_at(&CfgFile::cfgFile);
}

int WRITECFGFILE() { return CfgFile::cfgFile.WriteCfgFile(); }

void GETGRIDPARAM(int kind, void* record) { CfgFile::cfgFile.GetGridParam(record, kind); }

void SETGRIDPARAM(int kind, const void* record) { CfgFile::cfgFile.SetGridParam(record, kind); }

}  // namespace girdex1
