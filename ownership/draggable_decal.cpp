/*
 * Turns pointer events on a list item into a selection, a scroll of the surrounding views or a
 * move within the list. A press sets `scrolling` and starts the hold routine; if the hold runs out
 * first, `scrolling` drops and the drag reorders, otherwise the drag goes to the views. During a
 * reorder the item hangs outside its list while a placeholder keeps the gap, whose index becomes
 * the item's new place. Initialize must run first, since it supplies the list, the views and the
 * parent to return to.
 */
#include "ownership/draggable_decal.h"

#include "car_model/decal_data.h"
#include "car_model/image_decal_data.h"
#include "car_model/text_decal_data.h"
#include "engine/assets/prefab.h"
#include "engine/object/game_object.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ownership/scroll_decals_manager.h"

namespace {
constexpr float kLiftedAlpha = 0.5f;
// How far (in canvas units) the dragged item must pass a neighbour to take its place.
constexpr float kPassMargin = 10;
// How near an edge of a view (in canvas units) the dragged item starts it scrolling, and how fast.
constexpr float kEdge = 90;
constexpr float kAutoScrollSpeed = 110;

void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}
float WorldY(engine::Transform& t) {
  if (auto* rect = t.gameObject().GetComponent<engine::RectTransform>()) return rect->position().y;
  return t.Position().y;
}
}  // namespace

void DraggableDecal::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("placeholderTemplate", placeholderTemplate);
  f("defaultSprite", defaultSprite);
  f("textSprite", textSprite);
}

// Only the first call counts; a later one with another list is ignored. The parent is remembered
// here, so the item must already sit in its list.
void DraggableDecal::Initialize(ScrollDecalsManager* list) {
  if (init) return;
  init = true;
  manager = list;
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  image = GetComponent<engine::Image>();
  scrolls = list ? list->scrollRects : std::vector<engine::Ref<engine::ScrollRect>>{};
  // The root canvas's scale: an item nested under inner canvases still moves in screen pixels.
  engine::Canvas* root = nullptr;
  for (engine::Transform* t = &transform(); t; t = t->Parent())
    if (auto* c = t->gameObject().GetComponent<engine::Canvas>()) root = c;
  scaleFactor = root ? root->scaleFactor : 1;
  parentToReturnTo = transform().Parent();
}

// Clears the image's pointer before the sprite is freed, but only if it still shows that sprite; a
// picture set from elsewhere stays.
void DraggableDecal::ReleaseOwnSprite() {
  if (image && ownSprite_ && image->sprite == ownSprite_.get()) image->sprite = nullptr;
  ownSprite_.reset();
}

void DraggableDecal::SetDecal(const DecalData& decal, PaintSettings* paintSettings) {
  ReleaseOwnSprite();
  engine::Sprite* picture = defaultSprite;
  if (auto* imageDecal = dynamic_cast<const ImageDecalData*>(&decal)) {
    // An unknown picture (an older save, changed data) shows the empty picture; the list lookup
    // logs it.
    engine::Texture2D* texture =
        paintSettings ? paintSettings->GetTexture(imageDecal->categoryID, imageDecal->decalID) : nullptr;
    if (texture) {
      ownSprite_ = std::make_unique<engine::Sprite>();
      ownSprite_->rect = engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
      ownSprite_->texture = texture->Name();
      ownSprite_->SetName(texture->Name());
      picture = ownSprite_.get();
    }
  } else if (dynamic_cast<const TextDecalData*>(&decal)) {
    engine::Sprite* icon = paintSettings ? paintSettings->GetCategorySprite(decal.categoryID) : nullptr;
    picture = icon ? icon : textSprite;
  }
  if (image) {
    image->sprite = picture;
    image->color = decal.color;
  }
  canDrag_ = true;
}

void DraggableDecal::Deactivate() {
  ReleaseOwnSprite();
  if (image) {
    image->sprite = defaultSprite;
    image->color = engine::Color::white;
  }
  canDrag_ = false;
}

void DraggableDecal::OnPointerDown(engine::PointerEventData&) {
  scrolling = true;
  if (!canDrag_) return;
  pointer = true;
  if (colorChange) StopRoutine(colorChange);
  colorChange = StartRoutine(Hold());
}

engine::Routine DraggableDecal::Hold() {
  co_await engine::Wait::Realtime(HOLD_TIME);
  SetAlpha(image.Get(), kLiftedAlpha);
  // From here OnBeginDrag takes its reorder branch. A drag that began sooner has stopped this
  // routine, so a scroll does not turn into a lift halfway.
  scrolling = false;
}

void DraggableDecal::OnPointerUp(engine::PointerEventData&) {
  // OnBeginDrag clears `pointer`, so the release that ends a drag selects nothing; a press held
  // long enough to lift but not moved still selects.
  if (!pointer) return;
  pointer = false;
  if (colorChange) StopRoutine(colorChange);
  colorChange = {};
  SetAlpha(image.Get(), 1);
  if (canDrag_ && manager) manager->ResetUI(this);
}

void DraggableDecal::OnBeginDrag(engine::PointerEventData& data) {
  pointer = false;
  if (scrolling) {
    if (colorChange) StopRoutine(colorChange);
    colorChange = {};
    for (auto& view : scrolls)
      if (view) view->OnBeginDrag(data);
    return;
  }
  fix = true;
  engine::Transform* list = parentToReturnTo.Get();
  pastSiblingIndex = transform().GetSiblingIndex();
  if (list && placeholderTemplate) {
    placeholder = engine::Instantiate(*placeholderTemplate, list);
    placeholder->SetActive(true);
  }
  // The item leaves the list before the gap gets its index, as it would otherwise be counted too.
  // With the item at 2 in a list of five, the gap goes to 2 among the four items left, exactly the
  // old slot.
  transform().SetParent(list ? list->Parent() : transform().Parent(), true);
  if (placeholder) placeholder->transform().SetSiblingIndex(pastSiblingIndex);
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  lastY_ = data.position.y;
}

void DraggableDecal::OnDrag(engine::PointerEventData& data) {
  if (scrolling) {
    for (auto& view : scrolls)
      if (view) view->OnDrag(data);
    return;
  }
  if (!fix) return;
  if (auto* rect = GetComponent<engine::RectTransform>()) {
    const engine::Vector3 p = rect->position();
    rect->SetPosition({p.x, data.position.y, p.z});
  } else {
    const engine::Vector3 p = transform().Position();
    transform().SetPosition({p.x, data.position.y, p.z});
  }
  engine::Transform* list = parentToReturnTo.Get();
  if (!list) return;
  const bool movingDown = data.delta.y < 0;
  // The margin makes a neighbour give way early. At scale 1 with a neighbour at y 300, an item
  // moving down goes behind it once y is 310 or less, and one moving up goes ahead of it once y is
  // above 290.
  const float margin = scaleFactor * (movingDown ? kPassMargin : -kPassMargin);
  const float y = WorldY(transform());
  const int gapIndex = placeholder ? placeholder->transform().GetSiblingIndex() : -1;
  int place = list->ChildCount();
  for (int i = 0; i < list->ChildCount(); ++i) {
    if (y > WorldY(*list->GetChild(i)) + margin) {
      place = i;
      // The gap is itself a child, and taking it out shifts those after it down by one. With the
      // gap at 1 and the first lower child at 3, it must go to 2 to end just before that child.
      if (gapIndex >= 0 && gapIndex < i) --place;
      break;
    }
  }
  if (placeholder) placeholder->transform().SetSiblingIndex(place);
  lastY_ = data.position.y;
}

void DraggableDecal::OnEndDrag(engine::PointerEventData& data) {
  if (scrolling) {
    for (auto& view : scrolls)
      if (view) view->OnEndDrag(data);
    return;
  }
  if (!fix) return;
  const int newPlace = FinishReorder(false);
  if (manager) manager->ChangePriority(pastSiblingIndex, newPlace);
}

// Reads the gap's index before removing it, and falls back to the old index when cancelled or when
// there was no placeholder. Returns the index the item ends at.
int DraggableDecal::FinishReorder(bool cancelled) {
  fix = false;
  SetAlpha(image.Get(), 1);
  int place = pastSiblingIndex;
  if (!cancelled && placeholder) place = placeholder->transform().GetSiblingIndex();
  if (placeholder) {
    // Out of the list at once: the places counted from now on are the items' own.
    placeholder->transform().SetParent(nullptr, false);
    placeholder->SetActive(false);
    engine::Destroy(placeholder.Get());
    placeholder.Reset();
  }
  if (engine::Transform* list = parentToReturnTo.Get()) {
    transform().SetParent(list, true);
    transform().SetSiblingIndex(place);
  }
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  return place;
}

void DraggableDecal::Update() {
  if (!fix) return;
  const float y = WorldY(transform());
  for (auto& view : scrolls) {
    if (!view) continue;
    // Distances are measured from the view's own position. At scale 2 with the view at y 500, an
    // item above 680 gives velocity -220 while content remains above, and one below 320 gives +220
    // while content remains below.
    const float viewY = WorldY(view->transform());
    if (y > viewY + kEdge * scaleFactor && view->VerticalNormalizedPosition() < 1)
      view->SetVelocity({0, -kAutoScrollSpeed * scaleFactor});
    else if (y < viewY - kEdge * scaleFactor && view->VerticalNormalizedPosition() > 0)
      view->SetVelocity({0, kAutoScrollSpeed * scaleFactor});
  }
}

void DraggableDecal::OnDisable() {
  // Hidden mid-reorder (the editor closed): the item goes back to its place and the gap goes.
  if (fix) FinishReorder(true);
  if (colorChange) StopRoutine(colorChange);
  colorChange = {};
  pointer = false;
  scrolling = false;
  SetAlpha(image.Get(), 1);
}
