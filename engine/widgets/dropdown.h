#pragma once
// A choice among options with text and icon; the value is the chosen option's index.
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    Sprite* image = nullptr;
    void Describe(Fields& f) {
      f("text", text);
      f("image", image);
    }
  };

  std::vector<OptionData> options;
  /// Show the chosen option's text and icon.
  Ref<Text> captionText;
  Ref<Image> captionImage;
  SceneEvent<int> onValueChanged;

  void Describe(Fields& f) override;

  int Value() const { return value_; }
  /// Clamped to the options; notifies when it changes and refreshes the caption.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }

  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();
  void RefreshShownValue();

  /// The list of options opened by a tap.
  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  void OnPointerClick(PointerEventData& data) override;
  void Start() override { RefreshShownValue(); }

 private:
  void Set(int value, bool notify);
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
