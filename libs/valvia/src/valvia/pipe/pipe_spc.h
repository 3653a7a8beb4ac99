#pragma once

namespace valvia {

class HostServices;

// The steel pipe tables a pipe's size comes from.
inline constexpr int kSteelPipe3262 = 0;
inline constexpr int kSteelPipe8732 = 1;   // seamless
inline constexpr int kSteelPipe10704 = 2;  // welded

// A steel pipe's values in the specification object's name column `column`: the bore and wall of a
// 3262 pipe; of a seamless or welded one the outer diameter and wall, its standards and its steel.
void FillSteelPipeSpc(HostServices& host, int column, int table, double dy, double d, double s);

}  // namespace valvia
