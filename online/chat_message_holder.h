#pragma once
// One chat row or preview popup: the sender's avatar, name and message.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ChatMessageHolder final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> nickname;
  engine::Ref<engine::Text> message;
  void Describe(engine::Fields& f) override;
};
