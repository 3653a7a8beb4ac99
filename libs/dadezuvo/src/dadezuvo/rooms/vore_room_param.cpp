/*
 * Ties the members of the room block to the macro's stored items by position: the order of the
 * Exchange calls decides which item a member gets, so adding, dropping or moving one misplaces
 * those after it.
 */
#include "dadezuvo/rooms/vore_room_param.h"

namespace dadezuvo {

void CVoreRoomParam::Exchange() {
  ExchangeReal(baseReal);
  ExchangeInt(baseInt);
  ExchangeLong(baseLong);
  ExchangeInt(item3);
  ExchangeText(roomName);
  ExchangeText(item5);
  ExchangeLong(item6);
  ExchangeInt(roomKey);
  ExchangeInt(item8);
  ExchangeReal(area);
  for (double& v : items10) ExchangeReal(v);
  ExchangeText(numberText);
  for (std::int32_t& v : items15) ExchangeInt(v);
  ExchangeReal(height);
  for (std::string& v : hazards) ExchangeText(v);
}

bool CVoreRoomParam::ReadRoomBlock(const appbase::DocumentDriver& document, dt::reference macro) {
  return ReadFromMacro(document, macro) && StoredCount() == kRoomBlockItems;
}

}  // namespace dadezuvo
