/*
 * On waking, writes sibling index plus one into each text found, so index 0 shows as 1.
 */
#include "ownership/numerate_text.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/widgets/text.h"

void NumerateText::Awake() {
  for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
    text->text = std::to_string(text->transform().GetSiblingIndex() + 1);
    text->SetVerticesDirty();
  }
}
