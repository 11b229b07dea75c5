#pragma once
// Opens an address in the platform's browser or store (bound to buttons in scenes).
#include <string>

#include "engine/object/behaviour.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world_event.h"

class URLLinker : public engine::Behaviour {
 public:
  static void Handlers(engine::HandlerTable& h) { h("OpenLink", &URLLinker::OpenLink); }

  /// Hands the address to the platform.
  void OpenLink(std::string url) { Open(url); }
  static void Open(const std::string& url);

  /// Where addresses go: the program's platform layer listens (headless runs log them).
  static inline engine::WorldEvent<const std::string&> onOpenLink;
};
