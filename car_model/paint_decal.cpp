/*
 * Turns decal records and live touches into decal commands on the target texture. DrawAll sets the
 * target, DrawDecal loads the brush fields from a record, and HandleHitPoint builds one command
 * from those fields and submits it, plus a mirrored copy when asked. Submitting only queues; the
 * queue runs in Execute. The brush fields keep their values between calls, so Redraw paints the
 * cached touch with whatever was set last. A touch made before a target is set queues nothing.
 */
#include "car_model/paint_decal.h"

#include "car_model/image_decal_data.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_config.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/paintable_model.h"
#include "engine/render/paintable_texture.h"

namespace {
// One filter shared by all brushes, built on first use, so it can be installed before any brush
// exists.
std::function<std::string(std::string_view)>& TextFilter() {
  static std::function<std::string(std::string_view)> filter;
  return filter;
}
}  // namespace

void PaintDecal::HitData::Fill(bool isPreview, int hitPriority, float hitPressure, int hitSeed,
                               const engine::Vector3& hitPosition, const engine::Quaternion& hitRotation) {
  preview = isPreview;
  priority = hitPriority;
  pressure = hitPressure;
  seed = hitSeed;
  position = hitPosition;
  rotation = hitRotation;
}

void PaintDecal::SetTextFilter(std::function<std::string(std::string_view)> filter) {
  TextFilter() = std::move(filter);
}

PaintDecal::PaintDecal(engine::Transform* transform, const TuningConfig* config) : clone(transform), config(config) {
  UpdateTextDecal();
}

void PaintDecal::UpdateTextDecal() {
  // Cleared first, so that a failed search leaves all three empty instead of keeping the objects
  // of an earlier search.
  dynamicDecal.Reset();
  camera.Reset();
  text.Reset();
  engine::GameObject* holder = engine::GameObject::FindWithTag(DYNAMIC_DECAL_TAG);
  if (!holder || holder->transform().ChildCount() == 0) return;
  engine::GameObject& child = holder->transform().GetChild(0)->gameObject();
  dynamicDecal = &child;
  camera = child.GetComponentInChildren<engine::Camera>(true);
  text = child.GetComponentInChildren<engine::Text>(true);
}

void PaintDecal::DrawAll(const std::vector<const DecalData*>& decals, engine::PaintableTexture* texture,
                         engine::PaintableModel* model) {
  TargetTexture = texture;
  TargetModel = model;
  for (const DecalData* decal : decals) {
    if (!decal) continue;
    if (!DrawDecal(*decal, false)) continue;
    // The next text overwrites the shared render texture, so this one must be painted before it.
    // The call also runs the pictures queued earlier, which keeps the drawing order.
    if (dynamic_cast<const TextDecalData*>(decal)) Execute();
  }
  Execute();
}

bool PaintDecal::DrawDecal(const DecalData& decalData, bool preview) {
  Color = decalData.color;
  Angle = decalData.angle;
  Scale = decalData.scale;
  IsMirror = decalData.mirror;
  if (auto* image = dynamic_cast<const ImageDecalData*>(&decalData)) {
    static const std::vector<PaintSettings::BrushCategory> none;
    const auto& categories = config ? config->paintConfig.GetCategories() : none;
    const int c = image->categoryID, b = image->decalID;
    // Checking the indexes here keeps a bad record to a single log line, because GetTexture would
    // log its own. It also means config is not null whenever known is true, since without a config
    // the list is empty.
    const bool known = c >= 0 && c < static_cast<int>(categories.size()) && b >= 0 &&
                       b < static_cast<int>(categories[static_cast<std::size_t>(c)].brushes.size());
    engine::Texture* picture = known ? config->paintConfig.GetTexture(c, b) : nullptr;
    if (!picture) {
      engine::Debug::LogError("Decal {0} has no picture {1} in category {2}; it is skipped", decalData.priority,
                              image->decalID, image->categoryID);
      return false;
    }
    Texture = picture;
    Shape = nullptr;
    Radius = RADIUS_FOR_DECALS;
  } else if (auto* label = dynamic_cast<const TextDecalData*>(&decalData)) {
    if (!dynamicDecal || !camera || !text || !camera->targetTexture) {
      engine::Debug::LogError("Text decal {0} cannot be drawn: the scene has no {1} object with a camera, its "
                              "render texture and a text label; it is skipped",
                              decalData.priority, DYNAMIC_DECAL_TAG);
      return false;
    }
    // The filter works on the label only; the record keeps the text as entered.
    text->text = TextFilter() ? TextFilter()(label->text) : label->text;
    // Only the two low bits count, so a damaged value still gives 0 to 3: 7 becomes 3 and 4
    // becomes 0.
    text->fontStyle = static_cast<engine::FontStyle>(label->fontStyle & 3);
    // The text object is active only while its camera renders.
    dynamicDecal->SetActive(true);
    camera->Render();
    Texture = nullptr;
    Shape = camera->targetTexture;
    dynamicDecal->SetActive(false);
    Radius = RADIUS_FOR_TEXT;
  } else {
    engine::Debug::LogError("Decal {0} is neither a picture nor a text; it is skipped", decalData.priority);
    return false;
  }
  if (!TargetTexture) return false;
  // Records are stored in the space of the paintable texture's transform, so a decal stays on its
  // spot when the car moves or turns.
  const engine::Transform& space = TargetTexture->transform();
  const engine::Vector3 position = space.TransformPoint(decalData.pos);
  const engine::Quaternion rotation = space.Rotation() * decalData.rot;
  HandleHitPoint(preview, decalData.priority, 1, 0, position, rotation);
  return true;
}

void PaintDecal::HandleHitPoint(bool preview, int priority, float pressure, int seed, const engine::Vector3& position,
                                const engine::Quaternion& rotation) {
  // A preview is remembered for Redraw and Draw; a final touch ends it.
  if (preview) {
    if (cache)
      cache->Fill(true, priority, pressure, seed, position, rotation);
    else
      cache.emplace(true, priority, pressure, seed, position, rotation);
  } else {
    cache.reset();
  }
  command_.SetState(preview, priority);
  command_.SetLocation(position);
  // Scale multiplies the radius: a picture at scale 1 gives 0.2, a text at scale 0.25 gives 0.5.
  // The aspect comes from Shape when there is one, since for text Texture is null.
  const engine::Vector3 size =
      engine::DecalCommand::ScaleAspect(Scale * Radius, Shape ? Shape : Texture);
  command_.SetShape(rotation, size, Angle);
  command_.SetMaterial(BlendMode, Texture, Shape, ShapeChannel, Hardness, Wrapping, NormalBack, NormalFront,
                       NormalFade, Color, Opacity, TileTexture, engine::Matrix4x4::identity, TileOpacity,
                       TileTransition);
  command_.ClearMask();
  Submit(command_);
  if (IsMirror) {
    // The mirror works on a copy, so command_ keeps the unmirrored touch.
    engine::DecalCommand mirrored = command_;
    clone.Clone(mirrored);
    Submit(mirrored);
  }
}

void PaintDecal::Submit(const engine::DecalCommand& command) {
  if (!TargetTexture || !TargetModel) return;
  engine::DecalCommand copy = command;
  copy.Bind(*TargetModel, TargetModel->GetSubmesh(*TargetTexture));
  TargetTexture->AddCommand(copy);
}

void PaintDecal::Execute() {
  if (TargetTexture) TargetTexture->ExecuteCommands();
}

void PaintDecal::Redraw() {
  if (!cache) return;
  // Copied, because HandleHitPoint writes to the cache or clears it while the values are still in
  // use.
  const HitData hit = *cache;
  HandleHitPoint(hit.preview, hit.priority, hit.pressure, hit.seed, hit.position, hit.rotation);
  Execute();
}

void PaintDecal::Draw(engine::PaintHitReceiver* hit) {
  if (!cache) return;
  // With preview off, Redraw takes the final branch, which empties the cache. A second Draw
  // without a new preview therefore does nothing.
  cache->preview = false;
  if (hit) hit->HandleHitPoint(false, cache->priority, cache->pressure, cache->seed, cache->position, cache->rotation);
  Redraw();
}
