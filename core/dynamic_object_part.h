#pragma once
// A prop that rests on others (a fence part on its posts): it falls as soon as any of them crashes.
#include <vector>

#include "core/dynamic_object.h"

class DynamicObjectPart final : public DynamicObject {
 public:
  /// The props this part rests on.
  std::vector<engine::Ref<DynamicObject>> dependObjects;

  void Describe(engine::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDependCrashed();
  std::vector<std::pair<engine::Ref<DynamicObject>, int>> tokens_;
};
