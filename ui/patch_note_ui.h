#pragma once
// The news window a returning player sees once after an update: at its creation it compares the
// installed version with the one stored in the saved game (by major and minor number), stores the
// installed one, and pages through its configured pages when due and the player has a car.
#include <string>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class GUIGroup;
class PatchNoteConfig;
class PatchNoteUIElement;

class PatchNoteUI : public engine::Behaviour {
 public:
  /// The page counter's text, and the saved-game key of the version last run.
  static constexpr const char* PAGE_FORMAT = "{0}/{1}";
  static constexpr const char* SAVE = "last_update_version";

  engine::Ref<GUIGroup> content;
  engine::Ref<engine::Text> versionText;
  engine::Ref<engine::Text> headerText;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::GameObject> imageElementsHolder;
  std::vector<engine::Ref<PatchNoteUIElement>> UIElements;
  engine::Ref<engine::GameObject> textElementsHolder;
  engine::Ref<engine::Text> textElement;
  engine::Ref<engine::GameObject> bigImagesHolder;
  engine::Ref<PatchNoteUIElement> bigImageUIElements;
  /// The pages in order.
  std::vector<PatchNoteConfig*> patchNoteConfigs;
  engine::Ref<engine::Text> pageText;
  /// Index of the shown page.
  int currentConfig = 0;

  /// Whether the window is due (a newer major or minor version, or one not readable) and the
  /// player has a car; stores the installed version and saves the game whatever the answer.
  bool CheckVersion();
  /// Shows the first page; without pages the window stays closed (logged).
  void Activate();
  /// Next or previous page.
  void ChangePage(bool forward);
  void RefreshUI();
  void SetHolders(bool image, bool big);

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Start() override;
};
