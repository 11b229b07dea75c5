/*
 * Finds its text and the enclosing map once in Awake, then rewrites the text from the map's zoom
 * factor in every LateUpdate.
 */
#include "city/map_text.h"

#include "city/interactive_map.h"
#include "engine/log/format.h"
#include "engine/widgets/text.h"

void MapText::Awake() {
  text_ = GetComponent<engine::Text>();
  map_ = GetComponentInParent<InteractiveMap>(true);
}

void MapText::LateUpdate() {
  if (!map_ || !text_ || valueToDisplay != DisplayingValue::ZOOM) return;
  text_->text = engine::Format(format, map_->ZoomFactor());
}

void MapText::Describe(engine::Fields& f) {
  f("valueToDisplay", valueToDisplay);
  f("format", format);
}
