#pragma once
// The fuel-pickup hint: its text and picture follow the current car's engine type (canisters for
// petrol cars, batteries for electric ones) before it shows as any one-time hint.
#include <functional>
#include <string>

#include "engine/object/ref.h"
#include "ui/simple_tutorial_ui.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class FuelSimpleTutorial : public SimpleTutorialUI {
 public:
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Image> image;

  /// The hint's text id and picture for the current car's engine type (the petrol record without a
  /// current car). The engine records sit above ui/: the driving module installs the source at
  /// registration; without it the hint keeps its own text and picture.
  struct Record {
    std::string pickUpTutorialID;
    engine::Sprite* pickUpTutorialImage = nullptr;
  };
  using RecordSource = std::function<Record()>;
  static void SetRecordSource(RecordSource source);

  /// Fills the text and picture from the current record, then shows as a one-time hint.
  void Show() override;
  void Describe(engine::Fields& f) override;
};
