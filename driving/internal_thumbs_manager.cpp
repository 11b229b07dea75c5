#include "driving/internal_thumbs_manager.h"

#include "driving/interactive_thumb.h"

void InternalThumbsManager::SetIsOnline(bool online) {
  isOnline_ = online;
  MusicThumbVisibility(false);
}

void InternalThumbsManager::ThumbsVisibility(bool show) {
  if (show == isVisibility_) return;
  isVisibility_ = show;
  for (auto& thumb : thumbs_) ThumbVisibility(show, thumb.Get());
  MusicThumbVisibility(show);
}

void InternalThumbsManager::ThumbVisibility(bool show, InteractiveThumb* thumb) {
  if (!thumb) return;
  if (show)
    thumb->Show();
  else
    thumb->Hide();
}

void InternalThumbsManager::MusicThumbVisibility(bool) {}
InteractiveMusicThumb* InternalThumbsManager::MusicThumb() const { return nullptr; }
void InternalThumbsManager::Awake() {}
void InternalThumbsManager::Update() {}
void InternalThumbsManager::OnDisable() {}
void InternalThumbsManager::OnDestroy() {}

void InternalThumbsManager::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("internalLayer", internalLayer);
}
