/*
 * Binds the widget classes and the two sprite types to the names a TypeRegistry knows them by.
 * Scene events depend on such names too: a persistent call that names a component looks it up in
 * the global registry, and an unknown name is logged and the call dropped.
 */
#include "engine/widgets/register_widgets.h"

#include "engine/reflect/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/color_picker.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/event_trigger.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/outline.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/sprite_atlas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/toggle_group.h"

namespace engine {

// The strings are what scene files hold, so renaming a class must leave its string alone or
// existing files stop matching.
void RegisterWidgetTypes(TypeRegistry& r) {
  r.Register<Canvas>("Canvas");
  r.Register<GraphicRaycaster>("GraphicRaycaster");
  r.Register<RectTransform>("RectTransform");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Text>("Text");
  r.Register<Image>("Image");
  r.Register<RawImage>("RawImage");
  // Selectable, like GraphicRaycaster, has no include of its own name above; its definition
  // arrives through the other widget headers.
  r.Register<Selectable>("Selectable");
  r.Register<Button>("Button");
  r.Register<Toggle>("Toggle");
  r.Register<ToggleGroup>("ToggleGroup");
  r.Register<Slider>("Slider");
  r.Register<Dropdown>("Dropdown");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<InputField>("InputField");
  r.Register<ColorPicker>("ColorPicker");
  r.Register<EventTrigger>("EventTrigger");
  r.Register<LayoutGroup>("LayoutGroup");
  r.Register<Outline>("Outline");
  r.Register<Sprite>("Sprite");
  r.Register<SpriteAtlas>("SpriteAtlas");
}

}  // namespace engine
