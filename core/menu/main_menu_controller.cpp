/*
 * Decides at Start whether a first car must be chosen, an older record adopted or the stored car
 * shown. All three ways end in OnCurrentCarSelected, as does each move in the cars browser: it
 * stores the car, clears the stand and starts LoadCarModel. The two cameras take turns: a drag or
 * opening the browser brings the orbit camera, and Update returns to the showcase once timer_ has
 * run out and the browser is closed.
 */
#include "core/menu/main_menu_controller.h"

#include <algorithm>

#include "car_model/car_settings.h"
#include "car_model/car_state.h"
#include "car_model/tuning_controller.h"
#include "core/game_save_manager.h"
#include "core/game_state.h"
#include "core/global_events.h"
#include "core/gui_group.h"
#include "core/menu/main_menu_camera.h"
#include "core/menu/main_menu_cars_ui.h"
#include "core/menu/main_menu_ui.h"
#include "core/scene_loader.h"
#include "driving/mouse_orbit_improved.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resource_request.h"
#include "engine/assets/resources.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "services/timed_bonus_controller.h"
#include "services/twenty_min_menu.h"
#include "ui/game_settings.h"

std::vector<const CarState*> MainMenuController::FirstCarList(const std::vector<CarState>& catalogue,
                                                              const std::vector<std::string>& defaultCars) {
  // The result points into the catalogue passed in, so it must not outlive that vector or survive
  // its reallocation.
  std::vector<const CarState*> list;
  for (const std::string& id : defaultCars)
    for (const CarState& car : catalogue)
      if (car.id == id && car.lockType != LockType::LOCKED_ALWAYS) {
        list.push_back(&car);
        // One entry per default id, even if the catalogue repeats the id.
        break;
      }
  std::vector<LockType> kinds;  // in order of first appearance
  std::vector<const CarState*> others;
  for (const CarState& car : catalogue) {
    if (car.lockType == LockType::LOCKED_ALWAYS) continue;
    // Default cars are already at the head of the list.
    if (std::find(defaultCars.begin(), defaultCars.end(), car.id) != defaultCars.end()) continue;
    if (std::find(kinds.begin(), kinds.end(), car.lockType) == kinds.end()) kinds.push_back(car.lockType);
    others.push_back(&car);
  }
  auto kindRank = [&kinds](LockType t) { return std::find(kinds.begin(), kinds.end(), t) - kinds.begin(); };
  // With defaults {free} and a catalogue of m100 (MONEY), ad (AD), m25001 and m500 (both MONEY),
  // kinds is {MONEY, AD} and the order becomes m25001, m500, m100, ad. The sort is stable, so
  // equal costs keep their catalogue order.
  std::stable_sort(others.begin(), others.end(), [&kindRank](const CarState* a, const CarState* b) {
    if (a->lockType != b->lockType) return kindRank(a->lockType) < kindRank(b->lockType);
    return a->cost > b->cost;
  });
  list.insert(list.end(), others.begin(), others.end());
  return list;
}

void MainMenuController::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("carSpawn", carSpawn);
  f("defaultCar", defaultCar);
  f("defaultCars", defaultCars);
  f("dynamicCamera", dynamicCamera);
  f("staticCamera", staticCamera);
  f("timeToEnableStatic", timeToEnableStatic);
  f("defaultCameraAngles", defaultCameraAngles);
  f("timedBonus", timedBonus);
  f("twentyMin", twentyMin);
  f("settings", settings);
  f("ui", ui);
  f("mainUI", mainUI);
  f("carsUI", carsUI);
  f("gameScene", gameScene);
}

void MainMenuController::Handlers(engine::HandlerTable& h) {
  h("OnPlayPressed", &MainMenuController::OnPlayPressed);
  h("OnMyCarsButtonPressed", &MainMenuController::OnMyCarsButtonPressed);
  h("OnCarSelect", &MainMenuController::OnCarSelect);
  h("DisableDefaultCarFlagSelection", &MainMenuController::DisableDefaultCarFlagSelection);
}

void MainMenuController::Awake() {
  if (carsUI) {
    carsUI->gameObject().SetActive(false);
    carsUI->onCarSelected.Subscribe(this, &MainMenuController::OnBrowsedCar);
  }
}

void MainMenuController::OnDestroy() {
  // The browser's event holds a callback into this object, so it has to go before the object does.
  if (carsUI) carsUI->onCarSelected.Unsubscribe(this, &MainMenuController::OnBrowsedCar);
  if (modelRequest_) modelRequest_->Cancel();
}

void MainMenuController::Start() {
  if (settings) settings->Apply();
  engine::Time::SetTimeScale(1);
  const std::string current = GameState::CurrentCar();
  const bool chosen = GameState::DefaultCarSelected();
  if (!chosen && current.empty()) {
    if (ui) {
      auto* catalogue = CarSettings::Instance();
      // A named vector rather than a temporary: both branches of the conditional below are then
      // lvalues, nothing is copied, and the list's pointers lead to the catalogue's own cars.
      static const std::vector<CarState> none;
      ui->SelectCar(FirstCarList(catalogue ? catalogue->cars : none, defaultCars),
                    [this](const CarState& car) { OnDefaultCarSelected(car); });
    }
  } else if (!chosen) {
    // A record from before the first-car choice existed keeps its car and gets the free one.
    if (const CarState* legacy = CarSettings::FindCarById(LEGACY_DEFAULT_CAR)) legacy->SetAvailable(true);
    GameState::SetDefaultCarSelected(true);
    OnCurrentCarSelected(CarSettings::FindCarById(current));
    // Saved last, after the flag and the current car have been set.
    GameSaveManager::Save(false);
  } else {
    // An id that is not in the catalogue may come out as null; OnCurrentCarSelected then falls
    // back to an available car.
    OnCurrentCarSelected(CarSettings::FindCarById(current));
  }
  if (dynamicCamera) dynamicCamera->SetEnabled(false);
  SetStaticCamera(true);
}

void MainMenuController::Update() {
  // Counts on while the browser is open and is reset only by a drag. Closing the browser after
  // more than timeToEnableStatic therefore brings the showcase back at the next update.
  if (!staticCamera || !staticCamera->Enabled()) timer_ += engine::Time::deltaTime();
  if (!isMyCarsOn_ && timer_ > timeToEnableStatic && !(staticCamera && staticCamera->Enabled())) {
    if (dynamicCamera) dynamicCamera->SetEnabled(false);
    SetStaticCamera(true);
  }
}

void MainMenuController::SetStaticCamera(bool on) {
  if (!staticCamera) return;
  staticCamera->SetEnabled(on);
  // The model may have arrived while this camera was off, when LoadCarModel leaves the target
  // alone.
  if (on && createdCarModel_) staticCamera->SetTarget(&createdCarModel_->transform());
}

void MainMenuController::EnableOrbitCamera() {
  // Once the orbit camera is on, further drags must not reset its angles.
  if (!dynamicCamera || dynamicCamera->Enabled()) return;
  dynamicCamera->SetEnabled(true);
  SetStaticCamera(false);
  engine::Transform& self = dynamicCamera->transform();
  if (dynamicCamera->target) {
    const engine::Vector3 look = dynamicCamera->target->Position() - self.Position();
    // A zero vector has no direction to look in.
    if (look.magnitude() > 0) self.SetRotation(engine::Quaternion::LookRotation(look));
  }
  const engine::Vector3 angles = self.EulerAngles();
  // Yaw is the turn about y and pitch the turn about x, hence the swapped order. The orbit starts
  // from the view just set up instead of jumping to older angles.
  dynamicCamera->SetAngle(angles.y, angles.x);
}

void MainMenuController::OnDrag(engine::PointerEventData& data) {
  EnableOrbitCamera();
  timer_ = 0;
  if (dynamicCamera) dynamicCamera->OnDrag(data);
}

void MainMenuController::OnPlayPressed() {
  TZ::SceneLoader::LoadScene(gameScene, true, true, engine::LoadSceneMode::Single);
  engine::Resources::UnloadUnusedAssets();
}

void MainMenuController::OnMyCarsButtonPressed() {
  EnableOrbitCamera();
  // Must follow EnableOrbitCamera, which sets angles of its own when it switches over.
  if (dynamicCamera) dynamicCamera->SetAngle(defaultCameraAngles.x, defaultCameraAngles.y);
  if (mainUI) mainUI->Hide();
  if (carsUI) {
    carsUI->gameObject().SetActive(true);
    carsUI->Show();
  }
  isMyCarsOn_ = true;
}

// Stores no car: browsing has already made each one current. Clearing isMyCarsOn_ lets Update
// return to the showcase.
void MainMenuController::OnCarSelect() {
  if (mainUI) mainUI->Show();
  if (timedBonus) timedBonus->Show();
  if (twentyMin) twentyMin->Show();
  isMyCarsOn_ = false;
  if (carsUI) carsUI->Hide();
}

void MainMenuController::OnBrowsedCar(const CarState& car) { OnCurrentCarSelected(&car); }

void MainMenuController::DisableDefaultCarFlagSelection() {
  GameState::SetDefaultCarSelected(false);
  if (const CarState* legacy = CarSettings::FindCarById(LEGACY_DEFAULT_CAR)) legacy->SetAvailable(false);
}

void MainMenuController::OnDefaultCarSelected(const CarState& car) {
  // Comes before OnCurrentCarSelected, which would replace a car that is not yet available with
  // the first available one.
  car.SetAvailable(true);
  GameState::SetDefaultCarSelected(true);
  OnCurrentCarSelected(&car);
  GlobalEvents::OnDefaultCarSelected(car.id);
  GameSaveManager::Save(false);
}

void MainMenuController::OnCurrentCarSelected(const CarState* car) {
  if (timedBonus) timedBonus->gameObject().SetActive(true);
  // The replacement is also what gets stored, so a stale or unowned id in the record is
  // overwritten here.
  if (!car || !car->Available()) car = CarSettings::FindFirstAvailable();
  currentCar_ = car;
  if (car) GameState::SetCurrentCar(car->id);
  if (!car) {
    if (defaultCar) defaultCar->SetActive(true);
    return;
  }
  if (defaultCar) defaultCar->SetActive(false);
  if (createdCarModel_) engine::World::Current().Destroy(createdCarModel_.Get());
  createdCarModel_.Reset(nullptr);
  if (modelRequest_) modelRequest_->Cancel();
  // Without this, quick browsing could leave an earlier load running, and its model would land on
  // the stand beside the newer one.
  if (modelRoutine_) StopRoutine(modelRoutine_);
  modelRoutine_ = StartRoutine(LoadCarModel(car));
}

engine::Routine MainMenuController::LoadCarModel(const CarState* car) {
  modelRequest_ = engine::Resources::LoadAsync<engine::Prefab>(car->gameModel);
  // The routine keeps its own share, since the member is replaced when another car is picked. The
  // predicate refers to this local, which lives in the coroutine's frame across the wait.
  std::shared_ptr<engine::ResourceRequest> request = modelRequest_;
  auto arrived = [&request] { return request->isDone; };
  co_await engine::Wait::Until(arrived);
  auto* prefab = request->GetAsset<engine::Prefab>();
  // A load that yields no prefab leaves the stand empty, though the car stays current.
  if (!prefab) co_return;
  const engine::Vector3 position = carSpawn ? carSpawn->Position() : engine::Vector3{};
  const engine::Quaternion rotation = carSpawn ? carSpawn->Rotation() : engine::Quaternion::identity;
  engine::GameObject* model = engine::Instantiate(*prefab, position, rotation);
  createdCarModel_.Reset(model);
  // When the showcase is off, SetStaticCamera sets the target as it comes back on.
  if (staticCamera && staticCamera->Enabled()) staticCamera->SetTarget(&model->transform());
  if (auto* tuning = model->GetComponentInChildren<TuningController>(true)) {
    tuning->Initialize();
    tuning->Load();
  }
}
