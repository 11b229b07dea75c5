/*
 * Drives decal placing as a small state machine whose state lives per world. Opening a category
 * sets PaintingStart, and a ray from the service camera then puts a brush on the car and moves the
 * state to Painting. DoPaint records the decal only from Painting, then queues PaintingNext, so
 * the next picture starts another decal. Opening an applied decal goes through ChangePaint
 * instead, which skips the limit check and the ray and restores the stored settings. Init must run
 * before the menus hold anything, because it supplies the catalogue, cameras and callbacks. Work
 * put off to a later step captures a Ref and tests it before use.
 */
#include "ownership/paint_ui.h"

#include <algorithm>
#include <cctype>

#include "car_model/decal_data.h"
#include "car_model/hit_point_save.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"
#include "engine/widgets/button.h"
#include "engine/widgets/color_picker.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/text.h"
#include "ownership/brush_button.h"
#include "ownership/decal_category_button.h"
#include "ownership/drag_manager.h"
#include "ownership/paint_adapter.h"
#include "ownership/paint_car_service_camera.h"
#include "ownership/paint_touch_screen.h"
#include "ownership/scroll_decals_manager.h"

namespace {
// Held through WorldLocal, so two worlds in one process don't see each other's state. A world in
// which nothing has been set reads Default.
struct EditorState {
  MenuState state = MenuState::Default;
};

// True for an empty string as well, since all_of over no characters holds. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes above 127 would give
// where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

MenuState PaintUI::state() { return engine::WorldLocal<EditorState>().state; }
void PaintUI::SetState(MenuState value) { engine::WorldLocal<EditorState>().state = value; }

// The strings are the keys by which the fields are bound, so renaming a member doesn't require
// changing its string. dynamicCamera and dynamicText are listed too, but Start replaces both when
// it finds the dynamic decal object.
void PaintUI::Describe(engine::Fields& f) {
  f("paintView", paintView);
  f("categoriesView", categoriesView);
  f("paintTouchScreen", paintTouchScreen);
  f("pointSave", pointSave);
  f("scrollManager", scrollManager);
  f("picker", picker);
  f("raycastLayers", raycastLayers);
  f("categoriesContainer", categoriesContainer);
  f("categoriesBackButton", categoriesBackButton);
  f("buttonsContainer", buttonsContainer);
  f("amountImageText", amountImageText);
  f("amountTextText", amountTextText);
  f("dragManager", dragManager);
  f("mirrorBtn", mirrorBtn);
  f("currentBrushOutline", currentBrushOutline);
  f("adapter", adapter);
  f("panelTextDecal", panelTextDecal);
  f("boldBtn", boldBtn);
  f("italicBtn", italicBtn);
  f("dynamicCamera", dynamicCamera);
  f("applyButton", applyButton);
  f("backButton", backButton);
  f("dynamicText", dynamicText);
  f("inputField", inputField);
}

// The scene's controls refer to these methods by string, so a changed string must be changed in
// the scene as well.
void PaintUI::Handlers(engine::HandlerTable& h) {
  h("OnBackPressed", &PaintUI::OnBackPressed);
  h("MirrorMod", &PaintUI::MirrorMod);
  h("BoldMod", &PaintUI::BoldMod);
  h("ItalicMod", &PaintUI::ItalicMod);
  h("SetText", &PaintUI::SetText);
  h("SetTextDecal", &PaintUI::SetTextDecal);
  h("DisableTextDecal", &PaintUI::DisableTextDecal);
  h("RenderCamera", &PaintUI::RenderCamera);
  h("DeactivateBrush", &PaintUI::DeactivateBrush);
}

// Only a change made by the player should reach the adapter this way. Code that sets the picker
// itself uses SetColorWithoutNotify and gives the adapter its colour separately.
void PaintUI::Awake() {
  if (!picker) return;
  engine::Ref<PaintUI> self(this);
  picker->onValueChanged.Subscribe([self](engine::Color color) {
    if (self && self->adapter) self->adapter->ColorChange(color);
  });
}

// The camera and label are taken before DeactivateCategory, which works on both through UpdateGui
// and DefaultValues.
void PaintUI::Start() {
  if (engine::GameObject* decal = DynamicDecal()) {
    dynamicCamera.Reset(decal->GetComponentInChildren<engine::Camera>(true));
    dynamicText.Reset(decal->GetComponentInChildren<engine::Text>(true));
  }
  if (dynamicText) dynamicText->text.clear();
  DeactivateCategory(true);
}

// The tokens are kept because OnDisable needs them to remove exactly these two subscriptions.
// Without that, each hide and show would add another pair and one tap would be handled several
// times.
void PaintUI::OnEnable() {
  if (paintTouchScreen) {
    engine::Ref<PaintUI> self(this);
    clickToken_ = paintTouchScreen->clickAction.Subscribe([self] {
      if (self) self->TouchClick();
    });
    dragToken_ = paintTouchScreen->dragAction.Subscribe([self](engine::PointerEventData& data) {
      if (self) self->OnDrag(data);
    });
  }
  // Tap placing accepts exactly one touch, see ClickPosition.
  engine::Input::SetMultiTouchEnabled(false);
}

void PaintUI::OnDisable() {
  if (paintTouchScreen) {
    paintTouchScreen->clickAction.Unsubscribe(clickToken_);
    paintTouchScreen->dragAction.Unsubscribe(dragToken_);
  }
  clickToken_ = dragToken_ = -1;
  ReleaseCamera();
  if (engine::GameObject* decal = dynamicDecal_.Get()) decal->SetActive(false);
  DeactivateCategory(true);
  if (scrollManager) scrollManager->ScrollToPosition(0);
  engine::Input::SetMultiTouchEnabled(true);
}

// Caches the child and not the tagged parent. With no tagged object, or one without children, the
// result is null and the search is repeated at the next call, so callers test the pointer each
// time.
engine::GameObject* PaintUI::DynamicDecal() {
  if (!dynamicDecal_) {
    engine::GameObject* tagged = engine::GameObject::FindWithTag("DynamicDecal");
    engine::Transform* first = tagged && tagged->transform().ChildCount() > 0 ? tagged->transform().GetChild(0) : nullptr;
    dynamicDecal_.Reset(first ? &first->gameObject() : nullptr);
  }
  return dynamicDecal_.Get();
}

// Runs repeatedly, so everything it fills is replaced and not added to. The order counts:
// categories are read before InitializeMenuButtons shows buttons for them, and pointSave is set up
// before SetAmount counts its decals. A null tuning or config leaves no categories, which hides
// all the category buttons.
void PaintUI::Init(CarServiceCamera* camera, engine::PaintableTexture* texture, TuningController* tuning,
                   PaintCallback paint, RefreshCallback refresh, std::function<void()> apply) {
  categories.clear();
  if (tuning && tuning->config) categories = tuning->config->paintConfig.GetCategories();
  // Another kind of camera, or null, gives null here. camera_ is then null too, and ClickPosition
  // returns without placing anything.
  serviceCamera_.Reset(dynamic_cast<PaintCarServiceCamera*>(camera));
  camera_.Reset(serviceCamera_ ? serviceCamera_->GetComponent<engine::Camera>() : nullptr);
  if (adapter) adapter->Init(texture, tuning ? tuning->PaintTuning() : nullptr, pointSave.Get());
  if (pointSave) pointSave->Init(texture ? &texture->transform() : nullptr, tuning);
  paint_ = std::move(paint);
  refresh_ = std::move(refresh);
  apply_ = std::move(apply);
  paintable_.Reset(texture);
  if (scrollManager) {
    scrollManager->DeactivateScrollManager();
    if (pointSave) scrollManager->InitializeManager(*pointSave, tuning && tuning->config ? tuning->config->paintConfig.paint : nullptr);
  }
  SetAmount();
  InitializeMenuButtons();
  if (adapter) adapter->UpdateTexture();
}

void PaintUI::SetAmount() {
  if (!pointSave) return;
  if (amountImageText) amountImageText->text = engine::Format(AMOUNT_FORMAT, pointSave->ImageDecals(), PaintTuning::MaxImageDecals);
  if (amountTextText) amountTextText->text = engine::Format(AMOUNT_FORMAT, pointSave->TextDecals(), PaintTuning::MaxTextDecals);
}

// Collects the buttons from the direct children of the two containers, skipping children that lack
// the component. Position in the list is the index into the catalogue: with 5 category buttons and
// 3 categories, buttons 0 to 2 are shown and 3 and 4 hidden. The scene therefore has to hold at
// least as many buttons as there are categories, or the surplus categories can't be reached.
void PaintUI::InitializeMenuButtons() {
  brushButtons.clear();
  colorButtons.clear();
  if (buttonsContainer)
    for (int i = 0; i < buttonsContainer->ChildCount(); ++i)
      if (auto* b = buttonsContainer->GetChild(i)->gameObject().GetComponent<BrushButton>()) brushButtons.emplace_back(b);
  if (categoriesContainer)
    for (int i = 0; i < categoriesContainer->ChildCount(); ++i)
      if (auto* b = categoriesContainer->GetChild(i)->gameObject().GetComponent<DecalCategoryButton>())
        colorButtons.emplace_back(b);
  engine::Ref<PaintUI> self(this);
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    DecalCategoryButton* b = colorButtons[i].Get();
    if (!b) continue;
    const bool shown = i < categories.size();
    b->gameObject().SetActive(shown);
    if (!shown) continue;
    if (b->image) b->image->sprite = categories[i].icon;
    if (!b->button) continue;
    // Init comes here again after an apply. Listeners left from the previous run would open the
    // category more than once per click.
    b->button->onClick.RemoveAllListeners();
    const int category = static_cast<int>(i);
    b->button->onClick.AddListener([self, category] {
      if (self) self->ActivateCategory(category, -1);
    });
  }
}

// A category without brushes is a text category, and that test decides which of the two limits
// applies. An index outside the catalogue, or no pointSave, counts as not at the limit, so callers
// check the index themselves.
bool PaintUI::AtLimit(int category) const {
  if (!pointSave || category < 0 || category >= static_cast<int>(categories.size())) return false;
  if (categories[static_cast<std::size_t>(category)].brushes.empty())
    return pointSave->TextDecals() >= PaintTuning::MaxTextDecals;
  return pointSave->ImageDecals() >= PaintTuning::MaxImageDecals;
}

// One above the highest in the list: if the highest is 4, the next decal takes 5.
int PaintUI::NextPriority() const { return pointSave ? pointSave->HighestPriority() + 1 : 0; }

void PaintUI::SetHitPriority(int priority) {
  if (adapter && adapter->hitScreen) adapter->hitScreen->priority = priority;
}

// A priority of -1 means a new decal, which must pass the limit. Any other value is the priority
// of an applied decal being reopened, which is allowed even when the list is full because nothing
// is added.
void PaintUI::ActivateCategory(int category, int priority) {
  if (category < 0 || category >= static_cast<int>(categories.size())) return;
  if (priority == -1 && AtLimit(category)) return;
  // SwapToCategory sets ChangePaint beforehand. Overwriting it would make SetTexture below treat
  // the reopened decal as a new one and place it by ray.
  if (state() != MenuState::ChangePaint) SetState(MenuState::PaintingStart);
  isCategoryActive = true;
  SetMirror(false);
  // Sets currentCat_, from which UpdateGui works out whether this is a text category and
  // SetTexture takes its pictures. It does nothing unless isCategoryActive is already true.
  UpdateCategory(category);
  UpdateGui();
  SetTexture(0);
  SetHitPriority(priority == -1 ? NextPriority() : priority);
  // SetTexture reports the choice only when the category has a picture at that index. A text
  // category has none, so it is reported here with -1 as the picture.
  if (isTextDecal_ && refresh_) refresh_(CurrentCategory(), -1);
}

// Indexes categories without a check; ActivateCategory has tested the range. The brush buttons are
// shared by the categories, so their pictures and listeners are replaced at each opening.
void PaintUI::UpdateCategory(int category) {
  if (!isCategoryActive) return;
  currentCat_ = category;
  const std::vector<PaintSettings::Brush>& brushes = categories[static_cast<std::size_t>(category)].brushes;
  engine::Ref<PaintUI> self(this);
  for (std::size_t i = 0; i < brushButtons.size(); ++i) {
    BrushButton* b = brushButtons[i].Get();
    if (!b) continue;
    const bool shown = i < brushes.size();
    b->gameObject().SetActive(shown);
    if (!shown) continue;
    if (b->image) b->image->texture = brushes[i].texture;
    if (!b->button) continue;
    b->button->onClick.RemoveAllListeners();
    const int index = static_cast<int>(i);
    b->button->onClick.AddListener([self, index] {
      if (self) self->SetTexture(index);
    });
  }
}

// Index 0 in a text category fails the range check below, which skips the picture part, but the
// placing at the end still runs. That is how a text label gets its first position.
void PaintUI::SetTexture(int index) {
  if (currentCat_ < 0 || currentCat_ >= static_cast<int>(categories.size())) return;
  // Read before ClickPosition, which moves the state to Painting when its ray hits. Once the state
  // is Painting, choosing another picture only swaps the texture of the decal already placed.
  const bool placesNew = state() == MenuState::PaintingStart || state() == MenuState::PaintingNext;
  // The category stays open after an apply: the next picture is a new decal and meets the limit too.
  if (placesNew && AtLimit(currentCat_)) return;
  const std::vector<PaintSettings::Brush>& brushes = categories[static_cast<std::size_t>(currentCat_)].brushes;
  if (index >= 0 && index < static_cast<int>(brushes.size())) {
    if (adapter) adapter->TextureChange(brushes[static_cast<std::size_t>(index)].texture);
    currentBrush_ = index;
    if (refresh_) refresh_(CurrentCategory(), index);
    if (currentBrushOutline && index < static_cast<int>(brushButtons.size()) && brushButtons[static_cast<std::size_t>(index)]) {
      currentBrushOutline->SetParent(&brushButtons[static_cast<std::size_t>(index)]->transform(), false);
      currentBrushOutline->SetLocalPosition(engine::Vector3::zero);
      currentBrushOutline->gameObject().SetActive(true);
    }
  }
  if (placesNew) {
    // If the ray misses, the state stays as it was, so the next picture chosen tries to place
    // again.
    ClickPosition();
    if (scrollManager) scrollManager->StartAddNew(NextPriority());
  }
}

// Makes the visible objects follow isCategoryActive and isBrushActive. Code that changes either
// flag has to call this afterwards.
void PaintUI::UpdateGui() {
  if (dragManager) dragManager->gameObject().SetActive(isBrushActive);
  if (categoriesView) categoriesView->SetActive(!isCategoryActive);
  if (paintView) paintView->SetActive(isCategoryActive);
  EnableDecalText(isCategoryActive);
}

void PaintUI::EnableDecalText(bool enable) {
  if (dynamicText) dynamicText->text = isTextDecal_ ? HELLO_TEXT : "";
  // No pictures in the category is what marks it as text. currentCat_ outlives the closing of a
  // category, so this can stay true while nothing is open; the enable argument is what keeps the
  // panel and the decal object hidden then.
  isTextDecal_ = currentCat_ >= 0 && currentCat_ < static_cast<int>(categories.size()) &&
                 categories[static_cast<std::size_t>(currentCat_)].brushes.empty();
  if (mirrorBtn) mirrorBtn->gameObject().SetActive(!isTextDecal_);
  if (panelTextDecal) panelTextDecal->SetActive(enable && isTextDecal_);
  if (enable) {
    if (dynamicCamera) dynamicCamera->Render();
    // A null texture tells the adapter that the decal is a picture and not rendered text.
    if (adapter) adapter->EnableTextDecal(isTextDecal_ && dynamicCamera ? dynamicCamera->targetTexture : nullptr);
  } else if (adapter) {
    adapter->EnableTextDecal(nullptr);
  }
  if (engine::GameObject* decal = DynamicDecal()) decal->SetActive(enable && isTextDecal_);
  if (adapter) adapter->ChangeRaduis(isTextDecal_ ? PaintDecal::RADIUS_FOR_TEXT : PaintDecal::RADIUS_FOR_DECALS);
}

// Places the brush by one of two rays. In PaintingStart and PaintingNext it runs from the camera
// towards the service camera's default position; in Painting it goes through the touch point and
// needs a double tap. Default and ChangePaint place nothing. A ray that hits nothing within
// RAY_DISTANCE changes neither state nor position.
void PaintUI::ClickPosition() {
  const MenuState now = state();
  if (now == MenuState::Default || !camera_) return;
  if (now == MenuState::Painting) {
    const float time = engine::Time::realtimeSinceStartup();
    // The first tap only stores its time. Taps at 10.00 and 10.20 are 0.20 apart, so the second
    // goes on to place; a second tap at 10.30 is 0.30 later and counts as a new first tap.
    if (time - timeClick > DOUBLE_TAP_TIME) {
      timeClick = time;
      return;
    }
  }
  engine::Ray ray;
  if (now == MenuState::PaintingStart || now == MenuState::PaintingNext) {
    if (!serviceCamera_) return;
    const engine::Vector3 from = camera_->transform().Position();
    ray = engine::Ray(from, (serviceCamera_->DefaultPositionWithOffset() - from).normalized());
  } else {
    if (now != MenuState::Painting || engine::Input::touchCount() != 1) return;
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    ray = camera_->ScreenPointToRay(engine::Vector3(touch.x, touch.y, 0));
  }
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(ray, hit, RAY_DISTANCE, raycastLayers)) BrushPaint(hit.point, true);
}

// Both ways of getting a brush on the car end here, and setting Painting is what lets DoPaint
// record it. UpdateGui comes before the positioning so that the drag manager's object is already
// active. With isPaint false, the brush is moved to a stored position.
void PaintUI::BrushPaint(const engine::Vector3& position, bool isPaint) {
  SetState(MenuState::Painting);
  isBrushActive = true;
  UpdateGui();
  if (!dragManager) return;
  if (isPaint)
    dragManager->InitDragPos(position, camera_.Get(), 2);
  else
    dragManager->ToPosition(position, camera_.Get());
}

void PaintUI::TouchClick() {
  if (state() == MenuState::Painting) ClickPosition();
}

void PaintUI::OnDrag(engine::PointerEventData& data) {
  if (serviceCamera_) serviceCamera_->OnDrag(data);
}

void PaintUI::SetCameraPosition(const engine::Vector3& position) {
  if (serviceCamera_) serviceCamera_->SetTargetPosition(position);
}

void PaintUI::ReleaseCamera() {
  if (serviceCamera_) serviceCamera_->ReleaseTarget();
}

void PaintUI::RedrawPreview() {
  if (adapter) adapter->Redraw();
}

// Changes only the flag and the button's colour. The adapter's preview is told separately, as
// MirrorMod and SetDecalSettings do.
void PaintUI::SetMirror(bool on) {
  mirrorEnable_ = on;
  if (mirrorBtn) mirrorBtn->color = on ? green : white;
}

void PaintUI::SetBold(bool on) {
  bold_ = on;
  if (boldBtn) boldBtn->color = on ? green : white;
  // FontStyle combines both flags, bold as 1 and italic as 2, so with italic already on, switching
  // bold on gives 3. bold_ must be set before this line.
  if (dynamicText) dynamicText->fontStyle = static_cast<engine::FontStyle>(FontStyle());
}

void PaintUI::SetItalic(bool on) {
  italic_ = on;
  if (italicBtn) italicBtn->color = on ? green : white;
  if (dynamicText) dynamicText->fontStyle = static_cast<engine::FontStyle>(FontStyle());
}

void PaintUI::MirrorMod() {
  SetMirror(!mirrorEnable_);
  if (adapter) adapter->SetMirror(mirrorEnable_);
}

// The label's style changes first, then the text camera renders it, then the preview is redrawn
// from that render. In another order the preview would show the old style.
void PaintUI::BoldMod() {
  SetBold(!bold_);
  RenderCamera();
  RedrawPreview();
}

void PaintUI::ItalicMod() {
  SetItalic(!italic_);
  RenderCamera();
  RedrawPreview();
}

void PaintUI::SetText(std::string text) {
  if (dynamicText) dynamicText->text = std::move(text);
  RenderCamera();
  RedrawPreview();
}

void PaintUI::SetTextDecal(std::string text) {
  if (dynamicText) dynamicText->text = std::move(text);
  if (engine::GameObject* decal = DynamicDecal()) decal->SetActive(true);
  if (adapter) adapter->EnableTextDecal(dynamicCamera ? dynamicCamera->targetTexture : nullptr);
}

void PaintUI::DisableTextDecal() {
  if (dynamicText) dynamicText->text.clear();
  if (engine::GameObject* decal = DynamicDecal()) decal->SetActive(false);
  if (adapter) adapter->EnableTextDecal(nullptr);
}

void PaintUI::RenderCamera() {
  if (dynamicCamera) dynamicCamera->Render();
}

void PaintUI::DeactivateBrush() {
  isBrushActive = false;
  UpdateGui();
}

std::vector<const DecalData*> PaintUI::SortedList() {
  return pointSave ? pointSave->GetDecalsSorted() : std::vector<const DecalData*>{};
}

// Steps that can refuse come first, and PaintDecal is the last of them. Once it succeeds, the
// editor is reset for the next decal and the result is true.
bool PaintUI::DoPaint() {
  if (state() != MenuState::Painting || !adapter) return false;
  // A label of spaces only closes the category and redraws the texture without the preview.
  if (isTextDecal_ && IsBlank(LabelText())) {
    DeactivateCategory(false);
    return false;
  }
  // A decal whose preview has not landed yet (or was just applied) has nothing to record.
  if (!adapter->Brush() || !adapter->Brush()->Cache()) return false;
  if (!adapter->PaintDecal()) return false;
  // Put off, so state() still reads Painting for the rest of this method, including inside the
  // paint_ callback.
  CoroutineUtility::Do(*this, [] { SetState(MenuState::PaintingNext); }, 0);
  engine::Ref<PaintUI> self(this);
  // Counts again now that the list includes the new decal.
  SetAmount();
  isBrushActive = false;
  UpdateGui();
  adapter->HidePreview();
  if (paint_) paint_(SortedList());
  // Only after recording: the decal list reads mirror, font style and text from this editor, so an
  // earlier reset would store the defaults.
  DefaultValues();
  ReleaseCamera();
  // Computed again because the decal just recorded may have raised the highest priority.
  SetHitPriority(NextPriority());
  if (currentBrushOutline) currentBrushOutline->gameObject().SetActive(false);
  // After a text decal the category is closed, whereas a picture category stays open for another
  // decal.
  if (isTextDecal_)
    CoroutineUtility::Do(*this, [self] {
      if (self) self->OnBackPressed();
    }, 0);
  // The keys are pointers to decals as they stood before this apply, so the saved order no longer
  // applies.
  originalIndex_.clear();
  if (scrollManager) scrollManager->OnBack();
  return true;
}

void PaintUI::DefaultValues() {
  SetMirror(false);
  SetBold(false);
  SetItalic(false);
  if (picker) picker->SetColorWithoutNotify(engine::Color::black);
  if (adapter) adapter->DefaultValues();
}

// Safe to repeat, and used at start, on hiding and on back. Passing false also redraws the
// texture; callers passing true either do that themselves or don't need it.
void PaintUI::DeactivateCategory(bool byEvent) {
  SetState(MenuState::Default);
  DefaultValues();
  isCategoryActive = isBrushActive = false;
  if (adapter) adapter->HidePreview();
  UpdateGui();
  SetHitPriority(0);
  ReleaseCamera();
  if (inputField) inputField->SetTextWithoutNotify("");
  if (!byEvent && adapter) adapter->UpdateTexture();
}

void PaintUI::OnBackPressed() {
  // The applied order first, then the texture drawn from it (not from an unapplied reorder).
  DeactivateCategory(true);
  if (pointSave) pointSave->ResetDecals();
  if (adapter) adapter->UpdateTexture();
  if (scrollManager) {
    scrollManager->OnBack();
    scrollManager->UpdateDecals(SortedList());
  }
  if (refresh_) refresh_(-1, -1);
  originalIndex_.clear();
}

// Checks a stored decal against the present catalogue before anything is changed. With 4 pictures
// in the category, an image decal needs a decalID from 0 to 3; a decal that isn't an image needs a
// category without pictures.
bool PaintUI::Openable(const DecalData& decal) {
  const bool categoryOk = decal.categoryID >= 0 && decal.categoryID < static_cast<int>(categories.size());
  bool pictureOk = categoryOk;
  if (categoryOk) {
    const auto& brushes = categories[static_cast<std::size_t>(decal.categoryID)].brushes;
    if (auto* image = dynamic_cast<const ImageDecalData*>(&decal))
      pictureOk = image->decalID >= 0 && image->decalID < static_cast<int>(brushes.size());
    else
      pictureOk = brushes.empty();
  }
  if (pictureOk) return true;
  engine::Debug::LogWarning("Decal {0} has category {1} outside the paint catalogue; it cannot be opened",
                            decal.priority, decal.categoryID);
  return false;
}

void PaintUI::SetCurrentDecal(int index) {
  // The empty check also protects the clamp below, whose upper bound would otherwise be -1, under
  // its lower bound of 0.
  if (!pointSave || pointSave->GetDecals().empty()) return;
  const int last = static_cast<int>(pointSave->GetDecals().size()) - 1;
  const DecalData& decal = *pointSave->GetDecals()[static_cast<std::size_t>(std::clamp(index, 0, last))];
  if (!Openable(decal)) return;
  if (adapter) adapter->UpdateTexture(index);
  SwapToCategory(decal);
}

// ChangePaint has to be set before ActivateCategory. ActivateCategory selects picture 0 and clears
// the mirror, so the decal's own picture and settings are applied after it.
void PaintUI::SwapToCategory(const DecalData& decal) {
  SetState(MenuState::ChangePaint);
  ActivateCategory(decal.categoryID, decal.priority);
  if (auto* image = dynamic_cast<const ImageDecalData*>(&decal)) {
    SetTexture(image->decalID);
  } else if (auto* text = dynamic_cast<const TextDecalData*>(&decal)) {
    if (inputField) inputField->SetTextWithoutNotify(text->text);
    engine::Ref<PaintUI> self(this);
    std::string value = text->text;
    // SetDecalSettings below reaches EnableDecalText, which overwrites the label. The stored text
    // is therefore set in a later step, from a copy that doesn't depend on the decal still
    // existing.
    CoroutineUtility::Do(*this, [self, value] {
      if (self) self->SetText(value);
    }, 0);
  }
  SetDecalSettings(decal);
  if (dynamic_cast<const TextDecalData*>(&decal))
    if (engine::GameObject* object = DynamicDecal()) object->SetActive(true);
}

// Gives each value to the adapter and to the matching control, so that the panel and the preview
// agree. BrushPaint ends ChangePaint by moving the state to Painting, after which the edited decal
// can be applied.
void PaintUI::SetDecalSettings(const DecalData& decal) {
  if (adapter) {
    adapter->ColorChange(decal.color);
    adapter->RotateChange(decal.angle);
    adapter->SetScale(decal.scale);
    adapter->SetMirror(decal.mirror);
  }
  if (picker) picker->SetColorWithoutNotify(decal.color);
  SetMirror(decal.mirror);
  if (auto* text = dynamic_cast<const TextDecalData*>(&decal)) {
    // Unpacks the bits that FontStyle packs: 3 sets both, 2 sets italic only.
    SetBold((text->fontStyle & 1) != 0);
    SetItalic((text->fontStyle & 2) != 0);
  }
  // The position is stored relative to the car's paintable, so it follows the car wherever it
  // stands. Without a paintable it is used unconverted.
  const engine::Vector3 point = paintable_ ? paintable_->transform().TransformPoint(decal.pos) : decal.pos;
  BrushPaint(point, false);
  if (adapter) adapter->DrawPreview(decal);
}

// The decal is removed first, so the count, the redraw in DeactivateCategory and the list given to
// paint_ are all without it.
void PaintUI::DeleteDecal(int index) {
  if (!pointSave) return;
  pointSave->Remove(index);
  SetAmount();
  isBrushActive = false;
  UpdateGui();
  DeactivateCategory(false);
  if (paint_) paint_(SortedList());
  if (refresh_) refresh_(-111, -1);
  if (apply_) apply_();
  originalIndex_.clear();
  if (scrollManager) scrollManager->OnBack();
}

// Remembers each decal's index just before the move, keyed by its address, so that ResetData can
// translate an index back. The map must be filled before the list is reordered.
void PaintUI::ChangePriority(int from, int to) {
  if (!pointSave) return;
  originalIndex_.clear();
  const auto& list = pointSave->GetDecals();
  for (std::size_t i = 0; i < list.size(); ++i) originalIndex_[list[i].get()] = static_cast<int>(i);
  pointSave->ChangePriority(from, to);
  SetHitPriority(to);
}

// Undoes an unapplied reorder and returns where the decal at index stood before it. If the decal
// now at 2 was at 0 when ChangePriority saved the order, the result is 0. An index out of range,
// or a decal not in the map, comes back unchanged.
int PaintUI::ResetData(int index) {
  if (!pointSave) return index;
  const auto& list = pointSave->GetDecals();
  if (index >= 0 && index < static_cast<int>(list.size())) {
    auto it = originalIndex_.find(list[static_cast<std::size_t>(index)].get());
    if (it != originalIndex_.end()) index = it->second;
  }
  // Only after the lookup, which needs the list in its reordered form.
  pointSave->ResetDecals();
  if (scrollManager) scrollManager->UpdateDecals(SortedList());
  originalIndex_.clear();
  return index;
}

// Checked against the present catalogue, since Init can replace it with a shorter one while
// currentCat_ keeps its value; -1 stands for no category.
int PaintUI::CurrentCategory() const {
  return currentCat_ >= 0 && currentCat_ < static_cast<int>(categories.size()) ? currentCat_ : -1;
}

std::string PaintUI::LabelText() const { return dynamicText ? dynamicText->text : std::string(); }

IDecalList* PaintUI::DecalList() { return scrollManager.Get(); }
