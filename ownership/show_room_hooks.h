#pragma once
// What a show-room asks of the mission framework, which sits above ownership/: the hostess is a
// mission figure, and first completions of missions make cars purchasable. The missions'
// registration installs these; with none installed there is no hostess and no completion is heard.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class Citizen;

class ShowRoomHooks {
 public:
  /// The mission figure on a spawned hostess object, or null when it has none.
  using FigureFn = std::function<Citizen*(engine::GameObject&)>;
  /// Sets the figure's animation stage.
  using StageFn = std::function<void(Citizen&, int)>;
  /// Binds a listener of first completions (given the mission id) in the current world; a token.
  using SubscribeFn = std::function<int(std::function<void(const std::string&)>)>;
  using UnsubscribeFn = std::function<void(int)>;

  struct Hooks {
    FigureFn figure = {};
    StageFn setStage = {};
    SubscribeFn subscribeMissionComplete = {};
    UnsubscribeFn unsubscribeMissionComplete = {};
  };

  static void Install(Hooks hooks) { Slot() = std::move(hooks); }
  static void Uninstall() { Slot() = {}; }

  static Citizen* Figure(engine::GameObject& object) { return Slot().figure ? Slot().figure(object) : nullptr; }
  static void SetStage(Citizen& figure, int stage) {
    if (Slot().setStage) Slot().setStage(figure, stage);
  }
  /// 0 (nothing bound) without the mission framework.
  static int SubscribeMissionComplete(std::function<void(const std::string&)> listener) {
    return Slot().subscribeMissionComplete ? Slot().subscribeMissionComplete(std::move(listener)) : 0;
  }
  static void UnsubscribeMissionComplete(int token) {
    if (token != 0 && Slot().unsubscribeMissionComplete) Slot().unsubscribeMissionComplete(token);
  }

 private:
  static Hooks& Slot() {
    static Hooks hooks;
    return hooks;
  }
};
