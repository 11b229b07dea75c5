#pragma once
// The city plan, used twice in the play scene: as the full-screen map (STATIC: the picture
// stands, the player's marker moves; zoomed in steps or by pinching, dragged) and as the minimap
// (DYNAMIC: the picture moves under a centred player marker, zooming with the car's speed). Both
// place, scale and turn the marker objects of the MapProjectable components once a frame. Two
// reference points tie world positions to positions on the picture; the picture itself is the
// plan that the map service draws from the scene's static geometry.
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/runtime/routine.h"
#include "ui/map_designation.h"

namespace engine {
class GameObject;
class HandlerTable;
class RectTransform;
class Rigidbody;
class Texture2D;
class Transform;
struct PointerEventData;
}  // namespace engine
class MapProjectable;

class InteractiveMap : public engine::Behaviour {
 public:
  enum class MapType { STATIC = 0, DYNAMIC = 1 };
  /// km/h at which a dynamic map reaches its largest zoom.
  static constexpr float MAX_ZOOM_SPEED = 200;

  /// A world object and the object on the map picture that stands for it.
  struct GPSPoint {
    engine::Ref<engine::Transform> pos3dTransform;
    engine::Ref<engine::Transform> pos2dTransform;
    /// The world position of the first.
    engine::Vector3 pos3d() const;
    /// The second's position within the map picture (`picture` when given, else its parent).
    engine::Vector3 pos2d(const engine::RectTransform* picture) const;
    void Describe(engine::Fields& f);
  };

  /// The object tracked as the player.
  engine::Ref<engine::Transform> target;
  MapType type = MapType::STATIC;
  GPSPoint bottomLeft;
  GPSPoint topRight;
  /// Its second component (degrees) is added to the target's heading for the player's marker.
  engine::Vector3 rotationOffset;
  /// The visible window of the map.
  engine::Ref<engine::RectTransform> maskRect;
  /// The map picture, moved and scaled; without it the map does nothing each frame.
  engine::Ref<engine::RectTransform> minimapRect;
  /// The player's marker.
  engine::Ref<engine::RectTransform> positionRect;
  /// Icons whose size on screen stays the same at every zoom.
  std::vector<engine::Ref<engine::RectTransform>> legendIcons;
  float markerScaleFactor = 1;
  /// Parent of the marker objects.
  engine::Ref<engine::RectTransform> container;
  /// Default template of marker objects.
  engine::Ref<engine::GameObject> objectTemplate;
  bool dynamicZoomFactor = false;
  int maxZoomFactor = 10;
  int defaultZoomFactor = 0;
  float zoomSpeed = 1;
  float moveSpeed = 1;
  float maxOffset = 200;
  /// Seconds of real time of a zoom step.
  float zoomTime = 0.2f;
  /// Drag offset, in map units.
  engine::Vector2 offset;
  bool calculateOnFixedUpdate = false;

  InteractiveMap();

  /// The map of the current world's play-scene driver, when a driver installed its hook: the
  /// driver's list of maps (filled on its first read), or null when the scene has no driver.
  using DriverMapsFn = std::function<const std::vector<engine::Ref<InteractiveMap>>*()>;
  static void InstallDriverMaps(DriverMapsFn fn);
  static const std::vector<engine::Ref<InteractiveMap>>* DriverMaps();

  /// The current zoom factor; setting it sets the picture's and the legend's scales too.
  float ZoomFactor() const { return zoom_; }
  void SetZoomFactor(float value);
  float TargetZoom() const { return targetZoom_; }
  int ZoomPow() const { return zoomPow_; }
  float MaxZoom() const { return maxZoom_; }
  bool ShownPaused() const { return shownPaused_; }
  /// Whether the reference points could be used (they differ in x and z); without them nothing
  /// is projected.
  bool HasValidReferencePoints() const { return referencesValid_; }

  /// Opens the map as a paused screen: offline it stops time and sound until the map's object
  /// is disabled; online it keeps both running.
  void ShowPaused();
  /// The marker's object on this map, made from `objectTemplate` (or `templ`) on first ask.
  engine::GameObject* ProjectTransform(MapProjectable& marker);
  engine::GameObject* ProjectTransform(MapProjectable& marker, engine::GameObject* templ);
  /// Destroys the marker's object and forgets the marker; whether it was known.
  bool StopTransformProjection(MapProjectable& marker);
  /// The marker's object, or null.
  engine::GameObject* MarkerObject(const MapProjectable& marker) const;
  /// Markers with an object on this map.
  int MarkerCount() const { return static_cast<int>(mapProjectables_.size()); }
  /// Deactivate or activate every living object of a category (a category never used: nothing).
  void HideMapObjects(MapDesignation designation);
  void ShowMapObjects(MapDesignation designation);
  /// One zoom step in or out, animated over zoomTime in real time.
  void ZoomIn();
  void ZoomOut();
  /// Pinch zoom by a change of the fingers' distance.
  void OnZoom(float delta);
  /// Dragging: the pointer's movement since the last event.
  void OnDrag(engine::PointerEventData& data);
  /// The same bound in a scene through a drag trigger: the movement as (x, y, 0).
  void OnDragMovement(engine::Vector3 movement);
  void OnMove(engine::Vector2 movement);
  /// A world position on the map picture.
  engine::Vector3 CalculateScreenPosition(const engine::Vector3& position) const;
  /// The plan the map service drew for this map's picture, or null.
  engine::Texture2D* PlanTexture() const { return plan_; }
  /// Refreshes the picture, the player's marker and every marker now.
  void Refresh();

  void Describe(engine::Fields& f) override;
  static void Handlers(engine::HandlerTable& h);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  struct Marker {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::RectTransform> rect;
    MapProjectable* projectable = nullptr;
    engine::Ref<MapProjectable> alive;
  };
  void BuildCorners();
  void RefreshMarker(Marker& marker);
  void StartZoom();
  engine::Routine ZoomRoutine(float startZoom);
  void SetCategoryActive(MapDesignation designation, bool active);
  void DrawPlan();

  engine::Vector3 bottomRight3d_, bottomRight2d_;
  float xDistance3d_ = 0, yDistance3d_ = 0, xDistance2d_ = 0, yDistance2d_ = 0;
  bool referencesValid_ = false;
  float zoom_ = 1, defaultZoom_ = 1, maxZoom_ = 1, targetZoom_ = 1;
  int zoomPow_ = 0;
  engine::Vector3 mapScale_{1, 1, 1}, legendScale_{1, 1, 1};
  float legendZoom_ = 1;
  std::vector<float> cachedZoomValues_;
  std::map<MapDesignation, std::vector<engine::Ref<engine::GameObject>>> mapObjects_;
  std::vector<Marker> mapProjectables_;
  std::unordered_map<const MapProjectable*, std::size_t> markerIndex_;
  std::unordered_set<const MapProjectable*> staticMarkers_;
  float mapSize_ = 0;
  engine::Vector3 mapLocalCenter_;
  engine::Ref<engine::Rigidbody> targetRig_;
  bool moveToPlayerPosition_ = false;
  bool shownPaused_ = false;
  bool pausedTime_ = false;
  engine::RoutineHandle zoomRoutine_;
  engine::Texture2D* plan_ = nullptr;
};
