#pragma once
// The weapon part of the on-foot screen: the fire button (a short press fires; holding it 0.4 s
// opens the weapon menu, and releasing the finger takes the weapon of the menu button it last
// crossed onto), the crosshair, the ammunition text and the menu's buttons.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Image;
class Sprite;
class Text;
struct PointerEventData;
}  // namespace engine
class GUIGroup;
class Weapon;
class WeaponButton;
class WeaponHolder;

class WeaponUI final : public engine::Behaviour {
 public:
  /// Seconds the fire button is held before the menu opens.
  static constexpr float WEAPONS_UI_SHOW_DELAY = 0.4f;

  engine::Ref<engine::Image> fireImage;
  engine::Sprite* defaultFireIcon = nullptr;
  engine::Ref<engine::Text> ammoText;
  engine::Color idleColor = engine::Color::white;
  engine::Color pressedColor = engine::Color::grey;
  /// The weapon menu.
  engine::Ref<GUIGroup> weapons;
  engine::Ref<engine::Image> crosshair;
  engine::Color crosshairColor = engine::Color::white;

  bool WeaponMenuShown() const { return weaponMenuShown_; }
  const std::string& SelectedId() const { return selectedId_; }
  const std::vector<engine::Ref<WeaponButton>>& Buttons() const { return buttons_; }

  /// Button 0 is no weapon; button i shows weapon i - 1 of the list, enabled while available.
  void RefreshWeaponButtons();
  /// The holder's Fire (bound to a control).
  void OnFirePressed();
  /// The fire button's pointer steps: down, up and click, in that order for a tap.
  void OnFireButtonDown();
  void OnFireButtonUp();
  void OnFireButtonClick();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnWeaponSelected(const std::string& id);
  void OnWeaponChanged(Weapon* weapon);
  void OpenMenu();
  WeaponHolder* Holder();

  std::vector<engine::Ref<WeaponButton>> buttons_;
  engine::Ref<WeaponHolder> weapon_;
  bool weaponMenuShown_ = false;
  /// The press that opened the menu chooses a weapon; it never fires.
  bool pressOpenedMenu_ = false;
  std::string selectedId_;
  std::vector<int> triggerTokens_;
};
