/*
 * Adds the row's three widget references to the fields that the base class describes.
 */
#include "online/chat_message_holder.h"

#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void ChatMessageHolder::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("avatar", avatar);
  f("nickname", nickname);
  f("message", message);
}
