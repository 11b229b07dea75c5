#include "core/preloader_ui.h"

engine::Routine PreloaderUI::WaitFor(bool show) {
  int sequence = ++started;
  engine::Ref<PreloaderUI> self(this);
  // A hidden cover's object sleeps: showing wakes it first so that its routine can run, and a
  // sleeping one is hidden already.
  if (!gameObject().ActiveInHierarchy()) {
    GUIGroup* g = guiGroup.Get();
    if (!show || !g || &g->gameObject() != &gameObject()) co_return;
    g->Show();
  }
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
