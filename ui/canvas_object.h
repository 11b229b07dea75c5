#pragma once
// Switches its canvas and pointer raycaster together; the elements stay active, keeping their
// state while invisible and not clickable.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/widgets/canvas.h"

class CanvasObject : public engine::Behaviour {
 public:
  static void Handlers(engine::HandlerTable& h) {
    h("Enable", &CanvasObject::Enable);
    h("Disable", &CanvasObject::Disable);
  }

  void Enable() { Set(true); }
  void Disable() { Set(false); }
  void Awake() override { Init(); }

 private:
  void Init() {
    if (init) return;
    canvas = GetComponent<engine::Canvas>();
    raycaster = GetComponent<engine::GraphicRaycaster>();
    init = true;
  }
  void Set(bool on) {
    Init();
    if (canvas) canvas->SetEnabled(on);
    if (raycaster) raycaster->SetEnabled(on);
  }
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GraphicRaycaster> raycaster;
  bool init = false;
};
