/*
 * Turns a world's box colliders into flat shapes and has the map service draw them for a given
 * picture. For scales the picture to a pixel size, moves the reference points onto those pixels
 * with PixelOf, gathers the Shapes and then looks for a plan already drawn in this world. The kept
 * plans own their textures, so the pointers handed out last as long as the world's store does.
 */
#include "city/city_plan.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/sprite.h"

namespace {

constexpr int kWaterLayer = 4;
// Compared with the world height of a box's top, not with its size; a top at exactly this height
// is still ground.
constexpr float kBuildingHeight = 1.0f;

// One drawing with the request values it is found by; the reference points are kept in plan
// pixels, not in picture coordinates.
struct Plan {
  int width = 0, height = 0;
  engine::MapReferencePoint bottomLeft, topRight;
  std::unique_ptr<engine::Texture2D> texture;
  engine::Sprite* sprite = nullptr;
};

struct Plans {
  std::vector<Plan> drawn;
  int counter = 0;
};

// Exact comparison is enough, because the same picture and points go through the same arithmetic
// and give the same floats.
bool Same(const engine::MapReferencePoint& a, const engine::MapReferencePoint& b) {
  return a.world == b.world && a.pixel == b.pixel;
}

}  // namespace

std::vector<engine::MapShape> CityPlan::Shapes(engine::World& world) {
  std::vector<engine::MapShape> out;
  for (engine::BoxCollider* box : world.FindObjectsOfType<engine::BoxCollider>(false)) {
    if (!box->Enabled()) continue;
    const engine::GameObject& go = box->gameObject();
    const bool water = box->isTrigger && go.Layer() == kWaterLayer;
    // Moving bodies and zones are not part of the plan.
    if ((box->isTrigger && !water) || box->GetComponentInParent<engine::Rigidbody>(true)) continue;
    const engine::Bounds b = box->bounds();
    engine::MapShape shape;
    // Seen from above, world z becomes the rectangle's y.
    shape.area = engine::Rect::MinMaxRect(b.min().x, b.min().z, b.max().x, b.max().z);
    const engine::PhysicMaterial* m = box->sharedMaterial;
    // The order decides: asphalt is tested before height, so a raised road with its top at 3 stays
    // a road.
    if (water)
      shape.kind = engine::MapShapeKind::Water;
    else if (m && m->Name().find("Asphalt") != std::string::npos)
      shape.kind = engine::MapShapeKind::Road;
    else if (b.max().y > kBuildingHeight)
      shape.kind = engine::MapShapeKind::Building;
    else
      shape.kind = engine::MapShapeKind::Ground;
    out.push_back(shape);
  }
  return out;
}

engine::Vector2 CityPlan::PixelOf(const engine::Rect& picture, const engine::Texture2D& plan, engine::Vector2 point) {
  // With a picture from x = -50, 100 wide, and a plan 256 wide, x = 0 gives 50 / 100 * 256 = 128.
  return {(point.x - picture.xMin()) / picture.width * static_cast<float>(plan.width()),
          (point.y - picture.yMin()) / picture.height * static_cast<float>(plan.height())};
}

CityPlan::Drawn CityPlan::For(engine::World& world, const engine::Rect& picture, engine::MapReferencePoint bottomLeft,
                              engine::MapReferencePoint topRight) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  // A picture of 200 by 100 gives a scale of 1.28 and a plan of 256 by 128. The check above keeps
  // zero sizes out of this division and those in PixelOf.
  const float scale = static_cast<float>(MAX_PIXELS) / std::max(picture.width, picture.height);
  engine::MapPlanRequest request;
  // A very thin picture can round to 0 pixels; 1000 by 1 gives a height of 0.256, which is raised
  // to 1.
  request.width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
  request.height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
  // Serves only to give PixelOf the plan's size before the real texture exists.
  engine::Texture2D sizeOnly(request.width, request.height);
  auto toPixels = [&](engine::MapReferencePoint p) {
    p.pixel = PixelOf(picture, sizeOnly, p.pixel);
    return p;
  };
  request.bottomLeft = toPixels(bottomLeft);
  request.topRight = toPixels(topRight);
  request.shapes = Shapes(world);

  Plans& plans = engine::WorldLocal<Plans>(world);
  for (const Plan& p : plans.drawn)
    if (p.width == request.width && p.height == request.height && Same(p.bottomLeft, request.bottomLeft) &&
        Same(p.topRight, request.topRight))
      return {p.texture.get(), p.sprite};
  auto texture = engine::MapService::Current().DrawPlan(request);
  // A failed drawing is not stored, so the next ask tries again.
  if (!texture) return {};
  Plan plan;
  plan.width = request.width;
  plan.height = request.height;
  plan.bottomLeft = request.bottomLeft;
  plan.topRight = request.topRight;
  const std::string name = "city_plan_" + std::to_string(++plans.counter);
  texture->SetName(name);
  plan.sprite = engine::Sprite::Create(name, engine::Rect(0, 0, static_cast<float>(request.width),
                                                          static_cast<float>(request.height)),
                                       {0.5f, 0.5f}, name);
  plan.texture = std::move(texture);
  // Growing the vector moves the plans but not the textures behind their unique_ptr, so texture
  // pointers returned earlier stay valid. The local plan is empty after the move, hence the read
  // from back().
  plans.drawn.push_back(std::move(plan));
  return {plans.drawn.back().texture.get(), plans.drawn.back().sprite};
}
