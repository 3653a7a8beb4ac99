/*
 * Plain functions that pass each call to the one CfgFile object; the grid pair swaps its
 * arguments, kind first.
 */
#include "girdex1/cfg_file.h"

CfgFile* _CFG() { return &CfgFile::cfgFile; }

void READCFGFILE() { CfgFile::cfgFile.ReadCfgFile(); }

int WRITECFGFILE() { return CfgFile::cfgFile.WriteCfgFile(); }

void GETGRIDPARAM(int kind, void* record) { CfgFile::cfgFile.GetGridParam(record, kind); }

void SETGRIDPARAM(int kind, const void* record) { CfgFile::cfgFile.SetGridParam(record, kind); }
