#pragma once
// The panel component every screen, dialog, preloader and popup carries: it shows and hides its
// object with an opacity fade (optionally with a scale, or travelling from or to a reference
// rectangle), plays a sound at each, and offers virtual steps that derived panels override.
// Transitions run on real time, so they go on while the game is paused.
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"

class GUIGroup : public engine::Behaviour {
 public:
  enum class Stage { NONE = 0, SHOWING = 1, SHOWN = 2, HIDING = 3 };

  bool autoShow = false;
  engine::AudioClip* showClip = nullptr;
  engine::AudioClip* hideClip = nullptr;
  float volume = 1;
  bool fade = true;
  float fadeDuration = 0.1f;
  bool useScale = false;
  float minScale = 0.5f;
  float maxScale = 1;
  engine::Ref<engine::RectTransform> showFrom;
  engine::Ref<engine::RectTransform> hideTo;

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);

  /// Whether the panel's own object is active (whatever its parents are).
  bool IsShown() const;
  /// Cancels a pending delayed hide, activates the object and runs the show step.
  void Show();
  /// Cancels pending delayed calls, plays the hide sound and fades out (or hides at once).
  void Hide();
  /// Hide after that many seconds of game time, unless Show or Hide comes first.
  void Hide(float delay);
  /// Shows or hides only when the visibility differs.
  void SetVisible(bool visible);
  /// Switches at once, with no sound and no virtual step, only when the visibility differs.
  void SetVisibleInsant(bool visible);
  /// The panel's opacity group (looked up on its object the first time).
  engine::CanvasGroup* Group();

  /// How panel sounds reach the interface sound channel; the audio system installs itself here
  /// (the panel lives below it). Without one, panels are silent.
  using SoundPlayer = std::function<void(engine::AudioClip*, float)>;
  static void SetSoundPlayer(SoundPlayer player);

  Stage CurrentStage() const { return stage; }
  float Timer() const { return timer; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The transition driver, after the frame's ordinary work.
  void LateUpdate() override;

 protected:
  /// The show step: restarts the fade from transparent.
  void OnShowInvoked();
  virtual void OnHiding() {}
  virtual void OnHidden();
  virtual void OnShowing();
  virtual void OnShown();
  /// Applies opacity and scale from the clock.
  virtual void Refresh();

  /// The transition clock's share of the fade, 0..1.
  float Opacity() const;
  void PlayClip(engine::AudioClip* clip) const;

  float timer = 0;
  Stage stage = Stage::NONE;

 private:
  void PutOriginPose();
  void Interpolate(engine::RectTransform& from, float t);

  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RectTransform> self;
  engine::Vector2 originPos;
  engine::Vector2 originScale{1, 1};
  engine::Vector3 originRot;
  engine::Vector3 originSize;
  engine::Vector2 originAnchorMax{0.5f, 0.5f};
  engine::Vector2 originAnchorMin{0.5f, 0.5f};
};
