/*
 * Paints the plan's rectangles into a colour buffer on the CPU and holds the process-wide pointer
 * that selects the map service. DrawPlan validates the request, derives a linear mapping from
 * world to pixels out of the two reference points, fills the shapes kind by kind and copies the
 * buffer to a texture.
 */
#include "engine/platform/map_service.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"

namespace engine {

namespace {
MapService* installed = nullptr;
}  // namespace

MapService& MapService::Current() { return installed ? *installed : LocalMapService::Instance(); }

void MapService::Install(MapService* service) { installed = service; }

LocalMapService& LocalMapService::Instance() {
  static LocalMapService service;
  return service;
}

namespace {
// Whole 8-bit steps, so that the colours read back from the texture unchanged.
Color Bytes(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }
}  // namespace

Color LocalMapService::ColorOf(MapShapeKind kind) {
  switch (kind) {
    case MapShapeKind::Ground: return Bytes(140, 178, 115);
    case MapShapeKind::Water: return Bytes(90, 140, 217);
    case MapShapeKind::Road: return Bytes(77, 77, 82);
    case MapShapeKind::Building: return Bytes(204, 194, 178);
  }
  // Reached only by a value that is none of the enumerators.
  return Background();
}

Color LocalMapService::Background() { return Bytes(31, 36, 41); }

std::unique_ptr<Texture2D> LocalMapService::DrawPlan(const MapPlanRequest& request) {
  // The upper limit also bounds the buffer, to 4096 * 4096 = 16777216 colours.
  if (request.width <= 0 || request.height <= 0 || request.width > 4096 || request.height > 4096) {
    Debug::LogError("Map plan: bad size {0} x {1}", request.width, request.height);
    return nullptr;
  }
  const Vector2 w0 = request.bottomLeft.world, w1 = request.topRight.world;
  const Vector2 p0 = request.bottomLeft.pixel, p1 = request.topRight.pixel;
  // Equal world coordinates would divide by zero in the scale; equal pixel coordinates would give
  // a scale of 0 and flatten every shape.
  if (w0.x == w1.x || w0.y == w1.y || p0.x == p1.x || p0.y == p1.y) {
    Debug::LogError("Map plan: the reference points share a coordinate");
    return nullptr;
  }
  ++drawCount_;
  // Pixels per world unit: 100 m over 50 pixels gives 0.5. The scale is negative when the two
  // points run in opposite directions, which is why the edges are swapped below.
  const float sx = (p1.x - p0.x) / (w1.x - w0.x), sy = (p1.y - p0.y) / (w1.y - w0.y);
  const int w = request.width, h = request.height;
  std::vector<Color> pixels(static_cast<std::size_t>(w) * h, Background());
  std::vector<const MapShape*> order;
  for (const MapShape& s : request.shapes) order.push_back(&s);
  // Sorts pointers, leaving the request untouched. Stability keeps the request's order within a
  // kind, so of two overlapping roads the later one is on top.
  std::stable_sort(order.begin(), order.end(),
                   [](const MapShape* a, const MapShape* b) { return a->kind < b->kind; });
  for (const MapShape* s : order) {
    // The pixels whose centres lie inside the shape.
    float ax = p0.x + (s->area.xMin() - w0.x) * sx, bx = p0.x + (s->area.xMax() - w0.x) * sx;
    float ay = p0.y + (s->area.yMin() - w0.y) * sy, by = p0.y + (s->area.yMax() - w0.y) * sy;
    if (ax > bx) std::swap(ax, bx);
    if (ay > by) std::swap(ay, by);
    // Pixel x has its centre at x + 0.5. Edges 45 and 55 give ceil(44.5) = 45 to floor(54.5) = 54,
    // ten pixels. Clamping cuts off what sticks out; a shape wholly outside ends with first > last
    // and paints nothing.
    const int x0 = std::max(0, static_cast<int>(std::ceil(ax - 0.5f)));
    const int x1 = std::min(w - 1, static_cast<int>(std::floor(bx - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(ay - 0.5f)));
    const int y1 = std::min(h - 1, static_cast<int>(std::floor(by - 0.5f)));
    const Color c = ColorOf(s->kind);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) pixels[static_cast<std::size_t>(y) * w + x] = c;
  }
  auto texture = std::make_unique<Texture2D>(w, h, TextureFormat::RGBA32);
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

}  // namespace engine
