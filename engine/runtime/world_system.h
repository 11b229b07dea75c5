#pragma once
// An engine service that lives in a world (physics, navigation, audio, input) and takes part
// in the frame loop at fixed points. Created on first use through World::GetSystem<T>().
namespace engine {

class GameObject;
class World;
struct SceneData;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Whether the frame calls this system's hooks; systems that only hold state (per-world values,
  /// event tables, random streams) say no, so they cost nothing per frame.
  virtual bool TakesHooks() const { return true; }
  /// Order among systems at each hook; lower runs first.
  virtual int Order() const { return 0; }
  /// Start of every frame, before anything else (input latching).
  virtual void BeginFrame() {}
  /// Every fixed step, after the behaviours' FixedUpdate (physics steps and reports contacts here).
  virtual void FixedStep(float /*step*/) {}
  /// Every frame before the behaviours' Update.
  virtual void PreUpdate(float /*deltaTime*/) {}
  /// Every frame after LateUpdate (audio playback, visibility).
  virtual void LateFrame(float /*deltaTime*/) {}
  /// A scene finished loading and its objects are awake.
  virtual void SceneLoaded(SceneData& /*scene*/) {}
};

}  // namespace engine
