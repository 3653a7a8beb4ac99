/*
 * Looks up the fixed texts of the documentation commands by string id in one table inside the
 * function. It suits callers that can handle null, which is the answer for an id not listed.
 */
#include "utilnet/host/documentation_strings.h"

#include <map>

#include "utilnet/commands/documentation_ids.h"

namespace utilnet {

const char* DocumentationString(int id) {
  // Built on the first call and kept until the program ends. The values are string literals, so
  // returned pointers stay valid and must not be freed. Each id should appear once: with a
  // repeated key the map keeps one entry and drops the other without any error.
  static const std::map<int, const char*> table = {
      {ids::kCommunicationChosen, "Эта коммуникация уже выбрана"},
      {ids::kPromptJoinFirst, "Укажите крайний отрезок первой коммуникации"},
      {ids::kPromptJoinSecond, "Укажите крайний отрезок второй коммуникации"},
      {ids::kPickEndPiece, "Укажите КОНЕЧНЫЙ участок"},
      {ids::kPiecesParallel, "Указанные отрезки параллельны"},
      {ids::kSpecificationForbidden, "Работа со спецификацией запрещена"},
      {ids::kPromptMerge, "Выберите коммуникацию для объединения"},
      {ids::kAnnotationMethodGroup, "Метод аннотирования"},
      {ids::kMethodPickPrompt, "Интерактивный выбор элементов для аннотирования"},
      {ids::kMethodPickShort, "Вручную"},
      {ids::kCaptionAnnotations, "Аннотирование "},
      {ids::kCaptionPositions, "Простановка позиций"},
      {ids::kPromptAnnotatePick, "Укажите объект для аннотирования"},
      {ids::kPromptFrameFirst, "Укажите начальную точку прямоугольной рамки"},
      {ids::kPromptFrameSecond, "Укажите конечную точку прямоугольной рамки"},
      {ids::kPromptConfirmAll, "Подтвердите создание аннотаций"},
      {ids::kMethodFramePrompt, "Выбор элементов для аннотирования рамкой"},
      {ids::kMethodFrameShort, "Рамкой"},
      {ids::kMethodAutoPrompt, "Автоматическое аннотирование по всем элементам"},
      {ids::kMethodAutoShort, "Авто"},
      {ids::kFirstPointX, "T&1"},
      {ids::kSecondPointX, "T&2"},
  };
  // find leaves the table unchanged for an unknown id; operator[] would not compile on a const
  // map.
  const auto it = table.find(id);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace utilnet
