#include "core/preloader_ui.h"

engine::Routine PreloaderUI::WaitFor(bool show) {
  int sequence = ++started;
  engine::Ref<PreloaderUI> self(this);
  if (!StartRoutine(Run(show, sequence))) co_return;
  auto done = [self, sequence] { return !self || !self->IsActiveAndEnabled() || self->finished >= sequence; };
  co_await engine::Wait::Until(done);
}

engine::Routine PreloaderUI::Run(bool show, int sequence) {
  if (GUIGroup* g = guiGroup.Get()) {
    if (show)
      g->Show();
    else
      g->Hide();
    co_await engine::Wait::Seconds(g->fadeDuration);
  }
  co_await engine::Wait::NextFrame();
  finished = sequence;
}
