#pragma once
// The "more games" strip: one child of the scroll view's content per link, with its icon and
// address; children beyond the links are hidden.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/sprite.h"

class MoreGamesScrollRect : public engine::Behaviour {
 public:
  struct GameLink {
    engine::Sprite* icon = nullptr;
    std::string url;
    void Describe(engine::Fields& f) {
      f("icon", icon);
      f("url", url);
    }
  };

  std::vector<GameLink> links;

  void Describe(engine::Fields& f) override { f("links", links); }
  void Awake() override;
};
