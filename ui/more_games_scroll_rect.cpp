/*
 * Matches the links by index to the children already present under the scroll view's content,
 * once, in Awake. No child is created, so links beyond the child count do not appear.
 */
#include "ui/more_games_scroll_rect.h"

#include "engine/log/debug.h"
#include "engine/object/transform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "ui/url_linker.h"

void MoreGamesScrollRect::Awake() {
  auto* view = GetComponent<engine::ScrollRect>();
  if (!view || !view->content) {
    engine::Debug::LogWarning("MoreGamesScrollRect {0} has no scroll view content", Name());
    return;
  }
  engine::Transform& content = view->content->transform();
  for (int i = 0; i < content.ChildCount(); ++i) {
    engine::GameObject& child = content.GetChild(i)->gameObject();
    bool used = i < static_cast<int>(links.size());
    child.SetActive(used);
    if (!used) continue;
    auto* button = child.GetComponent<engine::Button>();
    if (!button) continue;
    if (auto* image = child.GetComponent<engine::Image>()) image->sprite = links[i].icon;
    // The listener holds its own copy of the address, so a later click does not depend on the loop
    // index or on the links list.
    std::string url = links[i].url;
    button->onClick.AddListener([url] { URLLinker::Open(url); });
  }
}
