/*
 * Writes a steel pipe's sizes into one name column of the specification object; a 3262 pipe needs
 * two values and returns early, while the others also get their standards and steel.
 */
#include "valvia/pipe/pipe_spc.h"

#include "valvia/base/host_services.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/resource_ids.h"

namespace valvia {
namespace {

constexpr int kSpcValueInt = 3;
constexpr int kSpcValueReal = 6;

}  // namespace

void FillSteelPipeSpc(HostServices& host, int column, int table, double dy, double d, double s) {
  const int c = column;
  if (table == kSteelPipe3262) {
    host.SetSpcValue(c, 2, dy, kSpcValueReal);
    host.SetSpcValue(c, 4, s, kSpcValueReal);
    return;
  }
  // A table other than 3262 and 8732 is treated as 10704.
  const bool seamless = table == kSteelPipe8732;
  host.SetSpcItemOn(c, 1, false);
  host.SetSpcItemOn(c, 2, false);
  host.SetSpcValue(c, 5, d, kSpcValueReal);
  host.SetSpcValue(c, 7, s, kSpcValueReal);
  host.SetSpcText(c, 9, seamless ? "8732" : "10704");
  host.SetSpcText(c, 11, seamless ? "78" : "91");
  host.SetSpcText(c, 13, LoadLibStr(seamless ? ids::kSteel8732 : ids::kSteel10704));
  host.SetSpcValue(c, 15, seamless ? 8731 : 10705, kSpcValueInt);
  host.SetSpcValue(c, 17, seamless ? 74 : 80, kSpcValueInt);
}

}  // namespace valvia
