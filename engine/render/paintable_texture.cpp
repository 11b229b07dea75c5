/*
 * Paints strokes on the CPU into a float canvas that sits in a material slot. Commands wait in a
 * queue until LateUpdate or a direct ExecuteCommands; permanent strokes go into the canvas, then
 * previews go onto a fresh copy, and the slot is pointed at the one to show. Paint walks the
 * model's triangles in texture space and maps each covered texel back into the stroke's box. The
 * canvas lives from Activate to Deactivate, and strokes executed without one are discarded.
 */
#include "engine/render/paintable_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/paintable_model.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
// Four floats per texel make a canvas of this side 256 MiB.
constexpr int kMaxSide = 4096;

// Bilinear sample of a readable image at (u, v); clamped at the edges unless it repeats.
struct Image {
  // Points at the texture's own pixels, not a copy; null means there is no usable image.
  const std::vector<Color>* px = nullptr;
  int w = 0, h = 0;
  explicit operator bool() const { return px != nullptr; }
};

Color Sample(const Image& image, float u, float v, bool repeat) {
  const std::vector<Color>& px = *image.px;
  const int w = image.w, h = image.h;
  // Texel centres lie at half steps: in an image 4 wide, u = 0.5 gives fx = 1.5, so texels 1 and 2
  // mix equally.
  float fx = u * w - 0.5f, fy = v * h - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  auto at = [&](int x, int y) -> const Color& {
    if (repeat) {
      // The remainder keeps the sign of x, so w is added: x = -1 with w = 4 gives 3.
      x = ((x % w) + w) % w;
      y = ((y % h) + h) % h;
    } else {
      x = std::clamp(x, 0, w - 1);
      y = std::clamp(y, 0, h - 1);
    }
    return px[static_cast<std::size_t>(y) * w + x];
  };
  const Color& a = at(x0, y0);
  const Color& b = at(x0 + 1, y0);
  const Color& c = at(x0, y0 + 1);
  const Color& d = at(x0 + 1, y0 + 1);
  auto mix = [&](float p, float q, float r, float s) {
    const float bottom = p + (q - p) * tx, top = r + (s - r) * tx;
    return bottom + (top - bottom) * ty;
  };
  return Color(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a));
}

float Channel(const Color& c, int channel) {
  switch (channel) {
    case 1: return c.g;
    case 2: return c.b;
    case 3: return c.a;
    default: return c.r;
  }
}

Image Readable(const Texture* t) {
  if (!t || t->width() < 1 || t->height() < 1) return {};
  const std::vector<Color>* px = t->ReadablePixels();
  // Sample indexes by width and height, so an array of another size could be read past its end.
  if (!px || px->size() != static_cast<std::size_t>(t->width()) * t->height()) return {};
  return Image{px, t->width(), t->height()};
}

// Weight of a surface by how it faces the stroke: front faces get normalFront, back faces
// normalBack, blended across a band of normalFade around edge-on.
float NormalWeight(const DecalCommand& c, float facing) {
  const float fade = std::max(c.normalFade, 1e-6f);
  // With a fade of 0.01, a facing of 0 gives t = 0.5, and 0.01 or more gives 1, the full front
  // weight.
  const float t = std::clamp((facing + fade) / (2 * fade), 0.0f, 1.0f);
  return c.normalBack + (c.normalFront - c.normalBack) * t;
}
}  // namespace

void PaintableTexture::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("slotName", slotName);
  f("materialIndex", materialIndex);
  f("width", width);
  f("height", height);
}

void PaintableTexture::OnDestroy() { Deactivate(); }

Material* PaintableTexture::SlotMaterial() {
  auto* renderer = GetComponent<Renderer>();
  if (!renderer) return nullptr;
  // The renderer's own copies: painting never touches a material shared with other objects.
  std::vector<Material*> own = renderer->materials();
  if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size())) return nullptr;
  return own[static_cast<std::size_t>(materialIndex)];
}

void PaintableTexture::Activate() {
  // A second run would free the painted canvas and lose track of the slot's earlier texture.
  if (canvas_) return;
  const int w = std::clamp(width, 1, kMaxSide), h = std::clamp(height, 1, kMaxSide);
  if (w != width || h != height) Debug::LogError("PaintableTexture {0}: bad size {1}x{2}", Name(), width, height);
  canvas_ = std::make_unique<Texture2D>(w, h, TextureFormat::RGBAFloat);
  canvas_->SetName(Name() + " (Paint)");
  previewShown_ = false;
  // Remembered so that Deactivate restores this same material even if materialIndex changes
  // meanwhile. Without a material the canvas is still made and painted, but no slot shows it.
  material_ = SlotMaterial();
  if (Material* m = material_.Get()) {
    previous_ = m->GetTexture(slotName);
    m->SetTexture(slotName, canvas_.get());
  }
}

void PaintableTexture::Deactivate() {
  if (!canvas_) return;
  // Has to come before the canvas is freed, while previous_ is still set.
  if (Material* m = material_.Get()) m->SetTexture(slotName, previous_.Get());
  material_.Reset();
  previous_.Reset();
  queue_.clear();
  preview_.reset();
  previewShown_ = false;
  canvas_.reset();
}

void PaintableTexture::Clear(const Texture* image, const Color& tint) {
  if (!canvas_) return;
  // Only the shown preview goes; commands still queued are painted over the cleared canvas later.
  HidePreview();
  std::vector<Color>& px = canvas_->EditPixels();
  const int w = canvas_->width(), h = canvas_->height();
  const Image src = Readable(image);
  if (!src) {
    std::fill(px.begin(), px.end(), Color::clear);
    return;
  }
  if (image->width() == w && image->height() == h) {
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = (*src.px)[i] * tint;
    return;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<std::size_t>(y) * w + x] =
          Sample(src, (x + 0.5f) / w, (y + 0.5f) / h, false) * tint;
}

void PaintableTexture::LateUpdate() {
  // Executing an empty queue would hide the current preview, so a preview stays up through idle
  // frames.
  if (!queue_.empty()) ExecuteCommands();
}

void PaintableTexture::AddCommand(const DecalCommand& command) { queue_.push_back(command); }

void PaintableTexture::ExecuteCommands() {
  if (!canvas_) {
    queue_.clear();
    return;
  }
  std::vector<DecalCommand> batch;
  batch.swap(queue_);
  bool anyPreview = false;
  for (const DecalCommand& c : batch) {
    if (c.preview) {
      anyPreview = true;
      continue;
    }
    // Permanent strokes all land before the preview copy is made, so previews lie over them even
    // when queued first.
    Paint(canvas_->EditPixels(), c);
  }
  previewShown_ = anyPreview;
  if (anyPreview) {
    if (!preview_ || preview_->width() != canvas_->width() || preview_->height() != canvas_->height())
      preview_ = std::make_unique<Texture2D>(canvas_->width(), canvas_->height(), TextureFormat::RGBAFloat);
    // Copying the whole canvas each time wipes the strokes of the preview before.
    preview_->EditPixels() = canvas_->GetPixels();
    for (const DecalCommand& c : batch)
      if (c.preview) Paint(preview_->EditPixels(), c);
  }
  // Also needed without previews: it swaps the canvas back in after an earlier one.
  if (Material* m = material_.Get()) m->SetTexture(slotName, Shown());
}

void PaintableTexture::HidePreview() {
  // The preview texture stays allocated for reuse by the next preview.
  previewShown_ = false;
  if (Material* m = material_.Get()) m->SetTexture(slotName, canvas_.get());
}

void PaintableTexture::TakeCurrentFromSlot() {
  Material* m = material_.Get();
  if (!canvas_ || !m) return;
  Texture* inSlot = m->GetTexture(slotName);
  if (!inSlot || inSlot == canvas_.get()) return;
  if (inSlot == preview_.get()) {
    // Sizes agree, because ExecuteCommands makes the preview as large as the canvas.
    canvas_->EditPixels() = preview_->GetPixels();
  } else if (auto* image = dynamic_cast<Texture2D*>(inSlot)) {
    Clear(image, Color::white);
  }
  previewShown_ = false;
  m->SetTexture(slotName, canvas_.get());
}

void PaintableTexture::Paint(std::vector<Color>& px, const DecalCommand& c) {
  PaintableModel* model = c.model;
  const Mesh* mesh = model ? model->PaintMesh() : nullptr;
  // Positions and uvs are read with the same vertex index, so their counts must match.
  if (!mesh || mesh->Uv().size() != mesh->Vertices().size()) return;
  const bool hasNormals = mesh->Normals().size() == mesh->Vertices().size();
  const PaintableModel::WorldGeometry world = model->ToWorld();
  // Takes world points into the box's own space, where the stroke spans -1 to 1 on each axis.
  const Matrix4x4 toBox = c.Matrix().inverse();
  if (toBox == Matrix4x4::zero) return;  // a flat box paints nothing
  // The box's world bounds, to skip triangles far from it.
  Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 gives (1, -1, 1).
    const Vector3 corner = c.Matrix().MultiplyPoint3x4(Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    lo = Vector3::Min(lo, corner);
    hi = Vector3::Max(hi, corner);
  }
  const Image image = Readable(c.texture);
  const Image shape = Readable(c.shape);
  const bool repeat = c.wrapping > 0;
  // The canvas size also holds when px belongs to the preview.
  const int W = canvas_->width(), H = canvas_->height();
  const std::vector<Vector2>& uv = mesh->Uv();
  const std::vector<int> triangles = mesh->GetTriangles(std::clamp(c.submesh, 0, mesh->subMeshCount() - 1));
  const Vector4& weights = c.blendMode.channels;
  const int vertexCount = mesh->vertexCount();
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
    const Vector3 &p0 = world.positions[i0], &p1 = world.positions[i1], &p2 = world.positions[i2];
    const Vector3 tmin = Vector3::Min(p0, Vector3::Min(p1, p2)), tmax = Vector3::Max(p0, Vector3::Max(p1, p2));
    if (tmax.x < lo.x || tmax.y < lo.y || tmax.z < lo.z || tmin.x > hi.x || tmin.y > hi.y || tmin.z > hi.z) continue;
    // One normal serves the whole triangle; without vertex normals, the winding order decides
    // which side is the front.
    const Vector3 n = hasNormals ? (world.normals[i0] + world.normals[i1] + world.normals[i2]).normalized()
                                 : Vector3::Cross(p1 - p0, p2 - p0).normalized();
    // The direction is negated because a surface facing the stroke points against it: direction
    // (0, 0, 1) and normal (0, 0, -1) give 1.
    const float weight = NormalWeight(c, Vector3::Dot(n, -c.Direction()));
    if (weight <= 0) continue;
    // The triangle in texel space.
    const float ax = uv[i0].x * W, ay = uv[i0].y * H, bx = uv[i1].x * W, by = uv[i1].y * H, cx = uv[i2].x * W,
                cy = uv[i2].y * H;
    // Twice the signed area. It is negative for mirrored uvs, but dividing by it still gives
    // positive weights inside.
    const float area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (std::fabs(area) < 1e-12f) continue;
    // The texel range is cut to the canvas, so uvs outside 0 to 1 do not wrap around.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx})))),
              x1 = std::min(W - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx})))),
              y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy})))),
              y1 = std::min(H - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
    constexpr float kEdge = -1e-4f;  // texels on a shared edge belong to both triangles
    // The box is affine, so a texel's box point is the barycentric mix of the corners' points.
    const Vector3 b0 = toBox.MultiplyPoint3x4(p0), b1 = toBox.MultiplyPoint3x4(p1), b2 = toBox.MultiplyPoint3x4(p2);
    // Three corners beyond the same side cannot reach the box. For a rotated box this rejects more
    // than its world bounds do.
    if ((b0.x > 1 && b1.x > 1 && b2.x > 1) || (b0.x < -1 && b1.x < -1 && b2.x < -1) ||
        (b0.y > 1 && b1.y > 1 && b2.y > 1) || (b0.y < -1 && b1.y < -1 && b2.y < -1) ||
        (b0.z > 1 && b1.z > 1 && b2.z > 1) || (b0.z < -1 && b1.z < -1 && b2.z < -1))
      continue;
    const float inv = 1 / area;
    // w1 and w2 step linearly along a row.
    const float w1dx = (cy - ay) * inv, w2dx = -(by - ay) * inv;
    for (int y = y0; y <= y1; ++y) {
      const float py = y + 0.5f;
      const float startX = x0 + 0.5f;
      // For corners (0, 0), (4, 0), (0, 4) the area is 16; the texel centre (0.5, 0.5) gets w1 =
      // w2 = 0.125 and w0 = 0.75, and w1 grows by 0.25 per texel.
      float w1 = ((startX - ax) * (cy - ay) - (cx - ax) * (py - ay)) * inv;
      float w2 = ((bx - ax) * (py - ay) - (startX - ax) * (by - ay)) * inv;
      for (int x = x0; x <= x1; ++x, w1 += w1dx, w2 += w2dx) {
        const float w0 = 1 - w1 - w2;
        if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
        const Vector3 b = b0 * w0 + b1 * w1 + b2 * w2;
        if (std::fabs(b.x) > 1 || std::fabs(b.y) > 1 || std::fabs(b.z) > 1) continue;
        // Box x and y become the image coordinates; z only limits the depth.
        const float u = (b.x + 1) * 0.5f, v = (b.y + 1) * 0.5f;
        Color src = c.color;
        if (image) src = src * Sample(image, u, v, repeat);
        if (shape) {
          const float s = Channel(Sample(shape, u, v, false), c.shapeChannel);
          // Hardness steepens the edge around 0.5: at hardness 4, a sample of 0.2 gives 0, 0.5
          // gives 0.5 and 0.9 gives 1.
          src.a *= std::clamp((s - 0.5f) * c.hardness + 0.5f, 0.0f, 1.0f);
        }
        const float a = std::clamp(src.a * c.opacity * weight, 0.0f, 1.0f);
        if (a <= 0) continue;
        Color& d = px[static_cast<std::size_t>(y) * W + x];
        d.r += (src.r - d.r) * a * weights.x;
        d.g += (src.g - d.g) * a * weights.y;
        d.b += (src.b - d.b) * a * weights.z;
        // Alpha moves toward 1 rather than the stroke's alpha, which acts only as strength: from
        // 0.5 with a = 0.5 and weight 1 it becomes 0.75.
        d.a += (1 - d.a) * a * weights.w;
      }
    }
  }
}

}  // namespace engine
