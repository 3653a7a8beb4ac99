/*
 * Maps the ids of the element's captions, hints, group titles and messages to their texts. One
 * lookup function holds the whole table, so callers work with ids and get null for an id that is
 * not listed.
 */
#include "utilnet/elements/element_strings.h"

#include <map>

#include "utilnet/elements/element_ids.h"

namespace utilnet {

const char* ElementStringResource(int id) {
  using namespace element;
  // Built on the first call and kept until the program ends. The values are string literals, so a
  // returned pointer stays valid and must not be freed. From kViewCaptionFirst on, even offsets
  // are captions and the odd offset after each is its hint: + 4 is the back view's caption, + 5
  // its hint.
  static const std::map<int, const char*> table = {
      {kCaptionElement, "Элемент"},
      {kCaptionEquipment, "Оборудование"},
      {kCaptionFittings, "Арматура"},
      {kCaptionParts, "Детали коммуникации"},
      {kCaptionOther, "Прочие изделия"},
      {kDisplayModeGroup, "Режим отображения"},
      {kSimplified, "Упро&щенное"},
      {kSimplifiedHint, "Упрощенное"},
      {kProjectionGroup, "Выбор проекции"},
      {kSymmetryGroup, "Симметрия"},
      {kSymmetryXCaption, "Симметрия отн. X"},
      {kSymmetryYCaption, "Симметрия отн. Y"},
      {kSymmetryXHint, "Симметрия относительно  X"},
      {kSymmetryYHint, "Симметрия относительно Y"},
      {kPlaceFreeCaption, "Произвольно"},
      {kPlaceFreeHint, "Произвольное размещение элемента"},
      {kPlaceInsertCaption, "Врезка"},
      {kPlaceInsertHint, "Размешение элемента в коммуникации"},
      {kViewCaptionFirst, "Сверху"},
      {kViewCaptionFirst + 1, "Проекция: вид сверху"},
      {kViewCaptionFirst + 2, "Спереди"},
      {kViewCaptionFirst + 3, "Проекция: вид спереди"},
      {kViewCaptionFirst + 4, "Сзади"},
      {kViewCaptionFirst + 5, "Проекция: вид сзади"},
      {kViewCaptionFirst + 6, "Слева"},
      {kViewCaptionFirst + 7, "Проекция: вид слева"},
      {kViewCaptionFirst + 8, "Справа"},
      {kViewCaptionFirst + 9, "Проекция: вид справа"},
      {kNoFragment, "Фрагмент элемента не найден: "},
      {kNoRoomOnPiece, "Элемент не помещается на прямом участке коммуникации"},
  };
  // A find rather than operator[], which a const map does not offer; an unknown id therefore
  // leaves the table as it is.
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace utilnet
