/*
 * Keeps a live car's looks and engine values in step with a tuning record. Initialize gathers the
 * car's renderers, parts, wheels and baseline engine values, and has to run before Load, which
 * reads the stored record and hands it to ApplyState. ApplyState passes the switched-on features
 * to their setters; a setter writes its cleaned input to currentState and then changes the car,
 * except that performance tiers wait for RecalculateControllerValues. savedState holds the last
 * loaded or saved record, which Revert goes back to. Body, glass and wheel colours go on copies
 * owned here, and pooled wheels get their own materials back before they leave the car.
 */
#include "car_model/tuning_controller.h"

#include <algorithm>
#include <cmath>

#include "car_model/car_number.h"
#include "car_model/car_number_text.h"
#include "car_model/dirt_controller.h"
#include "car_model/lock_services.h"
#include "car_model/car_paintable.h"
#include "car_model/material_painter.h"
#include "car_model/paint_tuning.h"
#include "car_model/renderer_holder.h"
#include "car_model/wheel_scale.h"
#include "core/game_data.h"
#include "core/prefab_pool.h"
#include "core/string_extensions.h"
#include "core/symmetric_position.h"
#include "driving/air_brake_interaction.h"
#include "driving/car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_wheel_collider.h"
#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace {
// How long a returned wheel or kit waits in the pool for reuse.
constexpr float kPoolCacheTime = 10;

// Fractions and colours from the car service or a peer; a number that is not finite counts as
// the configuration's default.
float Fraction(float value, float defaultValue) {
  // The finite test comes first because a clamp does not reliably stop NaN. So 1.3 becomes 1, -0.2
  // becomes 0, and NaN or infinity becomes the default, which is clamped as well.
  return engine::Mathf::Clamp01(std::isfinite(value) ? value : defaultValue);
}

// One bad channel replaces the whole colour, so a result never mixes given and default channels.
// Finite channels pass unchanged, even outside 0 to 1.
engine::Color FiniteColor(const engine::Color& c, const engine::Color& defaultColor) {
  if (std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a)) return c;
  return defaultColor;
}

// Returns the first trunk in list order, or null for a car without one; callers have to test the
// result.
CarPart* Trunk(const std::vector<engine::Ref<CarPart>>& parts) {
  for (const auto& part : parts)
    if (part && part->type == CarPartType::TRUNK) return part.Get();
  return nullptr;
}

// Stands in for a missing config: its switches are off and its option lists empty. Being static,
// it outlives the callers that hold a reference from Config().
const TuningConfig& EmptyConfig() {
  static const TuningConfig empty;
  return empty;
}
}  // namespace

TuningController::TuningController() = default;
TuningController::~TuningController() = default;

void TuningController::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("carId", carId);
  f("isStatic", isStatic);
  f("config", config);
}

// A static car sets itself up here, in the order Initialize then Load. For other cars nothing
// happens at this point, and the two calls have to come from elsewhere in the same order.
void TuningController::Awake() {
  if (isStatic) {
    Initialize();
    Load();
  }
}

void TuningController::OnDestroy() {
  // The paint helper is told to clean up before its memory goes. The trunk and car subscriptions
  // are dropped next, so neither can call back into a destroyed component.
  if (paintTuning_) paintTuning_->Destroy();
  paintTuning_.reset();
  FollowTrunk(nullptr);
  FollowCar(nullptr);
  // The car's renderers go with the car; pooled instances were given their own materials back.
  restores_.clear();
  wheelMaterial_.reset();
  windowMaterial_.reset();
  bodyMaterials_.clear();
  retiredMaterials_.clear();
}

// Gives a usable reference even when no config is set, so the setters need no null test.
// ApplyState then skips the features and leaves the controller at its baseline values.
const TuningConfig& TuningController::Config() const {
  if (config) return *config;
  return EmptyConfig();
}

// The static GetTuningState and ClearTuningState build their key from the car id in the same way.
// Change one and the others no longer find the stored tuning.
std::string TuningController::PrefsTag() const { return StringExtensions::GetStableHashString(carId); }

// The suffix gives the unlocked options a key of their own, so clearing a car's tuning leaves its
// unlocks in place.
std::string TuningController::PartsPrefsTag() const {
  return StringExtensions::GetStableHashString(carId + "_unlocked");
}

// Null while no subwoofer is mounted, which includes the choice without a model.
engine::Transform* TuningController::SubwooferTransform() const {
  return subwoofer_ ? &subwoofer_->transform() : nullptr;
}

// --- life cycle ---

void TuningController::Initialize() {
  if (!config) engine::Debug::LogError("The car {0} has no tuning config; it keeps its stock looks", carId);
  engine::GameObject& car = gameObject();
  // The component lists are cleared and refilled rather than appended to, so running this again
  // does not leave duplicates. The setters work on these lists, which is why they come before any
  // setter call.
  controller_ = car.GetComponent<Vexa_CarControllerV3>();
  chasisRenderers_.clear();
  for (auto* r : car.GetComponentsInChildren<CarChasisRenderer>(true)) chasisRenderers_.emplace_back(r);
  toneRenderers_.clear();
  for (auto* r : car.GetComponentsInChildren<CarToneRenderer>(true)) toneRenderers_.emplace_back(r);
  carNumber_ = car.GetComponentInChildren<CarNumber>(true);
  carNumberTexts_.clear();
  for (auto* t : car.GetComponentsInChildren<CarNumberText>(true)) carNumberTexts_.emplace_back(t);
  wheelColliders_.clear();
  for (auto* w : car.GetComponentsInChildren<Vexa_WheelCollider>(false)) wheelColliders_.emplace_back(w);
  carParts_.clear();
  for (auto* p : car.GetComponentsInChildren<CarPart>(true)) carParts_.emplace_back(p);
  paintable_ = car.GetComponentInChildren<CarPaintable>(true);

  savedState = TuningState();
  currentState = TuningState();
  // Whatever engine values the controller holds at this moment become the baseline to which
  // RecalculateControllerValues adds the chosen parts.
  if (controller_) defaultControllerVariables = ControllerVariables(*controller_);

  if (paintTuning_) {
    paintTuning_->Decal().UpdateTextDecal();  // a second initialisation
  } else if (auto* body = car.GetComponent<CarBehaviour>()) {
    // The paint helper takes the renderers and the paintable found above, so it cannot be built
    // earlier. Without a CarBehaviour it stays null, and ApplyState then skips the decals.
    paintTuning_ = std::make_unique<class PaintTuning>(body, chasisRenderers_, paintable_.Get(), config);
  }

  const TuningConfig& c = Config();
  // These two go by the option lists and not by the feature switches. A car that lists wheels but
  // has the wheels feature off still gets its default wheel here, since ApplyState would pass it
  // over.
  if (!c.chasisMaterialConfigs.empty()) SetChasisMaterial(c.defaultChasisMaterial);
  if (!c.wheelConfigs().empty()) SetWheel(c.defaultWheel);

  // The unlock list is read before Load runs, because Load may call Save, which writes this list
  // back. An empty list at that point would erase the stored unlocks.
  UnlockedParts.clear();
  for (SavedConfig& saved : GameData::GetArray<SavedConfig>(PartsPrefsTag()))
    UnlockedParts.emplace_back(std::move(saved.category), std::move(saved.parts));
  if (!c.wheelConfigs().empty()) {
    // The configured default is clamped before it is used as an index: a default of 9 with four
    // wheels unlocks wheel 3.
    int wheel = std::clamp(c.defaultWheel, 0, static_cast<int>(c.wheelConfigs().size()) - 1);
    Unlock(c.wheelConfigs()[static_cast<std::size_t>(wheel)]);  // the factory wheel is always unlocked
  }
  // FollowCar also sets carBehaviour_, which SetBodyKit needs to hang kits on separate parts, so
  // it has to happen before Load mounts any kit.
  FollowCar(car.GetComponent<CarBehaviour>());
  // A subwoofer that is always shown must not react to the trunk, or closing the trunk would hide
  // it; hence no trunk is followed then.
  FollowTrunk(c.showSubwooferAlways ? nullptr : Trunk(carParts_));
  initialized_ = true;
}

void TuningController::Load() {
  const TuningConfig& c = Config();
  // There are three outcomes. A readable record is used as it is, an unreadable one gives way to
  // the defaults without a write, and a missing one is created from the defaults and saved at
  // once.
  if (GameData::HasKey(PrefsTag())) {
    std::optional<TuningState> stored = GetTuningState(carId);
    if (stored) {
      savedState = *stored;
      currentState = stored->Clone();
    } else {
      // Shown as the default, but the stored text stays until the player saves a new tuning.
      engine::Debug::LogError("The stored tuning of {0} cannot be read; showing the default tuning", carId);
      savedState = c.DefaultState();
      currentState = c.DefaultState();
    }
  } else {
    savedState = c.DefaultState();
    currentState = c.DefaultState();
    Save();
  }
  // Both states are filled by now. The argument is a copy, which matters because the setters write
  // to currentState while ApplyState is still reading the record.
  ApplyState(currentState);
}

// Writes the unlocked options and the shown tuning under their separate keys, then makes the shown
// tuning the new point of return for Revert.
void TuningController::Save() {
  std::vector<SavedConfig> unlocked;
  for (const auto& [category, parts] : UnlockedParts) unlocked.push_back(SavedConfig{category, parts});
  GameData::SetArray(PartsPrefsTag(), std::move(unlocked));
  GameData::SetString(PrefsTag(), currentState.Serialize());
  savedState = currentState.Clone();
}

// Drops unsaved tuning changes and rebuilds the car from the saved record. Options unlocked in the
// meantime stay unlocked, as UnlockedParts is not touched.
void TuningController::Revert() {
  currentState = savedState.Clone();
  ApplyState(currentState);
}

// Shows a random tuning without saving it: currentState follows through the setters, while
// savedState and the stored record stay as they were, so Revert brings the old look back.
void TuningController::ApplyRandomState(int tear, bool transparentWindowColor, bool usePoliceLights) {
  ApplyState(Config().GenerateRandomState(tear, transparentWindowColor, usePoliceLights));
}

// The record comes by value so that passing currentState itself works. Features whose switch is
// off are skipped, and their fields in currentState keep the value they had.
void TuningController::ApplyState(TuningState state) {
  const TuningConfig& c = Config();
  // The order counts from here on. The body material comes before the colour that tints it, the
  // wheel before its colour and rim size, and the body before the spoiler that copies its finish.
  if (c.chasisMaterial) SetChasisMaterial(state.chasisMaterial);
  if (c.chasisColor) SetChasisColor(state.chasisColor);
  if (c.wheels) SetWheel(state.wheel);
  if (c.wheelColor) SetWheelColor(state.wheelColor);
  if (c.glassColor) SetGlassColor(state.glassColor);
  if (c.doors) SetDoors(state.door);
  if (c.wheelDiscSize)
    SetWheelDiscSize(state.wheel, state.GetDiskSize(state.wheel, c.wheelConfigs(), c.defaultWheelDiscSize));
  if (c.wheelCamber) {
    SetFrontCamber(state.frontCamber);
    SetRearCamber(state.rearCamber);
  }
  if (c.clirrens) {
    SetFrontClirrens(state.frontClirrens);
    SetRearClirrens(state.rearClirrens);
  }
  if (c.carNumber) SetCarNumber(state.carNumber);
  if (c.spoilers) SetSpoiler(state.spoiler);
  if (c.policeFlasher) SetPoliceFlasher(state.policeFlasher);
  if (c.mainStroboscope) SetMainStroboscope(state.mainStroboscope);
  if (c.secondaryStroboscope) SetSecondaryStroboscope(state.secondaryStroboscope);
  if (c.rearStroboscope) SetRearStroboscope(state.rearStroboscope);
  if (c.subwoofer) SetSubwoofer(state.subwoofer);
  if (c.subwooferColor) SetSubwooferColor(state.subwoowerColor);
  if (c.paint && paintTuning_) paintTuning_->SelfPaint(state.imageDecals.list, state.textDecals.list);
  // The tier setters only record their choice. The controller sees the lot in one go at
  // RecalculateControllerValues below, which therefore has to follow the last of them.
  if (c.pistons) SetPistonsTear(state.pistonsTear);
  if (c.cylinders) SetCylindersTear(state.cylindersTear);
  if (c.clutch) SetClutchTear(state.clutchTear);
  if (c.gearbox) SetGearBoxTear(state.gearBoxTear);
  if (c.exhaust) SetExhaustTear(state.exhaustTear);
  if (c.fuelSystem) SetFuelSystemTear(state.fuelSystemTear);
  if (c.airSystem) SetAirSystemTear(state.airSystemTear);
  if (c.turbo) SetTurboTear(state.turboTear);
  if (c.brakes) SetBrakesTear(state.brakesTear);
  if (c.weightReduction) SetWeightReduction(state.weightReduction);
  RecalculateControllerValues();
  // The steps above may have replaced the chassis materials, which then lack the dirt values.
  if (auto* dirt = GetComponentInChildren<DirtController>(true)) dirt->InitMaterials();
}

// --- performance ---

namespace {
// Gives null for a feature that is off or has no options, so the caller can skip it. A tier beyond
// the list is clamped: 7 out of 4 options picks index 3. The pointer leads into the config's own
// list and lasts no longer than that list.
template <class Option>
const Option* Chosen(bool enabled, const std::vector<Option>& options, int tear) {
  if (!enabled || options.empty()) return nullptr;
  return &options[static_cast<std::size_t>(std::clamp(tear, 0, static_cast<int>(options.size()) - 1))];
}
}  // namespace

// Sums the chosen parts onto a fresh copy of the baseline, never onto the controller's current
// values, so repeated calls do not pile up. With a baseline top speed of 200, pistons adding 10
// and a turbo adding 15, each call gives 225.
void TuningController::RecalculateControllerValues() {
  Vexa_CarControllerV3* controller = controller_.Get();
  if (!controller) return;
  const TuningConfig& c = Config();
  const TuningState& s = currentState;
  ControllerVariables v = defaultControllerVariables;

  // These three are kept in typed pointers because they carry fields of their own, handled further
  // down. They also go into the list below, so their shared bonuses are counted like those of the
  // other parts.
  const GearBoxConfig* gearbox = Chosen(c.gearbox, c.gearBoxConfigs, s.gearBoxTear);
  const TurboConfig* turbo = Chosen(c.turbo, c.turboConfigs, s.turboTear);
  const WeightReductionConfig* weight = Chosen(c.weightReduction, c.weightReductionConfigs, s.weightReduction);
  const PerformanceConfig* parts[] = {
      Chosen(c.pistons, c.pistonConfigs, s.pistonsTear),
      Chosen(c.cylinders, c.cylinderConfigs, s.cylindersTear),
      Chosen(c.clutch, c.clutchConfigs, s.clutchTear),
      Chosen(c.exhaust, c.exhaustConfigs, s.exhaustTear),
      Chosen(c.fuelSystem, c.fuelSystemConfigs, s.fuelSystemTear),
      Chosen(c.airSystem, c.airSystemConfigs, s.airSystemTear),
      turbo,
      Chosen(c.brakes, c.brakeConfigs, s.brakesTear),
      gearbox,
      weight,
  };
  for (const PerformanceConfig* part : parts) {
    if (!part) continue;
    v.maxSpeed += part->maxSpeed;
    v.engineTorque += part->engineTorque;
    v.engineInertia += part->engineInertia;
    v.maxEngineSoundPitch += part->maxSoundPitch;
    v.brakeTorque += part->brakeTorque;
    // The flame is a logical or: a single part can switch it on, and no part can switch off one
    // that the baseline already has.
    v.useExhaustFlame = v.useExhaustFlame || part->useExhaustFlame;
  }
  controller->maxspeed = v.maxSpeed;
  controller->engineTorque = v.engineTorque;
  controller->engineInertia = v.engineInertia;
  // The controller's sound-pitch property reads the engine sound and ignores writes.
  controller->brakeTorque = v.brakeTorque;
  controller->useExhaustFlame = v.useExhaustFlame;
  // Gearbox values replace the controller's instead of adding to them. Without a gearbox option,
  // the controller's present gears and shift timing are left alone.
  if (gearbox) {
    controller->gearShiftingDelay = gearbox->gearShiftingDelay;
    controller->gearShiftingThreshold = gearbox->gearShiftingTreshold;
    controller->totalGears = gearbox->totalGears;
  }
  if (turbo) controller->useTurbo = turbo->useTurbo;
  if (weight) {
    // The controller's own reference to the body is preferred; the component lookup covers a
    // controller whose reference is not set.
    engine::Rigidbody* body = controller->rigid ? controller->rigid.Get() : controller->GetComponent<engine::Rigidbody>();
    // The mass is worked out from the baseline and not from the body's present mass, so changing
    // tiers does not compound: with a baseline of 1400 and a reduction of 150 it is 1250 however
    // often this runs.
    if (body) body->mass = defaultControllerVariables.mass - static_cast<float>(weight->weightReduction);
  }
  // Both calls come last so that they run with the torque, speed and gear values just written.
  controller->CalculateEngineCurves();
  controller->SoundsInitialize();
}

// Turns a requested index into one that fits the list. With three options, 5 becomes 2 and -1
// becomes 0, each with a warning. An empty list gives 0, which is not a valid index there, so
// callers test for an empty list before they use the result; it is logged as an error only when
// the feature is on.
int TuningController::ClampOption(int index, std::size_t count, const char* feature, bool enabled) const {
  if (count == 0) {
    if (enabled) engine::Debug::LogError("The tuning config of {0} has no {1} options", carId, feature);
    return 0;
  }
  // The count is known to be above zero here, and it is converted to int first so that a negative
  // index compares correctly.
  const int last = static_cast<int>(count) - 1;
  if (index < 0 || index > last) {
    int clamped = std::clamp(index, 0, last);
    engine::Debug::LogWarning("The {0} option {1} of {2} is out of range; using {3}", feature, index, carId, clamped);
    return clamped;
  }
  return index;
}

// Clamps like ClampOption but without a log, and writes straight into the given field of
// currentState. An empty list gives tier 0.
void TuningController::SetTear(int& tear, int value, std::size_t count) {
  tear = count == 0 ? 0 : std::clamp(value, 0, static_cast<int>(count) - 1);
}

// This setter and the tier setters after it change only the record. Whoever calls one on its own
// has to call RecalculateControllerValues afterwards for the car to drive differently.
void TuningController::SetPistonsTear(int t) { SetTear(currentState.pistonsTear, t, Config().pistonConfigs.size()); }
void TuningController::SetCylindersTear(int t) {
  SetTear(currentState.cylindersTear, t, Config().cylinderConfigs.size());
}
void TuningController::SetClutchTear(int t) { SetTear(currentState.clutchTear, t, Config().clutchConfigs.size()); }
void TuningController::SetGearBoxTear(int t) { SetTear(currentState.gearBoxTear, t, Config().gearBoxConfigs.size()); }
void TuningController::SetExhaustTear(int t) { SetTear(currentState.exhaustTear, t, Config().exhaustConfigs.size()); }
void TuningController::SetFuelSystemTear(int t) {
  SetTear(currentState.fuelSystemTear, t, Config().fuelSystemConfigs.size());
}
void TuningController::SetAirSystemTear(int t) {
  SetTear(currentState.airSystemTear, t, Config().airSystemConfigs.size());
}
void TuningController::SetTurboTear(int t) { SetTear(currentState.turboTear, t, Config().turboConfigs.size()); }
void TuningController::SetBrakesTear(int t) { SetTear(currentState.brakesTear, t, Config().brakeConfigs.size()); }
void TuningController::SetWeightReduction(int t) {
  SetTear(currentState.weightReduction, t, Config().weightReductionConfigs.size());
}

// --- unlocking ---

void TuningController::Unlock(const BaseConfig& option) {
  // An option that is always locked is never recorded. For the others the category entry is made
  // on first use and the index is added once, so unlocking twice changes nothing. The result is
  // stored only at the next Save.
  if (option.LockedAlways()) return;
  auto it = std::find_if(UnlockedParts.begin(), UnlockedParts.end(),
                         [&](const auto& entry) { return entry.first == option.category; });
  if (it == UnlockedParts.end()) {
    UnlockedParts.emplace_back(option.category, std::vector<int>{});
    // Adding an entry invalidates the iterator from the search, so it is taken again from the new
    // end.
    it = UnlockedParts.end() - 1;
  }
  if (std::find(it->second.begin(), it->second.end(), option.index) == it->second.end())
    it->second.push_back(option.index);
}

bool TuningController::IsConfigUnlocked(const BaseConfig& option) const {
  // The order of the tests sets the priority: a permanent lock beats the default flag, and the
  // default flag beats the remaining locks. Any other option needs both its secondary and its
  // primary condition met.
  if (option.LockedAlways()) return false;
  if (option.IsDefaultConfig) return true;
  return option.SecondaryUnlocked() && IsConfigPrimaryUnlocked(option);
}

bool TuningController::IsConfigPrimaryUnlocked(const BaseConfig& option) const {
  // Answers for the primary lock alone; permanent locks and default options are dealt with in
  // IsConfigUnlocked. Lock types other than none and mission are open once Unlock has recorded the
  // option's index under its category.
  switch (option.PrimaryLock()) {
    case LockType::NONE:
      return true;
    case LockType::MISSION:
      return LockServices::IsMissionCompleted(option.missionId);
    default: {
      auto it = std::find_if(UnlockedParts.begin(), UnlockedParts.end(),
                             [&](const auto& entry) { return entry.first == option.category; });
      return it != UnlockedParts.end() &&
             std::find(it->second.begin(), it->second.end(), option.index) != it->second.end();
    }
  }
}

// --- stored tuning of any car ---

std::optional<TuningState> TuningController::GetTuningState(const std::string& carId) {
  // Works without a live controller, as it needs only the car id. The result is empty when the
  // stored text cannot be read as a tuning.
  return TuningState::FromJson(GameData::GetString(StringExtensions::GetStableHashString(carId)));
}

std::optional<TuningState> TuningController::GetTuningState(const CarState* car) {
  // No car gives a plain TuningState, not an empty result and not the factory defaults of any
  // config.
  if (!car) return TuningState();
  return GetTuningState(car->id);
}

// Removes the stored tuning only. A live controller keeps what it shows, and the next Load for
// this car finds no key and stores the defaults anew.
void TuningController::ClearTuningState(const std::string& carId) {
  GameData::DeleteKey(StringExtensions::GetStableHashString(carId));
}

// --- materials ---

engine::Material* TuningController::MakeOwnedCopy(const engine::Material& source) {
  // The copy belongs to bodyMaterials_, and the returned pointer is valid until ReleaseOwned or
  // OnDestroy removes it. The name suffix is left out for a copy that already counts as a runtime
  // material, so copies of copies do not collect suffixes.
  auto copy = std::make_unique<engine::Material>(source);
  if (!MaterialPainter::IsRuntimeMaterial(copy.get())) copy->SetName(source.Name() + " (Instance)");
  // The plain pointer is taken before the move. The material stays at its address when the list
  // grows, so renderers can go on using it.
  engine::Material* raw = copy.get();
  bodyMaterials_.push_back(std::move(copy));
  return raw;
}

void TuningController::ReleaseOwned(engine::Material* material) {
  // Only copies this component made are released; a renderer's own copies stay with it.
  auto owned = std::find_if(bodyMaterials_.begin(), bodyMaterials_.end(),
                            [&](const auto& m) { return m.get() == material; });
  if (owned == bodyMaterials_.end()) return;
  for (const auto& holder : chasisRenderers_) {
    // The slots of each body renderer are searched, not only the one its holder names, because
    // freeing a material that is still in use would leave a renderer with a dangling pointer.
    engine::Renderer* r = holder ? holder->Renderer() : nullptr;
    if (!r) continue;
    for (engine::Material* m : r->SharedMaterials())
      if (m == material) return;  // still shown
  }
  bodyMaterials_.erase(owned);
}

// The option that currentState points at, or null when the config lists none. The index is clamped
// again here, since currentState can be filled from a stored record without passing through a
// setter.
const MaterialConfig* TuningController::CurrentMaterialOption() const {
  const auto& options = Config().chasisMaterialConfigs;
  if (options.empty()) return nullptr;
  int index = std::clamp(currentState.chasisMaterial, 0, static_cast<int>(options.size()) - 1);
  return &options[static_cast<std::size_t>(index)];
}

namespace {
// Null covers a holder without a renderer, an index outside the renderer's list and an empty slot,
// so callers need a single test.
engine::Material* SlotMaterial(const RendererHolder& holder) {
  engine::Renderer* r = holder.Renderer();
  if (!r) return nullptr;
  const auto& list = r->SharedMaterials();
  if (holder.materialIndex < 0 || holder.materialIndex >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(holder.materialIndex)];
}
}  // namespace

// Puts one new copy of the option's material on the body holders together, so the body stays
// uniform and a later tint reaches it through that copy. The choice is recorded even if the option
// turns out to have no material; the car then keeps its present look.
void TuningController::SetChasisMaterial(int index) {
  const TuningConfig& c = Config();
  const int chosen = ClampOption(index, c.chasisMaterialConfigs.size(), "body material", c.chasisMaterial);
  currentState.chasisMaterial = chosen;
  if (c.chasisMaterialConfigs.empty()) return;
  const MaterialConfig& option = c.chasisMaterialConfigs[static_cast<std::size_t>(chosen)];
  if (!option.material) {
    engine::Debug::LogError("The body material option {0} of {1} has no material", chosen, carId);
    return;
  }
  engine::Material* copy = MakeOwnedCopy(*option.material);
  // The option's finish goes on before the player's tint, so the tint has the last word on a
  // material that can be coloured.
  if (const CarMaterialSettings* settings = option.materialSettings) {
    copy->SetFloat("_Metallic", settings->metallic);
    copy->SetFloat("_Glossiness", settings->smoothness);
    copy->SetFloat("_GlossMapScale", settings->smoothness);
    copy->SetColor("_MaskColor", settings->customColor);
  }
  if (chasisRenderers_.size() >= 2 && chasisRenderers_[0] && chasisRenderers_[0]->Renderer()) {
    // The painted decals stay on the new material.
    if (engine::Material* first = chasisRenderers_[0]->Renderer()->SharedMaterial())
      copy->SetTexture("_DecalTex", first->GetTexture("_DecalTex"));
  }
  // An option without settings counts as colourable. The tint is taken from currentState, so the
  // chosen colour survives a change of material.
  const bool colorable = !option.materialSettings || option.materialSettings->colorable;
  if (colorable && c.chasisColor) MaterialPainter::ApplyTint(copy, currentState.chasisColor);
  std::vector<engine::Material*> previous;
  for (const auto& holder : chasisRenderers_) {
    engine::Renderer* r = holder ? holder->Renderer() : nullptr;
    if (!r) continue;
    // The old material has to be noted before ApplyMaterial replaces it, as nothing else records
    // what the slot held.
    previous.push_back(SlotMaterial(*holder));
    MaterialPainter::ApplyMaterial(copy, holder->materialIndex, *r, true);
  }
  if (spoiler_) ApplySpoilerParameters(copy);
  // Holders may share a material, so duplicates are removed: three holders on one old copy leave
  // one entry. The release waits until the holders have switched, because ReleaseOwned keeps a
  // material that is still in a slot.
  std::sort(previous.begin(), previous.end());
  previous.erase(std::unique(previous.begin(), previous.end()), previous.end());
  for (engine::Material* m : previous)
    if (m != copy) ReleaseOwned(m);
}

std::vector<CarChasisRenderer*> TuningController::ChasisHolders() const {
  // Before Initialize the body renderers are found on the spot.
  if (chasisRenderers_.empty()) return GetComponentsInChildren<CarChasisRenderer>(true);
  std::vector<CarChasisRenderer*> out;
  for (const auto& holder : chasisRenderers_)
    if (holder) out.push_back(holder.Get());
  return out;
}

// Moves the body off shared template materials without changing its look. Holders on the same
// template share one copy: templates A, A and B give two copies. A holder already on a runtime
// material is skipped and keeps it.
void TuningController::OwnChasisMaterials() {
  std::vector<std::pair<engine::Material*, engine::Material*>> copies;  // template, copy
  for (CarChasisRenderer* holder : ChasisHolders()) {
    engine::Renderer* r = holder ? holder->Renderer() : nullptr;
    engine::Material* m = holder ? SlotMaterial(*holder) : nullptr;
    if (!r || !m || MaterialPainter::IsRuntimeMaterial(m)) continue;
    auto known = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == m; });
    engine::Material* copy = known != copies.end() ? known->second : MakeOwnedCopy(*m);
    if (known == copies.end()) copies.emplace_back(m, copy);
    MaterialPainter::ApplyMaterial(copy, holder->materialIndex, *r, true);
  }
}

// Lists each body material once, in holder order, so a caller that changes them does not treat a
// shared one twice.
std::vector<engine::Material*> TuningController::ChasisMaterials() const {
  std::vector<engine::Material*> out;
  for (CarChasisRenderer* holder : ChasisHolders()) {
    engine::Material* m = holder ? SlotMaterial(*holder) : nullptr;
    if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  return out;
}

void TuningController::SetChasisColor(const engine::Color& color) {
  const TuningConfig& c = Config();
  // The colour is recorded before the check below. If the present material cannot be coloured the
  // car does not change, but SetChasisMaterial applies the colour once a colourable one is chosen.
  currentState.chasisColor = FiniteColor(color, c.defaultChasisColor);
  if (c.chasisMaterial) {
    const MaterialConfig* option = CurrentMaterialOption();
    if (option && option->materialSettings && !option->materialSettings->colorable) return;
  }
  engine::Material* last = nullptr;
  for (const auto& holder : chasisRenderers_) {
    engine::Renderer* r = holder ? holder->Renderer() : nullptr;
    engine::Material* m = holder ? SlotMaterial(*holder) : nullptr;
    if (!r || !m) continue;
    // A template's material is shared by every car made from it: colour a copy of our own.
    if (!MaterialPainter::IsRuntimeMaterial(m)) {
      // The copy is put in the slot before it is tinted. Each holder found on a template gets a
      // copy of its own here, unlike in OwnChasisMaterials.
      m = MakeOwnedCopy(*m);
      MaterialPainter::ApplyMaterial(m, holder->materialIndex, *r, true);
    }
    MaterialPainter::ApplyTint(m, currentState.chasisColor);
    last = m;
  }
  // The spoiler follows the last body material that was tinted; if none was, it is left alone.
  if (spoiler_ && last) ApplySpoilerParameters(last);
}

void TuningController::ApplySpoilerParameters(const engine::Material* body) {
  // Does nothing without a body material or a spoiler renderer, so callers may use it before a
  // spoiler is mounted. Colour and finish values are carried over, while the spoiler keeps its own
  // textures.
  engine::Renderer* renderer = spoilerRenderer_.Get();
  if (!body || !renderer) return;
  // The spoiler's own copy carries the body's colour and finish.
  engine::Material* target = renderer->material();
  if (!target) return;
  target->SetColor("_MaskColor", body->GetColor("_MaskColor"));
  target->SetFloat("_Metallic", body->GetFloat("_Metallic"));
  target->SetFloat("_Glossiness", body->GetFloat("_Glossiness"));
  target->SetFloat("_GlossMapScale", body->GetFloat("_GlossMapScale"));
  MaterialPainter::ApplyMaterial(target, 0, *renderer, true);
}

void TuningController::SetGlassColor(const engine::Color& color) {
  currentState.glassColor = FiniteColor(color, Config().defaultGlassColor);
  const engine::Color& c = currentState.glassColor;
  // Even fully clear glass keeps a slight tint: alpha 0 gives 0.1, 0.5 gives 0.55 and 1 gives 1.
  // Only the material gets this strength; currentState keeps the alpha as given, so applying it
  // again does not darken the glass.
  const float strength = 0.1f + 0.9f * engine::Mathf::Clamp01(c.a);
  // The shared window material is made once, from the first tone renderer, and put on them all.
  // Later calls only tint it again. If there is no source yet, the colour is still recorded.
  if (!windowMaterial_) {
    if (toneRenderers_.empty() || !toneRenderers_[0]) return;
    engine::Material* source = SlotMaterial(*toneRenderers_[0]);
    if (!source) return;
    windowMaterial_ = std::make_unique<engine::Material>(*source);
    windowMaterial_->SetName(source->Name() + " (Instance)");
    for (const auto& holder : toneRenderers_)
      if (holder && holder->Renderer())
        MaterialPainter::ApplyMaterial(windowMaterial_.get(), holder->materialIndex, *holder->Renderer(), true);
  }
  MaterialPainter::ApplyTint(windowMaterial_.get(), engine::Color(c.r, c.g, c.b, strength));
}

void TuningController::SetDoors(int index) {
  const TuningConfig& c = Config();
  // The index is recorded before the empty-list test, and ClampOption has made it fit whenever the
  // list has entries.
  currentState.door = ClampOption(index, c.doorConfigs.size(), "door", c.doors);
  if (c.doorConfigs.empty()) return;
  const DoorsConfig& option = c.doorConfigs[static_cast<std::size_t>(currentState.door)];
  // Only the front doors take the option; the rear doors keep their own motion.
  for (const auto& part : carParts_) {
    if (!part || (part->type != CarPartType::DOOR_FL && part->type != CarPartType::DOOR_FR)) continue;
    InteractiveCarPart* door = part->Interactive();
    if (!door) continue;
    // Closed first, so the opened pose is measured from the closed one.
    door->Reset();
    door->moveOnInteract = option.move;
    door->rotateOnInteract = option.rotate;
    engine::Vector3 offset = option.position;
    engine::Vector3 turn = option.rotation;
    // Mirroring across the car's length flips the sideways offset and the turns about y and z. A
    // left door with offset (0.1, 0, 0.2) and turn (0, 60, 10) becomes (-0.1, 0, 0.2) and (0, -60,
    // -10) on the right.
    if (part->type == CarPartType::DOOR_FR) {  // the right door mirrors the left one
      offset.x = -offset.x;
      turn.y = -turn.y;
      turn.z = -turn.z;
    }
    const engine::Transform& t = door->transform();
    // The targets are full local poses, the closed pose plus the option's change, which is why the
    // door was reset first: from an open door the change would be added twice.
    door->targetLocalPosition = t.LocalPosition() + offset;
    door->targetLocalRotation = t.LocalEulerAngles() + turn;
  }
}

void TuningController::SetCarNumber(const std::string& text) {
  currentState.carNumber = text;
  if (carNumber_) carNumber_->UpdateNumber(text);
  for (const auto& t : carNumberTexts_)
    if (t) t->UpdateNumber(text);
}

// --- body kits ---

engine::Transform* TuningController::KitParent() const {
  // Kits hang on the chassis when the controller has one, otherwise on the car itself. The cast is
  // there because this const method hands out a transform that callers attach children to.
  if (controller_ && controller_->chassis) return &controller_->chassis->transform();
  return &const_cast<TuningController*>(this)->transform();
}

void TuningController::ReturnToPool(engine::GameObject* instance) {
  if (!instance) return;
  // Recorded materials go back on before the instance enters the pool. Otherwise the next car to
  // reuse it would show this car's wheel material, which is freed when the wheel changes or the
  // car is destroyed. Body kits have no such entries and pass straight through.
  for (auto it = restores_.begin(); it != restores_.end();) {
    if (it->instance.Get() == instance) {
      if (it->renderer) it->renderer->SetSharedMaterials(it->materials);
      it = restores_.erase(it);
    } else {
      ++it;
    }
  }
  PrefabPool::Destroy(instance, kPoolCacheTime);
}

template <class Kit>
engine::GameObject* TuningController::SetBodyKit(const std::vector<Kit>& options, int& index, int newIndex,
                                                 engine::Ref<engine::GameObject>& mounted, const char* feature,
                                                 bool enabled) {
  // Here index is the kit's field in currentState and mounted its slot on the car. The old kit
  // goes back before the new option is looked at, so an empty list or a choice without a model
  // leaves the slot empty. A non-null result tells the caller that the list has entries and that
  // index fits it.
  index = ClampOption(newIndex, options.size(), feature, enabled);
  if (mounted) ReturnToPool(mounted.Get());
  mounted.Reset();
  if (options.empty()) return nullptr;
  const Kit& option = options[static_cast<std::size_t>(index)];
  const engine::Prefab* model = option.model();
  if (!model) return nullptr;  // the "none" choice
  engine::GameObject* kit = PrefabPool::InstantiatePooledObj(model);
  if (!kit) return nullptr;
  // The option's pose is relative to KitParent, even for a kit that ends up on a door or trunk, so
  // it is set there before any move to a part.
  kit->transform().SetParent(KitParent(), false);
  kit->transform().SetLocalPosition(option.position);
  kit->transform().SetLocalEulerAngles(option.rotation);
  kit->transform().SetLocalScale(engine::Vector3(option.scale, option.scale, option.scale));
  // Only a car with separated parts passes kits on to them. Otherwise the kit stays on the
  // chassis, as does one whose option names the chassis.
  if (carBehaviour_ && carBehaviour_->Chasis() == CarBehaviour::ChasisType::SEPARATED &&
      option.part != CarPartType::CHASIS) {
    if (CarPart* part = carBehaviour_->Get(option.part)) {
      // An open part takes the kit as if closed, so the kit follows it when it closes.
      if (part->IsOpened() && part->Interactive())
        part->Interactive()->SetChild(kit->transform());
      else
        kit->transform().SetParent(&part->transform(), true);
    } else {
      engine::Debug::LogWarning("The car {0} has no part {1} for its {2}; it stays on the chassis", carId,
                                static_cast<int>(option.part), feature);
    }
  }
  mounted = kit;
  return kit;
}

void TuningController::SetSpoiler(int index) {
  const TuningConfig& c = Config();
  engine::GameObject* kit = SetBodyKit(c.spoilerConfigs, currentState.spoiler, index, spoiler_, "spoiler", c.spoilers);
  // The renderer is replaced along with the kit, and cleared when there is none, so later body
  // colours do not reach a spoiler that is back in the pool.
  spoilerRenderer_ = kit ? kit->GetComponentInChildren<engine::Renderer>(true) : nullptr;
  // A mounted spoiler takes the place of the car's own air brake.
  if (auto* airBrake = gameObject().GetComponentInChildren<AirBrakeInteraction>(true)) airBrake->SetEnabled(!kit);
  if (kit && !chasisRenderers_.empty() && chasisRenderers_[0] && chasisRenderers_[0]->Renderer())
    ApplySpoilerParameters(chasisRenderers_[0]->Renderer()->SharedMaterial());
}

void TuningController::SetPoliceFlasher(int index) {
  const TuningConfig& c = Config();
  SetBodyKit(c.policeFlasherConfigs, currentState.policeFlasher, index, policeFlasher_, "police flasher",
             c.policeFlasher);
}

void TuningController::PlaceSymmetricKit(engine::GameObject& kit, const SymmetricBodyKitConfig& option) {
  // A strobe kit places its light and the mirrored twin at the option's offset.
  if (auto* pair = kit.GetComponent<SymmetricPosition>())
    pair->SetOffset(option.positionOffset, option.rotationOffset);
}

void TuningController::SetMainStroboscope(int index) {
  const TuningConfig& c = Config();
  engine::GameObject* kit =
      SetBodyKit(c.mainStroboscopeConfigs, currentState.mainStroboscope, index, mainStrobe_, "main strobe",
                 c.mainStroboscope);
  // A kit exists only if SetBodyKit found an option, so the index it stored fits the list and can
  // be used as it stands.
  if (kit) PlaceSymmetricKit(*kit, c.mainStroboscopeConfigs[static_cast<std::size_t>(currentState.mainStroboscope)]);
}

void TuningController::SetSecondaryStroboscope(int index) {
  const TuningConfig& c = Config();
  engine::GameObject* kit =
      SetBodyKit(c.secondaryStroboscopeConfigs, currentState.secondaryStroboscope, index, secondaryStrobe_,
                 "secondary strobe", c.secondaryStroboscope);
  if (kit)
    PlaceSymmetricKit(*kit, c.secondaryStroboscopeConfigs[static_cast<std::size_t>(currentState.secondaryStroboscope)]);
}

void TuningController::SetRearStroboscope(int index) {
  const TuningConfig& c = Config();
  engine::GameObject* kit =
      SetBodyKit(c.rearStroboscopeConfigs, currentState.rearStroboscope, index, rearStrobe_, "rear strobe",
                 c.rearStroboscope);
  if (kit) PlaceSymmetricKit(*kit, c.rearStroboscopeConfigs[static_cast<std::size_t>(currentState.rearStroboscope)]);
}

void TuningController::SetSubwoofer(int index) {
  const TuningConfig& c = Config();
  engine::GameObject* kit =
      SetBodyKit(c.subwooferConfigs, currentState.subwoofer, index, subwoofer_, "subwoofer", c.subwoofer);
  subwooferRenderer_ = kit ? kit->GetComponentInChildren<engine::Renderer>(true) : nullptr;
  if (kit) {
    const SubwooferBodyKitConfig& option = c.subwooferConfigs[static_cast<std::size_t>(currentState.subwoofer)];
    if (subwooferRenderer_)
      subwooferRenderer_->shadowCastingMode =
          option.castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    // Otherwise the trunk's events show and hide it.
    CarPart* trunk = Trunk(carParts_);
    // The trunk may already be open when the kit is mounted, and no event would come for that, so
    // its present state decides here.
    kit->SetActive(c.showSubwooferAlways || (trunk && trunk->IsOpened()));
  }
  // A newly mounted instance does not yet have the player's glow, so the recorded colour is
  // applied again.
  SetSubwooferColor(currentState.subwoowerColor);
}

// The old trunk is unsubscribed before the new one is taken, so following the same trunk twice
// does not double the callbacks. Passing null just stops following.
void TuningController::FollowTrunk(CarPart* trunk) {
  if (CarPart* old = followedTrunk_.Get()) {
    old->onBeginOpenStateChange.Unsubscribe(this, &TuningController::OnTrunkBeginOpenStateChange);
    old->onOpenStateChanged.Unsubscribe(this, &TuningController::OnTrunkOpenStateChanged);
  }
  followedTrunk_ = trunk;
  if (!trunk) return;
  trunk->onBeginOpenStateChange.Subscribe(this, &TuningController::OnTrunkBeginOpenStateChange);
  trunk->onOpenStateChanged.Subscribe(this, &TuningController::OnTrunkOpenStateChanged);
}

// Swaps subscriptions in the same way as FollowTrunk, and the car kept here is also the one that
// SetBodyKit and HangOnPart ask for parts.
void TuningController::FollowCar(CarBehaviour* car) {
  if (CarBehaviour* old = carBehaviour_.Get()) {
    old->onChasisStartUpdate.Unsubscribe(this, &TuningController::OnChasisStartUpdate);
    old->onChasisTypeUpdated.Unsubscribe(this, &TuningController::OnChasisTypeUpdated);
  }
  carBehaviour_ = car;
  if (!car) return;
  car->onChasisStartUpdate.Subscribe(this, &TuningController::OnChasisStartUpdate);
  car->onChasisTypeUpdated.Subscribe(this, &TuningController::OnChasisTypeUpdated);
}

void TuningController::OnChasisStartUpdate(CarBehaviour::ChasisType) {
  // The rear strobe goes back to the chassis while the body changes; OnChasisTypeUpdated hangs it
  // on its part again afterwards.
  if (rearStrobe_) rearStrobe_->transform().SetParent(KitParent(), true);
}

template <class Kit>
void TuningController::HangOnPart(engine::GameObject* kit, const std::vector<Kit>& options, int index) {
  // Attaches a mounted kit to the part its option names. Kits meant for the chassis are left where
  // they are, and nothing happens without a kit, options or a car.
  if (!kit || options.empty() || !carBehaviour_) return;
  const Kit& option = options[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(options.size()) - 1))];
  if (option.part == CarPartType::CHASIS) return;
  carBehaviour_->MakeCarPartChild(kit->transform(), option.part, CarPartType::CHASIS);
}

void TuningController::OnChasisTypeUpdated(CarBehaviour::ChasisType) {
  const TuningConfig& c = Config();
  HangOnPart(spoiler_.Get(), c.spoilerConfigs, currentState.spoiler);
  HangOnPart(rearStrobe_.Get(), c.rearStroboscopeConfigs, currentState.rearStroboscope);
}

void TuningController::OnTrunkBeginOpenStateChange(CarPart*, bool willBeOpened) {
  // Showing at the start of the opening and hiding only at the end of the closing, in
  // OnTrunkOpenStateChanged, keeps the subwoofer visible for the whole swing of the lid. The start
  // of a closing is ignored here.
  if (willBeOpened && subwoofer_) subwoofer_->SetActive(true);
}

void TuningController::OnTrunkOpenStateChanged(CarPart*, bool isOpened) {
  if (!isOpened && subwoofer_) subwoofer_->SetActive(false);
}

void TuningController::SetSubwooferColor(const engine::Color& color) {
  // The colour is recorded even with no subwoofer mounted, and SetSubwoofer applies it when one
  // comes.
  currentState.subwoowerColor = FiniteColor(color, Config().defaultSubwooferColor);
  if (subwooferRenderer_)
    if (engine::Material* own = subwooferRenderer_->material())
      own->SetColor("_EmissionColor", currentState.subwoowerColor);
}

void TuningController::Paint(const std::vector<const DecalData*>& decals) {
  // Records decals in currentState without drawing them. Both lists start empty, so the given
  // decals replace the old ones. Text and images are split by type, which keeps the order within
  // each kind but not between them; null entries and other types are dropped.
  currentState.textDecals = LimitedList<TextDecalData>({}, TuningState::TEXT_DECALS_LIMIT);
  currentState.imageDecals = LimitedList<ImageDecalData>({}, TuningState::IMAGE_DECALS_LIMIT);
  for (const DecalData* decal : decals) {
    if (auto* text = dynamic_cast<const TextDecalData*>(decal))
      currentState.textDecals.Add(*text);
    else if (auto* image = dynamic_cast<const ImageDecalData*>(decal))
      currentState.imageDecals.Add(*image);
  }
}

// --- wheels, rims, camber, clearance ---

void TuningController::SetWheel(int index) {
  const TuningConfig& c = Config();
  const auto& wheels = c.wheelConfigs();
  // The choice is recorded first, so the colour and rim steps at the end work for the new wheel.
  currentState.wheel = ClampOption(index, wheels.size(), "wheel", c.wheels);
  if (wheels.empty()) return;
  const WheelConfig& option = wheels[static_cast<std::size_t>(currentState.wheel)];
  // The old material goes once the old wheels have their template materials back.
  std::unique_ptr<engine::Material> oldMaterial = std::move(wheelMaterial_);
  wheelScales_.clear();
  for (const auto& collider : wheelColliders_) {
    if (!collider || !collider->wheelModel) continue;
    engine::Transform& model = *collider->wheelModel;
    std::vector<engine::GameObject*> children;
    // The children are collected before any is returned, because returning one may take it off the
    // model and shift the indices during the loop.
    for (int i = 0; i < model.ChildCount(); ++i) children.push_back(&model.GetChild(i)->gameObject());
    for (engine::GameObject* child : children) ReturnToPool(child);
    // An option without a model still removes the old wheels and mounts none.
    if (!option.model) continue;
    engine::GameObject* instance = PrefabPool::InstantiatePooledObj(option.model);
    if (!instance) continue;
    instance->transform().SetParent(&model, false);
    instance->transform().SetLocalPosition(option.positionOffset);
    instance->transform().SetLocalEulerAngles(option.rotationOffset);
    const bool rear = controller_ && controller_->IsRearWheel(*collider);
    // The option's scale is multiplied by the car's: an option of 1.1 with a rear scale of 1.2
    // gives 1.32 at the back. The rear scale counts only when the config asks for it; otherwise
    // both axles use wheelsScale.
    const float s = option.scale * (c.isSpecialRearWheelSize && rear ? c.wheelsScaleRear : c.wheelsScale);
    instance->transform().SetLocalScale(engine::Vector3(s, s, s));
    if (auto* holder = instance->GetComponentInChildren<CarWheelRenderer>(true)) {
      if (engine::Renderer* r = holder->Renderer()) {
        // The wheel's own materials are noted before the shared copy replaces one of them, since
        // ReturnToPool needs the originals.
        restores_.push_back(Restore{instance, r, r->SharedMaterials()});
        // One copy, made from the first wheel that has a material, serves the whole set, so
        // SetWheelColor tints the wheels with a single call.
        if (!wheelMaterial_)
          if (engine::Material* source = SlotMaterial(*holder)) {
            wheelMaterial_ = std::make_unique<engine::Material>(*source);
            wheelMaterial_->SetName(source->Name() + " (Instance)");
          }
        if (wheelMaterial_) MaterialPainter::ApplyMaterial(wheelMaterial_.get(), holder->materialIndex, *r, true);
      }
    }
    if (auto* scaler = instance->GetComponentInChildren<WheelScale>(true)) {
      scaler->Init(option.minDiscSize, option.maxDiscSize);
      wheelScales_.push_back(scaler);
    }
  }
  oldMaterial.reset();
  // The new copy starts with its template's colour, and the new rims with their own size, so the
  // recorded colour and rim size are applied again where the option allows them.
  if (option.colorable && c.wheelColor) SetWheelColor(currentState.wheelColor);
  if (c.wheelDiscSize && option.changeDiscSize && !wheelScales_.empty())
    SetWheelDiscSize(currentState.wheel,
                     currentState.GetDiskSize(currentState.wheel, wheels, c.defaultWheelDiscSize));
}

void TuningController::SetWheelColor(const engine::Color& color) {
  currentState.wheelColor = FiniteColor(color, Config().defaultWheelColor);
  MaterialPainter::ApplyTint(wheelMaterial_.get(), currentState.wheelColor);
}

void TuningController::SetWheelDiscSize(int wheelIndex, float fraction) {
  const TuningConfig& c = Config();
  const auto& wheels = c.wheelConfigs();
  if (wheels.empty()) {
    if (c.wheelDiscSize) engine::Debug::LogError("The tuning config of {0} has no wheel options", carId);
    return;
  }
  // The scalers belong to the mounted wheels, so the index passed in should be that of the mounted
  // wheel; SetWheel passes currentState.wheel.
  const int index = std::clamp(wheelIndex, 0, static_cast<int>(wheels.size()) - 1);
  const WheelConfig& option = wheels[static_cast<std::size_t>(index)];
  // The config gives its default as a size, while the record holds fractions of the wheel's range.
  // With a range of 0.8 to 1.2, a default size of 1 becomes 0.5.
  const float t = Fraction(fraction, engine::Mathf::InverseLerp(option.minDiscSize, option.maxDiscSize, c.defaultWheelDiscSize));
  currentState.SetDiskSize(index, wheels, t, c.defaultWheelDiscSize);
  // Turns the fraction back into a size: 0.25 in a range of 0.8 to 1.2 gives 0.9. The fraction is
  // recorded above even when the wheel's rims cannot change.
  const float scale = option.minDiscSize + (option.maxDiscSize - option.minDiscSize) * t;
  if (c.wheelDiscSize && option.changeDiscSize)
    for (WheelScale* scaler : wheelScales_) {
      scaler->scaleForce = scale;
      scaler->ChangeWheelScale();
    }
}

void TuningController::RevertDiscSizes() {
  // Copies only the entries both lists have, so lists of different length are no problem and extra
  // entries keep their value. Only the record changes; the rims on the car follow at the next
  // SetWheelDiscSize or SetWheel.
  for (std::size_t i = 0; i < currentState.wheelDiscSizes.size() && i < savedState.wheelDiscSizes.size(); ++i)
    currentState.wheelDiscSizes[i] = savedState.wheelDiscSizes[i];
}

namespace {
void SetCamber(engine::Ref<Vexa_WheelCollider>& wheel, float degrees) {
  if (wheel) wheel->camber = degrees;
}
void SetTravel(engine::Ref<Vexa_WheelCollider>& wheel, float metres) {
  if (!wheel) return;
  // The wheel's own reference to the physics collider is preferred, with a component lookup when
  // it is not set. Without either, the travel stays as it is.
  engine::WheelCollider* physics = wheel->wheelCollider ? wheel->wheelCollider.Get() : wheel->GetComponent<engine::WheelCollider>();
  if (physics) physics->suspensionDistance = metres;
}
}  // namespace

// The input is a fraction of the configured range, not an angle: 0.25 in a range of -10 to 0 gives
// -7.5 degrees. The fraction is recorded before the controller is tested, so it is kept even on a
// car without one.
void TuningController::SetFrontCamber(float fraction) {
  const auto& range = Config().camberConfig;
  currentState.frontCamber =
      Fraction(fraction, engine::Mathf::InverseLerp(range.min, range.max, Config().defaultFrontCamber));
  const float degrees = range.min + (range.max - range.min) * currentState.frontCamber;
  if (!controller_) return;
  SetCamber(controller_->FrontLeftWheelCollider, degrees);
  SetCamber(controller_->FrontRightWheelCollider, degrees);
}

// Works like SetFrontCamber, with the rear default and the rear wheels, so the two axles can
// differ within the same range.
void TuningController::SetRearCamber(float fraction) {
  const auto& range = Config().camberConfig;
  currentState.rearCamber =
      Fraction(fraction, engine::Mathf::InverseLerp(range.min, range.max, Config().defaultRearCamber));
  const float degrees = range.min + (range.max - range.min) * currentState.rearCamber;
  if (!controller_) return;
  SetCamber(controller_->RearLeftWheelCollider, degrees);
  SetCamber(controller_->RearRightWheelCollider, degrees);
}

// Ground clearance is set through the suspension travel of the front wheels. A fraction of 0.5 in
// a range of 0.1 to 0.3 gives 0.2 metres.
void TuningController::SetFrontClirrens(float fraction) {
  const auto& range = Config().clirrensConfig;
  currentState.frontClirrens =
      Fraction(fraction, engine::Mathf::InverseLerp(range.min, range.max, Config().defaultFrontClirrens));
  const float metres = range.min + (range.max - range.min) * currentState.frontClirrens;
  if (!controller_) return;
  SetTravel(controller_->FrontLeftWheelCollider, metres);
  SetTravel(controller_->FrontRightWheelCollider, metres);
}

// The rear counterpart of SetFrontClirrens. A value that is not finite falls back to the rear
// default as a fraction: 0.2 in a range of 0.1 to 0.3 becomes 0.5.
void TuningController::SetRearClirrens(float fraction) {
  const auto& range = Config().clirrensConfig;
  currentState.rearClirrens =
      Fraction(fraction, engine::Mathf::InverseLerp(range.min, range.max, Config().defaultReartClirrens));
  const float metres = range.min + (range.max - range.min) * currentState.rearClirrens;
  if (!controller_) return;
  SetTravel(controller_->RearLeftWheelCollider, metres);
  SetTravel(controller_->RearRightWheelCollider, metres);
}
