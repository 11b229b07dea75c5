#pragma once
// One row of the online player list: picture, name, a mark for a player who left, place and
// distance. It only finds its opacity group.
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

class PlayerUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> nickname;
  /// Shown for a player who left.
  engine::Ref<engine::GameObject> disconnected;
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Text> distance;

  void Describe(engine::Fields& f) override {
    f("avatar", avatar);
    f("nickname", nickname);
    f("disconnected", disconnected);
    f("number", number);
    f("distance", distance);
  }
  void Awake() override { group.Reset(GetComponent<engine::CanvasGroup>()); }

  /// The row's opacity group, found at creation (none without one).
  engine::Ref<engine::CanvasGroup> group;
};
