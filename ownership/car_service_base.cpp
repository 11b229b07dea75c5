/*
 * Runs a visit of the player's car to a service station: takes it in, lets categories preview
 * changes, and puts it back outside. EnterService fills currentCar_ and car_, which the other
 * steps use until ExitService clears them, and keeps the camera and sun angle that ExitService
 * restores. Within a visit ChangeServiceCategory moves the screen, camera and opened parts
 * together. selectedConfig_ is the item being previewed: ApplyChanges can turn it into a kept
 * change, while DropPreview and OnExitCategory undo it. visit_ numbers the visits, so delayed
 * callbacks from an earlier one do nothing.
 */
#include "ownership/car_service_base.h"

#include <algorithm>
#include <cmath>

#include "car_model/music_player.h"
#include "car_model/tuning_controller.h"
#include "core/coroutine_utility.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/global_audio_system.h"
#include "core/global_events.h"
#include "core/player_blueprints.h"
#include "core/player_coins.h"
#include "core/shop_behaviour.h"
#include "core/static_camera.h"
#include "driving/car_behaviour.h"
#include "driving/car_canvas.h"
#include "driving/car_part.h"
#include "driving/complex_car_part.h"
#include "driving/interactive_car_part.h"
#include "driving/play_scene_services.h"
#include "driving/vexa_car_controller_v3.h"
#include "driving/vexa_enter_exit_car.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "ownership/car_manager_v2.h"
#include "ownership/car_service_camera.h"
#include "ownership/car_service_categories_holder_base.h"
#include "ownership/car_service_category.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_actions_base.h"
#include "services/ads_shower.h"
#include "services/analytics_event.h"
#include "services/analytics_parameter_builder.h"
#include "services/ludo_analytics_manager.h"
#include "ui/environment_controller.h"

const std::set<CarPartType> CarServiceBase::doorParts = {CarPartType::DOOR_FL, CarPartType::DOOR_FR};

namespace {
constexpr float BODY_RELEASE_DELAY = 1.5f;
// Share of the remaining way covered per second of frame time: a 0.02 s frame gives 5 * 0.02 =
// 0.1, and from 0.2 s on the cap of 1 in LateUpdate lands on the pose at once.
constexpr float CAMERA_GLIDE_SPEED = 5;
constexpr float NOON_SUN_ANGLE = 90;
}  // namespace

void CarServiceBase::Describe(engine::Fields& f) {
  f("carPlace", carPlace);
  f("carOutPlace", carOutPlace);
  f("ui", ui);
  f("uiActions", uiActions);
  f("serviceCamera", serviceCamera);
  f("carServiceCategories", carServiceCategories);
  f("inner", inner);
  f("defaultClip", defaultClip);
  f("defaultVolume", defaultVolume);
  f("suspensionClip", suspensionClip);
  f("suspensionVolume", suspensionVolume);
  f("paintClip", paintClip);
  f("paintVolume", paintVolume);
  f("perfornamseClip", perfornamseClip);
  f("performanceVolume", performanceVolume);
  f("serviceReflection", serviceReflection);
}

void CarServiceBase::Handlers(engine::HandlerTable& h) {
  h("SetPlayerInServiceTrigger", &CarServiceBase::SetPlayerInServiceTrigger);
  h("ExitService", &CarServiceBase::ExitService);
}

void CarServiceBase::Awake() {
  if (!ui) ui.Reset(engine::FindObjectOfType<CarServiceUI>(true));
  car_.Reset();
  if (serviceCamera) serviceCamera->gameObject().SetActive(false);
  if (serviceReflection) serviceReflection->gameObject().SetActive(false);
}

void CarServiceBase::Start() { environment_.Reset(EnvironmentController::Instance()); }

void CarServiceBase::OnEnable() {
  isPlayerInServiceTrigger_ = false;
  GlobalEvents::onPlayerInCarStateChanged.Subscribe(this, &CarServiceBase::OnPlayerInCarStateChanged);
  GlobalEvents::onMissionStart.Subscribe(this, &CarServiceBase::OnMissionStart);
}

void CarServiceBase::OnDisable() {
  GlobalEvents::onPlayerInCarStateChanged.Unsubscribe(this, &CarServiceBase::OnPlayerInCarStateChanged);
  GlobalEvents::onMissionStart.Unsubscribe(this, &CarServiceBase::OnMissionStart);
  StopAllRoutines();
}

// The arguments are ignored: getting in and getting out both clear the trigger flag.
void CarServiceBase::OnPlayerInCarStateChanged(bool, Vexa_EnterExitCar*) { SetPlayerInServiceTrigger(false); }

void CarServiceBase::OnMissionStart(BaseMission*) {
  if (isPlayerInServiceTrigger_) SetPlayerInServiceTrigger(false);
}

CarServiceCategory* CarServiceBase::defaultCategory() const {
  return carServiceCategories ? carServiceCategories->defaultCategory.Get() : nullptr;
}

// Gives an empty record when there is no current car or its transform is gone; EnterService then
// refuses the visit.
CarManagerCar CarServiceBase::PlayerCar() {
  const CarRecord* current = PlaySceneServices::CurrentCar();
  if (!current || !current->transform) return {};
  return CarManagerCar(current->transform->gameObject());
}

void CarServiceBase::SetPlayerInServiceTrigger(bool inService) {
  // A car in service blocks only true; false still gets through. The next test drops repeated
  // values, so uiActions hears about changes only.
  if (inService && currentCar_) return;
  if (inService == isPlayerInServiceTrigger_) return;
  isPlayerInServiceTrigger_ = inService;
  if (uiActions) uiActions->OnPlayerInCarService(inService);
}

void CarServiceBase::EnterService() {
  CarManagerCar record = PlayerCar();
  // The car_ test refuses a second entry during a visit, which would overwrite the kept camera and
  // sun angle with the station's own.
  if (car_ || !record.controller || !record.tuningController) {
    engine::Debug::LogWarning("Service station {0}: no player car to take in", gameObject().Name());
    return;
  }
  ++visit_;
  // Read before the service camera is switched on, so this is the view ExitService has to bring
  // back.
  originCamera_.Reset(StaticCamera::Camera());
  if (serviceCamera) {
    serviceCamera->gameObject().SetActive(true);
    serviceCamera->rotate = false;
  }
  // If both cameras sit on one object, switching the old one off would also switch off the one
  // just enabled.
  if (originCamera_ && (!serviceCamera || &originCamera_->gameObject() != &serviceCamera->gameObject()))
    originCamera_->gameObject().SetActive(false);

  currentCar_ = record;
  currentCar_.controller->canControl = false;
  currentCar_.controller->KillEngine();
  car_ = currentCar_.tuningController;
  if (carPlace) currentCar_.PlaceAt(*carPlace);
  CarManagerV2::SetBlinckersEnabled(currentCar_.policeBlinkers, false);
  CarBehaviour::StopCar(*currentCar_.controller, nullptr);

  if (ui) {
    // Entered without the screen's enter button (a guided tour): the screen still serves this visit.
    ui->service.Reset(this);
    ui->car = car_;
  }
  if (uiActions) uiActions->car = car_;
  if (ui) ui->Show();
  ChangeServiceCategory(defaultCategory());
  LudoAnalyticsManager::Send(AnalyticsEvent::ENTER_SERVICE,
                             AnalyticsParameterBuilder().Add("car", GameState::CurrentCar()).Build());

  // The car is held still at first. The delayed step frees it only where ReleasesCarBody agrees;
  // elsewhere it stays kinematic until ExitService.
  if (currentCar_.rigidbody) currentCar_.rigidbody->isKinematic = true;
  engine::Ref<CarServiceBase> self(this);
  const int visit = visit_;
  entryDelay_ = CoroutineUtility::Do(
      *this,
      [self, visit] {
        // The visit number catches a quick return: entered as visit 1, left and entered again as
        // visit 2, the first callback finds 1 != 2 and leaves the new car alone.
        if (!self || self->visit_ != visit || !self->car_) return;
        if (self->serviceReflection) self->serviceReflection->gameObject().SetActive(true);
        if (self->ReleasesCarBody() && self->currentCar_.rigidbody) self->currentCar_.rigidbody->isKinematic = false;
      },
      BODY_RELEASE_DELAY);

  if (currentCar_.behaviour) {
    // Dynamic switching goes off before the separated chassis is set, and stays off until
    // ExitService turns it on again.
    currentCar_.behaviour->dynamicChasisType = false;
    currentCar_.behaviour->SetChasis(CarBehaviour::ChasisType::SEPARATED);
  }
  if (currentCar_.enterExit)
    if (auto* radio = dynamic_cast<MusicPlayer*>(currentCar_.enterExit->MusicPlayer()); radio && radio->IsPlaying())
      radio->StartInteraction();

  onEnterService.Raise(this);

  if (environment_) {
    // Read before noon overwrites it. The refresh below then runs with the new angle in place and
    // before the environment is disabled.
    originSunAngle_ = environment_->SunAngle();
    environment_->SetSunAngle(NOON_SUN_ANGLE);
    environment_->RefreshEnvironment(true);
    environment_->SetEnabled(false);
  }
  if (carPlace) serviceAudio.Reset(GlobalAudioSystem::InstantiateSource(carPlace->Position(), carPlace.Get()));
  if (currentCar_.behaviour) currentCar_.behaviour->SetAllPartsOpened(false, true);
  currentCar_.controller->ResetWheels();
  // Written directly, so entering does not call uiActions->OnPlayerInCarService as
  // SetPlayerInServiceTrigger would.
  isPlayerInServiceTrigger_ = false;
  ActivateInnerObjects(true);
}

// Null means no category: the previous one is hidden and deselected, and nothing new is set up.
// Otherwise the previous panel stays up unless the new category asks for it to be hidden, so one
// can open beside another. Hiding comes before UpdateCategories shows the new panel, so choosing
// the active category again still ends with it visible.
void CarServiceBase::ChangeServiceCategory(CarServiceCategory* category) {
  if (activeCategory_ && ui && (!category || category->hidePreviousCategory))
    ui->SetCategoryUIVisible(*activeCategory_, false);
  if (activeCategory_ && ui) ui->SetCategoryButtonSelected(*activeCategory_, false);
  activeCategory_.Reset(category);
  if (activeCategory_ && ui) ui->SetCategoryButtonSelected(*activeCategory_, true);
  if (activeCategory_) SetCamera();
  UpdateCategories();
}

void CarServiceBase::SetCamera() {
  if (!activeCategory_) return;
  if (uiActions) uiActions->UpdateCategoryUI(activeCategory_.Get());
  if (serviceCamera) {
    // Without a cameraPos the angle stays where the last category left it and only the rotation
    // offset changes.
    if (activeCategory_->cameraPos) {
      const engine::Vector3 euler = activeCategory_->cameraPos->EulerAngles();
      serviceCamera->SetAngle(euler.x, euler.y);
    }
    serviceCamera->offsetRotation = activeCategory_->cameraRotationOffset;
  }
  if (!activeCategory_->PartsToInteract().empty()) SetPartsOpen(activeCategory_->PartsToInteract(), true);
}

void CarServiceBase::UpdateCategories() {
  if (!activeCategory_) return;
  if (ui) ui->SetCategoryUIVisible(*activeCategory_, true);
  if (serviceCamera) serviceCamera->rotate = activeCategory_->useRotation;
  if (ui) ui->UpdateCategory();
}

void CarServiceBase::LateUpdate() {
  // Works only for fixed views: with rotate set, easing towards the pose would pull against the
  // player's dragging.
  if (!activeCategory_ || !serviceCamera || serviceCamera->rotate || !activeCategory_->cameraPos) return;
  const float t = std::min(1.0f, CAMERA_GLIDE_SPEED * engine::Time::deltaTime());
  engine::Transform& cam = serviceCamera->transform();
  const engine::Transform& pose = *activeCategory_->cameraPos;
  cam.SetPositionAndRotation(engine::Vector3::Lerp(cam.Position(), pose.Position(), t),
                             engine::Quaternion::Lerp(cam.Rotation(), pose.Rotation(), t));
}

// Returns to the default category. Parts are closed while activeCategory_ still names the category
// being left, since the change below replaces it. Its panel is hidden here outright, because
// ChangeServiceCategory would leave it up if the default category does not ask for hiding.
void CarServiceBase::OnExitCategory() {
  if (activeCategory_ && !activeCategory_->PartsToInteract().empty())
    SetPartsOpen(activeCategory_->PartsToInteract(), false);
  RevertCar();
  if (activeCategory_ && ui) ui->SetCategoryUIVisible(*activeCategory_, false);
  ChangeServiceCategory(defaultCategory());
  selectedConfig_ = nullptr;
}

void CarServiceBase::RevertCar() {
  if (!car_) return;
  car_->Revert();
  // Runs after Revert, so the controller's values are worked out from the restored car and not
  // from the preview.
  car_->RecalculateControllerValues();
}

void CarServiceBase::DropPreview() {
  // Nothing previewed: the car is left exactly as it is.
  if (!car_ || (!selectedConfig_ && car_->currentState.Serialize() == car_->savedState.Serialize())) return;
  if (activeCategory_ && !activeCategory_->PartsToInteract().empty())
    SetPartsOpen(activeCategory_->PartsToInteract(), false);
  RevertCar();
  selectedConfig_ = nullptr;
}

void CarServiceBase::ApplyChanges() {
  if (!selectedConfig_ || !car_) return;
  const BaseConfig& item = *selectedConfig_;
  // The grid shows the car's factory item as unlocked; it is free to go back to.
  if (item.IsDefaultConfig || car_->IsConfigPrimaryUnlocked(item)) {
    OnChangedApplied();
    return;
  }
  // For coins and blueprints a true answer applies the item at once. A false one opens the
  // matching shop and leaves selectedConfig_ set, so the player can come back and apply the same
  // item again.
  switch (item.PrimaryLock()) {
    case LockType::MONEY:
      if (PlayerCoins::GetCoins(item.Price()))
        OnChangedApplied();
      else
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowCoins);
      break;
    case LockType::BLUEPRINTS:
      if (PlayerBlueprints::GetBlueprints(item.Price()))
        OnChangedApplied();
      else
        ShopBehaviour::Show(ShopBehaviour::OpenAction::ShowBlueprints);
      break;
    case LockType::AD: {
      // A reward may come late: it applies only within the same visit, on the same car, with the
      // same item still selected.
      engine::Ref<CarServiceBase> self(this);
      engine::Ref<TuningController> car = car_;
      const int visit = visit_;
      // Kept only for comparison: the callback does not read through this pointer, and
      // OnChangedApplied takes the item from selectedConfig_.
      const BaseConfig* config = selectedConfig_;
      AdsShower::ShowRewardedAd(AdsType::USE_ORDER, [self, car, visit, config] {
        if (!self || !car || self->visit_ != visit || self->car_ != car || self->selectedConfig_ != config) return;
        self->OnChangedApplied();
      });
      break;
    }
    // Any other lock applies nothing and leaves the preview and the selection as they are.
    default:
      break;
  }
}

void CarServiceBase::OnChangedApplied() {
  if (!car_ || !selectedConfig_) return;
  // Held locally so that the unlock and the event name the same item even if selectedConfig_
  // changes meanwhile. Save follows both the applied state and the unlock, and the event is raised
  // only once the car has been saved.
  const BaseConfig* applied = selectedConfig_;
  car_->ApplyCurrentState();
  car_->Unlock(*applied);
  car_->Save();
  onTuningStateChanged.Raise(this, car_.Get(), applied);
  selectedConfig_ = nullptr;
  if (ui) ui->OnChangedApplied();
  if (uiActions) uiActions->UpdateCategoryUI(activeCategory_.Get());
  if (ui) ui->UpdateCategory();
}

void CarServiceBase::ExitService() {
  // A second call finds car_ empty and returns, so the restoring steps below run once per visit.
  if (!car_ || !currentCar_) return;
  // Nothing unpaid leaves the station.
  DropPreview();
  currentCar_.GetAllBlinckers();
  if (CarCanvas* canvas = engine::FindObjectOfType<CarCanvas>(true)) canvas->UpdateSirenButton();
  if (carOutPlace) currentCar_.PlaceAt(*carOutPlace);
  // Needed when the body was never released: the player left before the delayed step ran, or
  // ReleasesCarBody returned false.
  if (currentCar_.rigidbody) currentCar_.rigidbody->isKinematic = false;
  if (PlaySceneServices::IsPlayerInCar()) {
    currentCar_.controller->canControl = true;
    currentCar_.controller->StartEngine();
  } else {
    GlobalEvents::OnPlayerInCarStateChanged(true, currentCar_.enterExit.Get());
  }
  if (serviceCamera) {
    // The service camera goes off before the original comes on; if they share one object, it ends
    // up active.
    serviceCamera->gameObject().SetActive(false);
    serviceCamera->rotate = false;
  }
  if (originCamera_) originCamera_->gameObject().SetActive(true);
  if (uiActions) uiActions->Hide();
  StopAllRoutines();
  // Besides clearing the screen, a null category stops LateUpdate from moving the service camera
  // between visits.
  ChangeServiceCategory(nullptr);
  car_.Reset();
  // Listeners run with car_ already empty but currentCar_ still filled. currentCar_ is cleared
  // near the end because the steps below still need its behaviour.
  onExitService.Raise(this);
  if (currentCar_.behaviour) currentCar_.behaviour->dynamicChasisType = true;
  if (environment_) {
    // The angle is put back and the environment enabled before the refresh, so the refresh works
    // from the restored state.
    environment_->SetSunAngle(originSunAngle_);
    environment_->SetEnabled(true);
    environment_->RefreshEnvironment(true);
  }
  if (serviceReflection) serviceReflection->gameObject().SetActive(false);
  if (serviceAudio) GlobalAudioSystem::DestroyAudioSource(serviceAudio.Get());
  serviceAudio.Reset();
  GameSaveManager::Save(false);
  SetPlayerInServiceTrigger(false);
  currentCar_ = {};
  ActivateInnerObjects(false);
}

void CarServiceBase::SetPartsOpen(const std::set<CarPartType>& parts, bool open) {
  if (!car_ || parts.empty()) return;
  std::size_t matched = 0;
  for (const auto& part : car_->CarParts()) {
    if (!part || !parts.count(part->type)) continue;
    if (InteractiveCarPart* interactive = part->Interactive()) interactive->SetState(open);
    // The additional parts follow the matched part whatever their own types are, and they do not
    // count as matches.
    if (auto* complex = dynamic_cast<ComplexCarPart*>(part.Get()))
      for (const auto& extra : complex->AdditionalParts())
        if (extra) extra->SetState(open);
    // Counts matching parts, not types: for {DOOR_FL, DOOR_FR} the walk ends at the second match
    // without visiting the rest of the car.
    if (++matched >= parts.size()) break;
  }
}

// A clip that is already playing is not restarted; calling again with it only sets the volume. A
// different clip stops the old one first, so the last test finds the source silent and starts the
// new one. Without serviceAudio, as when carPlace is unset, nothing is played.
void CarServiceBase::PlayClip(engine::AudioClip* clip, float volume) {
  if (!serviceAudio) return;
  if (serviceAudio->clip != clip && serviceAudio->isPlaying()) serviceAudio->Stop();
  serviceAudio->clip = clip;
  serviceAudio->volume = volume;
  if (!serviceAudio->isPlaying()) serviceAudio->Play();
}

void CarServiceBase::OnRotateCamera(engine::PointerEventData& data) {
  if (serviceCamera && serviceCamera->Enabled()) serviceCamera->OnDrag(data);
}

void CarServiceBase::ActivateInnerObjects(bool active) {
  for (const auto& object : inner)
    if (object) object->SetActive(active);
}
