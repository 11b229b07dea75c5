#pragma once
// An object's animation controller as readable state: nothing is animated headless, but the
// parameters that game code sets (floats, ints, bools, triggers) are kept by name and read back,
// and a humanoid's bones are found through its avatar's map of human bone names to the names of
// the object's child transforms. Parameters the template declares keep their type and default;
// a name set for the first time is added with the setter's type. Disabling resets every parameter
// to its default unless keepAnimatorControllerStateOnDisable.
//
// A controller may also declare states with transitions between them. The animator enters its
// default state when enabled and, once a frame, follows the first transition of the current state
// whose conditions hold (the triggers it tests are consumed); every entered state raises
// onStateEnter, the hook that behaviours attached to a state listen to.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/human_body_bones.h"
#include "engine/object/behaviour.h"
#include "engine/runtime/event.h"

namespace engine {

class Transform;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// A parameter as a template declares it.
struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  void Describe(Fields& f);
};

/// One entry of a humanoid avatar: which child transform plays a human bone.
struct HumanBone {
  /// HumanBoneName of the bone ("Chest").
  std::string humanName;
  /// Name of the transform among the animator's object and its descendants.
  std::string boneName;

  void Describe(Fields& f);
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

/// One test of a transition: a bool or trigger set (If) or not (IfNot), a number compared with
/// the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;

  void Describe(Fields& f);
};

/// A way out of a state: taken when every condition holds and, with an exit time, once the
/// state has run that many seconds.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;

  void Describe(Fields& f);
};

struct AnimatorState {
  std::string name;
  std::vector<AnimatorStateTransition> transitions;

  void Describe(Fields& f);
};

class Animator final : public Behaviour {
 public:
  // Settings.
  std::vector<AnimatorControllerParameter> parameters;
  /// The controller's states; none for a controller of parameters only.
  std::vector<AnimatorState> states;
  /// The state entered when enabled; empty: the first state.
  std::string defaultState;
  /// The avatar; empty for a model that is not humanoid.
  std::vector<HumanBone> humanBones;
  /// Playback speed factor, kept for code that sets it.
  float speed = 1;
  bool keepAnimatorControllerStateOnDisable = false;

  /// Raised with the state's name each time a state is entered.
  Event<const std::string&> onStateEnter;

  void Describe(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Follows at most one transition of the current state.
  void Update() override;

  /// The current state's name; empty without states.
  const std::string& CurrentState() const { return current_; }
  /// Seconds (scaled by speed) since the current state was entered.
  float TimeInState() const { return timeInState_; }
  /// Enters the state at once (raising onStateEnter); logged and ignored for an unknown state.
  void Play(std::string_view state);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  /// Sets a trigger; it stays set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// 0 / false for a name that is not a parameter (or one of another type).
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  /// A bool's value, or whether a trigger is set.
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  int parameterCount() const { return static_cast<int>(state_.size()); }

  /// Every parameter back to its default.
  void Rebind();

  /// The avatar has bones.
  bool isHuman() const { return !humanBones.empty(); }
  /// The transform mapped to the bone, or null when the model is not humanoid, the bone is not
  /// mapped or no transform of that name is below the animator.
  Transform* GetBoneTransform(HumanBodyBones bone) const;

 private:
  struct Value {
    std::string name;
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  /// The parameter of that name, added with the type when missing; null (logged once per
  /// name) when it exists with another type.
  Value* Writable(std::string_view name, AnimatorControllerParameterType type);
  const Value* Find(std::string_view name) const;
  void Declare();
  const AnimatorState* FindState(std::string_view name) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Enter(const std::string& state);

  std::vector<Value> state_;
  std::string current_;
  float timeInState_ = 0;
  bool declared_ = false;
  std::vector<std::string> mismatchLogged_;
};

}  // namespace engine
