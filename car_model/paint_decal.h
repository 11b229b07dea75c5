#pragma once
// The decal brush of a car: turns a decal record, or a live touch of the paint editor, into
// decal commands on the car's paintable texture, keeps the last preview touch, and adds the
// mirrored copy when asked. Text decals are rendered by the scene's "DynamicDecal" camera into
// its render texture, which then masks the stroke.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car_model/paint_clone.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object/ref.h"
#include "engine/render/camera.h"
#include "engine/render/decal_command.h"
#include "engine/render/paint_blend_mode.h"
#include "engine/render/paint_hit_receiver.h"
#include "engine/widgets/text.h"

namespace engine {
class GameObject;
class PaintableModel;
class PaintableTexture;
class Texture;
class Transform;
}  // namespace engine

class DecalData;
class TuningConfig;

class PaintDecal final : public engine::PaintHitReceiver {
 public:
  /// One touch of the brush.
  struct HitData {
    bool preview = false;
    int priority = 0;
    float pressure = 0;
    int seed = 0;
    engine::Vector3 position;
    engine::Quaternion rotation{0, 0, 0, 1};

    HitData() = default;
    HitData(bool preview, int priority, float pressure, int seed, const engine::Vector3& position,
            const engine::Quaternion& rotation) {
      Fill(preview, priority, pressure, seed, position, rotation);
    }
    void Fill(bool preview, int priority, float pressure, int seed, const engine::Vector3& position,
              const engine::Quaternion& rotation);
  };

  // Brush settings of every stroke.
  static constexpr float Opacity = 1;
  static constexpr float Hardness = 3;
  static inline const engine::PaintBlendMode BlendMode = engine::PaintBlendMode::AlphaBlend();
  static constexpr int ShapeChannel = 0;
  static constexpr float Wrapping = 0;
  static constexpr float NormalFront = 1;
  static constexpr float NormalBack = 0;
  static constexpr float NormalFade = 0.01f;
  static constexpr engine::Texture* TileTexture = nullptr;
  static constexpr float TileTransition = 4;
  static constexpr float TileOpacity = 1;
  static constexpr float RADIUS_FOR_DECALS = 0.2f;
  static constexpr float RADIUS_FOR_TEXT = 2;
  /// The tag of the scene object whose first child renders text decals.
  static constexpr const char* DYNAMIC_DECAL_TAG = "DynamicDecal";

  /// The filter a text passes before it is painted (the online module installs the bad-words
  /// filter); unfiltered until then.
  static void SetTextFilter(std::function<std::string(std::string_view)> filter);

  PaintDecal(engine::Transform* transform, const TuningConfig* config);

  /// Finds the text-render object, its camera and its label again.
  void UpdateTextDecal();
  /// Draws records in the given order into the texture on the model, one batch (each text
  /// decal executes at once: they share one render texture). A record that cannot be drawn is
  /// skipped with a log line.
  void DrawAll(const std::vector<const DecalData*>& decals, engine::PaintableTexture* texture,
               engine::PaintableModel* model);
  /// Sets the brush from a record and queues it; false (logged, nothing queued) when its
  /// picture or the text-render object is missing.
  bool DrawDecal(const DecalData& decalData, bool preview);
  /// Queues the commands of one touch (and its mirror copy).
  void HandleHitPoint(bool preview, int priority, float pressure, int seed, const engine::Vector3& position,
                      const engine::Quaternion& rotation) override;
  void Execute();
  /// Re-issues the cached touch with the brush as it is now, then executes.
  void Redraw();
  /// Commits the cached touch: hands it to hit (when given) as a final touch, then paints it
  /// for good. Nothing without a cached touch.
  void Draw(engine::PaintHitReceiver* hit);
  void ClearCache() { cache.reset(); }

  const std::optional<HitData>& Cache() const { return cache; }
  engine::GameObject* DynamicDecal() const { return dynamicDecal.Get(); }
  engine::Camera* TextCamera() const { return camera.Get(); }
  engine::Text* TextLabel() const { return text.Get(); }

  float Radius = 0.1f;
  engine::Vector3 Scale{1, 1, 1};
  float Angle = 0;
  engine::Color Color = engine::Color::white;
  engine::Texture* Texture = nullptr;
  engine::Texture* Shape = nullptr;
  engine::PaintableModel* TargetModel = nullptr;
  engine::PaintableTexture* TargetTexture = nullptr;
  bool IsMirror = false;

 private:
  void Submit(const engine::DecalCommand& command);

  std::optional<HitData> cache;
  engine::Ref<engine::GameObject> dynamicDecal;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Text> text;
  PaintClone clone;
  const TuningConfig* config;
  /// The one decal command every touch is set on; submitting copies it.
  engine::DecalCommand command_;
};
