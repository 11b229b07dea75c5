#pragma once
// The decal editor of the paint station's paint category: the category and picture menus, the
// placing of a decal where the camera aims or by double tap, the tools (colour, mirror, bold,
// italic, text), the apply that records the decal and hands the whole list to the station, and
// the opening, reordering and deleting of applied decals from the list beside the car. The
// decal working list (HitPointSave) on the same object reads the editor when it records.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "car_model/i_paint_editor.h"
#include "car_model/paint_settings.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "ownership/i_decal_editor.h"
#include "ownership/menu_state.h"

class BrushButton;
class CarServiceCamera;
class DecalCategoryButton;
class DecalData;
class DragManager;
class HitPointSave;
class PaintAdapter;
class PaintCarServiceCamera;
class PaintTouchScreen;
class ScrollDecalsManager;
class TuningController;
namespace engine {
class Camera;
class ColorPicker;
class GameObject;
class Image;
class InputField;
class PaintableTexture;
class Text;
class Transform;
struct PointerEventData;
}  // namespace engine

class PaintUI final : public engine::Behaviour, public IPaintEditor, public IDecalEditor {
 public:
  static constexpr const char* AMOUNT_FORMAT = "{0}/{1}";
  /// Taps closer than this in real time make a double tap.
  static constexpr float DOUBLE_TAP_TIME = 0.25f;
  /// How far the aim and tap rays look for the car.
  static constexpr float RAY_DISTANCE = 10;
  static constexpr const char* HELLO_TEXT = "Hello!";

  using PaintCallback = std::function<void(const std::vector<const DecalData*>&)>;
  using RefreshCallback = std::function<void(int category, int texture)>;

  // Set on the scene object.
  engine::Ref<engine::GameObject> paintView;
  engine::Ref<engine::GameObject> categoriesView;
  engine::Ref<PaintTouchScreen> paintTouchScreen;
  engine::Ref<HitPointSave> pointSave;
  engine::Ref<ScrollDecalsManager> scrollManager;
  engine::Ref<engine::ColorPicker> picker;
  int raycastLayers = -1;
  engine::Ref<engine::Transform> categoriesContainer;
  engine::Ref<engine::GameObject> categoriesBackButton;
  engine::Ref<engine::Transform> buttonsContainer;
  engine::Ref<engine::Text> amountImageText;
  engine::Ref<engine::Text> amountTextText;
  engine::Ref<DragManager> dragManager;
  engine::Ref<engine::Image> mirrorBtn;
  engine::Ref<engine::Transform> currentBrushOutline;
  engine::Ref<PaintAdapter> adapter;
  engine::Ref<engine::GameObject> panelTextDecal;
  engine::Ref<engine::Image> boldBtn;
  engine::Ref<engine::Image> italicBtn;
  /// Taken at the first frame from the dynamic decal object.
  engine::Ref<engine::Camera> dynamicCamera;
  engine::Ref<engine::GameObject> applyButton;
  engine::Ref<engine::GameObject> backButton;
  engine::Ref<engine::Text> dynamicText;
  engine::Ref<engine::InputField> inputField;

  // Run-time state.
  std::vector<engine::Ref<BrushButton>> brushButtons;
  std::vector<engine::Ref<DecalCategoryButton>> colorButtons;
  std::vector<PaintSettings::BrushCategory> categories;
  bool isCategoryActive = false;
  bool isBrushActive = false;
  float timeClick = 0;
  engine::Color white{1, 1, 1, 0.66f};
  engine::Color green{0.18f, 0.92f, 0.09f, 0.66f};

  /// The editor's place, one per world for every editor in it.
  static MenuState state();
  static void SetState(MenuState value);

  void Describe(engine::Fields& f) override;
  /// The scene's controls: "OnBackPressed", "MirrorMod", "BoldMod", "ItalicMod", "SetText",
  /// "SetTextDecal", "DisableTextDecal", "RenderCamera", "DeactivateBrush".
  static void Handlers(engine::HandlerTable& h);
  /// Ties the picker to the adapter's colour.
  void Awake() override;
  /// Takes the text camera and label, empties the label and closes any category.
  void Start() override;
  /// Takes the touch surface's taps and drags; multi-touch off.
  void OnEnable() override;
  /// Lets them go, the camera back, the category closed; multi-touch on.
  void OnDisable() override;

  /// The paint category opened (and again after every successful apply).
  void Init(CarServiceCamera* camera, engine::PaintableTexture* texture, TuningController* tuning,
            PaintCallback paint, RefreshCallback refresh, std::function<void()> apply);

  // The panel's controls.
  void OnBackPressed();
  void MirrorMod();
  void BoldMod();
  void ItalicMod();
  void SetText(std::string text);
  void SetTextDecal(std::string text);
  void DisableTextDecal();
  void RenderCamera();
  void DeactivateBrush();
  /// Category i of the car's catalogue; priority -1 opens it for a new decal.
  void ActivateCategory(int category, int priority);
  /// Chooses picture index of the open category.
  void SetTexture(int index);

  /// The apply: records the placed decal and hands the list to the station. False when nothing
  /// was recorded (no decal placed, its preview not landed yet, an empty text), so nothing may be
  /// charged.
  bool DoPaint();

  // The touch surface.
  void TouchClick();
  void OnDrag(engine::PointerEventData& data);

  // IDecalEditor: the gizmo and the applied-decal list.
  void SetCameraPosition(const engine::Vector3& position) override;
  void SetCurrentDecal(int index) override;
  void DeleteDecal(int index) override;
  void ChangePriority(int from, int to) override;
  int ResetData(int index) override;

  // IPaintEditor: what the decal list records.
  int CurrentCategory() const override;
  int CurrentBrush() const override { return currentBrush_; }
  int FontStyle() const override { return (bold_ ? 1 : 0) | (italic_ ? 2 : 0); }
  bool Mirror() const override { return mirrorEnable_; }
  bool IsTextDecal() const override { return isTextDecal_; }
  std::string LabelText() const override;
  IDecalList* DecalList() override;

  void SetMirror(bool on);
  bool Bold() const { return bold_; }
  void SetBold(bool on);
  bool Italic() const { return italic_; }
  void SetItalic(bool on);
  /// The first child of the object tagged "DynamicDecal", looked up again when gone.
  engine::GameObject* DynamicDecal();
  PaintCarServiceCamera* ServiceCamera() const { return serviceCamera_.Get(); }
  engine::PaintableTexture* Paintable() const { return paintable_.Get(); }
  const std::map<const DecalData*, int>& OriginalIndex() const { return originalIndex_; }

 private:
  void SetAmount();
  void InitializeMenuButtons();
  void UpdateCategory(int category);
  void UpdateGui();
  void EnableDecalText(bool enable);
  void ClickPosition();
  void BrushPaint(const engine::Vector3& position, bool isPaint);
  void DefaultValues();
  void DeactivateCategory(bool byEvent);
  void SwapToCategory(const DecalData& decal);
  void SetDecalSettings(const DecalData& decal);
  /// The hit priority the next recorded decal takes.
  void SetHitPriority(int priority);
  int NextPriority() const;
  /// A category or picture index that the car's catalogue no longer has (said once per decal).
  bool Openable(const DecalData& decal);
  /// The open category's limit is reached for a new decal.
  bool AtLimit(int category) const;
  void ReleaseCamera();
  void RedrawPreview();
  std::vector<const DecalData*> SortedList();

  int currentCat_ = -1;
  int currentBrush_ = 0;
  bool mirrorEnable_ = false;
  bool bold_ = false;
  bool italic_ = false;
  bool isTextDecal_ = false;
  engine::Ref<engine::PaintableTexture> paintable_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<PaintCarServiceCamera> serviceCamera_;
  PaintCallback paint_;
  RefreshCallback refresh_;
  std::function<void()> apply_;
  std::map<const DecalData*, int> originalIndex_;
  engine::Ref<engine::GameObject> dynamicDecal_;
  int clickToken_ = -1;
  int dragToken_ = -1;
};
