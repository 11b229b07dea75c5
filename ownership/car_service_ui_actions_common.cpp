/*
 * Shows the common station's tuning options on the service screen and turns the player's choices
 * into previews. Opening a category runs its Show method, which gives the screen its starting
 * values and callbacks to the Set methods. A setter passes the value to the station, then
 * refreshes the apply button; grid setters also show their grid again, so that it is built from
 * the state after the change. Performance parts are driven by the rows of PerformanceParts, and
 * their setters end by notifying statsUI.
 */
#include "ownership/car_service_ui_actions_common.h"

#include "car_model/tuning_controller.h"
#include "ownership/car_service_base.h"
#include "ownership/car_service_categories_holder_common.h"
#include "ownership/car_service_ui.h"
#include "ownership/car_service_ui_holder.h"
#include "ownership/car_stats_ui.h"
#include "ownership/performance_parts.h"

void CarServiceUIActionsCommon::Describe(engine::Fields& f) {
  CarServiceUIActionsBase::Describe(f);
  f("statsUI", statsUI);
}

void CarServiceUIActionsCommon::Start() { commonService = dynamic_cast<ICarServiceCommon*>(service.Get()); }

// Retries the cast while commonService is null, so a setter called before Start still reaches the
// station. A station of another kind gives null each time, and the setters then skip the station
// call.
ICarServiceCommon* CarServiceUIActionsCommon::Common() {
  if (!commonService) commonService = dynamic_cast<ICarServiceCommon*>(service.Get());
  return commonService;
}

void CarServiceUIActionsCommon::ConfigureUpdateCategoryActions() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderCommon*>(CategoriesHolder());
  if (!h) return;
  CarServiceUIActionsBase::ConfigureUpdateCategoryActions();
  const std::pair<CarServiceCategory*, void (CarServiceUIActionsCommon::*)()> shows[] = {
      {h->wheels.Get(), &CarServiceUIActionsCommon::ShowWheels},
      {h->clirrens.Get(), &CarServiceUIActionsCommon::ShowClirrens},
      {h->camber.Get(), &CarServiceUIActionsCommon::ShowCamber},
      {h->number.Get(), &CarServiceUIActionsCommon::ShowCarNumber},
      {h->door.Get(), &CarServiceUIActionsCommon::ShowDoors},
      {h->spoilers.Get(), &CarServiceUIActionsCommon::ShowSpoilers},
      {h->policeFlasher.Get(), &CarServiceUIActionsCommon::ShowPoliceFlasher},
      {h->mainStroboscope.Get(), &CarServiceUIActionsCommon::ShowMainStroboscope},
      {h->secondaryStroboscope.Get(), &CarServiceUIActionsCommon::ShowSecondaryStroboscope},
      {h->rearStroboscope.Get(), &CarServiceUIActionsCommon::ShowRearStroboscope},
      {h->repair.Get(), &CarServiceUIActionsCommon::ShowRepair},
  };
  // The init-capture copies the member pointer out of the local array, which is gone by the time
  // the category opens. A plain this is enough because the map holding the closures belongs to
  // this object.
  for (const auto& [category, show] : shows) Register(category, [this, show = show] { (this->*show)(); });
  // The closure refers to the table's own row, not a copy: ShowPerformance works out the row
  // number from its address, and the table must outlive the map.
  for (const PerformancePart& p : PerformanceParts())
    Register((h->*p.category).Get(), [this, &p] { ShowPerformance(p); });
}

void CarServiceUIActionsCommon::ConfigureCategoriesUIButtons() {
  auto* h = dynamic_cast<CarServiceCategoriesHolderCommon*>(CategoriesHolder());
  if (!h || !uiHolder) return;
  const CarServiceUIHolder& u = *uiHolder;
  for (const PerformancePart& p : PerformanceParts()) {
    // A performance button sits inside a holder, so there are two references to pass; when either
    // is empty, Bind gets null and skips that part.
    PerformanceButtonHolder* holder = (u.*p.button).Get();
    Bind((h->*p.category).Get(), holder ? holder->button.Get() : nullptr);
  }
  Bind(h->wheels.Get(), u.wheelsButton.Get());
  Bind(h->clirrens.Get(), u.clirrensButton.Get());
  Bind(h->camber.Get(), u.camberButton.Get());
  Bind(h->number.Get(), u.numberButton.Get());
  Bind(h->door.Get(), u.doorButton.Get());
  Bind(h->spoilers.Get(), u.spoilersButton.Get());
  Bind(h->policeFlasher.Get(), u.policeFlasherButton.Get());
  Bind(h->mainStroboscope.Get(), u.mainStroboscopeButton.Get());
  Bind(h->secondaryStroboscope.Get(), u.secondaryStroboscopeButton.Get());
  Bind(h->rearStroboscope.Get(), u.rearStroboscopeButton.Get());
  Bind(h->repair.Get(), u.repairButton.Get());
}

// The selected index comes from currentState and the fitted one from savedState, so a previewed
// kit and the saved one can differ. Callers must have checked car, config and serviceUI, as
// nothing is tested here.
template <class T>
void CarServiceUIActionsCommon::ShowKits(std::vector<T>& list, int selected, int fitted, int defaultIndex,
                                         void (CarServiceUIActionsCommon::*set)(int)) {
  engine::Ref<CarServiceUIActionsCommon> self(this);
  serviceUI->CreateBaseConfigs(ConfigItems(list), [self, set](int i) { if (self) (self.Get()->*set)(i); }, selected,
                               fitted, false, defaultIndex, false);
}

void CarServiceUIActionsCommon::ShowWheels() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsCommon> self(this);
  serviceUI->ShowWheels([self](int i) { if (self) self->SetWheel(i); },
                        [self](float v) {
                          // The wheel index is read when the slider moves, not when the screen was
                          // built: if currentState.wheel has gone from 2 to 5 meanwhile, the size
                          // goes to wheel 5.
                          if (self && self->car) self->SetWheelDiscSize(self->car->currentState.wheel, v);
                        },
                        *car);
}

void CarServiceUIActionsCommon::ShowClirrens() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsCommon> self(this);
  serviceUI->CreateSliderCategory([self](float v) { if (self) self->SetFrontClirrens(v); },
                                  [self](float v) { if (self) self->SetRearClirrens(v); },
                                  car->currentState.frontClirrens, car->currentState.rearClirrens);
}

void CarServiceUIActionsCommon::ShowCamber() {
  if (!car || !serviceUI) return;
  engine::Ref<CarServiceUIActionsCommon> self(this);
  serviceUI->CreateSliderCategory([self](float v) { if (self) self->SetFrontCamber(v); },
                                  [self](float v) { if (self) self->SetRearCamber(v); },
                                  car->currentState.frontCamber, car->currentState.rearCamber);
}

void CarServiceUIActionsCommon::ShowCarNumber() {
  if (!serviceUI) return;
  engine::Ref<CarServiceUIActionsCommon> self(this);
  serviceUI->ShowTextCategory([self](std::string text) { if (self) self->SetCarNumber(text); });
}

// One field name serves both states, currentState.field for the selected index and
// savedState.field for the fitted one. The list and def are members of the car's config, hence the
// extra config check.
#define DRIVO_SHOW_KITS(Name, list, field, def, Setter)                                                   \
  void CarServiceUIActionsCommon::Name() {                                                              \
    if (!car || !car->config || !serviceUI) return;                                                     \
    ShowKits(car->config->list, car->currentState.field, car->savedState.field, car->config->def,       \
             &CarServiceUIActionsCommon::Setter);                                                       \
  }
DRIVO_SHOW_KITS(ShowDoors, doorConfigs, door, defaultDoor, SetDoors)
DRIVO_SHOW_KITS(ShowSpoilers, spoilerConfigs, spoiler, defaultSpoiler, SetSpoiler)
DRIVO_SHOW_KITS(ShowPoliceFlasher, policeFlasherConfigs, policeFlasher, defaultPoliceFlasher, SetPoliceFlasher)
DRIVO_SHOW_KITS(ShowMainStroboscope, mainStroboscopeConfigs, mainStroboscope, defaultMainStroboscope,
                SetMainStroboscope)
DRIVO_SHOW_KITS(ShowSecondaryStroboscope, secondaryStroboscopeConfigs, secondaryStroboscope,
                defaultSecondaryStroboscope, SetSecondaryStroboscope)
DRIVO_SHOW_KITS(ShowRearStroboscope, rearStroboscopeConfigs, rearStroboscope, defaultRearStroboscope,
                SetRearStroboscope)
#undef DRIVO_SHOW_KITS

namespace {
/// The click targets of the performance grids, in the rows of PerformanceParts.
using TierSetter = void (CarServiceUIActionsCommon::*)(int);
// The order must match PerformanceParts row for row, since ShowPerformance indexes this array by
// row number; a row added there needs an entry here at the same place.
constexpr TierSetter kTierSetters[] = {
    &CarServiceUIActionsCommon::SetPistonsTear,   &CarServiceUIActionsCommon::SetCylindersTear,
    &CarServiceUIActionsCommon::SetClutchTear,    &CarServiceUIActionsCommon::SetGearBoxTear,
    &CarServiceUIActionsCommon::SetExhaustTear,   &CarServiceUIActionsCommon::SetFuelSystemTear,
    &CarServiceUIActionsCommon::SetAirSystemTear, &CarServiceUIActionsCommon::SetTurboTear,
    &CarServiceUIActionsCommon::SetBrakesTear,    &CarServiceUIActionsCommon::SetWeightReduction};
}  // namespace

void CarServiceUIActionsCommon::ShowPerformance(const PerformancePart& part) {
  if (!car || !car->config || !serviceUI) return;
  engine::Ref<CarServiceUIActionsCommon> self(this);
  // The row number is the distance from the table's start, so part must be an element of that
  // table; a copy would make the subtraction undefined. The row at index 4 gives SetExhaustTear.
  const TierSetter set = kTierSetters[&part - PerformanceParts().data()];
  // Unlike the kit grids, this passes true for the lock chain and -1 in place of a default index.
  serviceUI->CreateBaseConfigs(part.items(*car->config), [self, set](int i) { if (self) (self.Get()->*set)(i); },
                               car->currentState.*part.tier, car->savedState.*part.tier, true, -1, false);
}

// Name is both the method defined here and the station method it calls. The category is not shown
// again, so a slider or text field in use is not rebuilt by its own callback.
#define DRIVO_SIMPLE_SETTER(Name, Arg)                      \
  void CarServiceUIActionsCommon::Name(Arg value) {        \
    if (ICarServiceCommon* s = Common()) s->Name(value);   \
    if (serviceUI) serviceUI->UpdateServiceButton();        \
  }
DRIVO_SIMPLE_SETTER(SetFrontClirrens, float)
DRIVO_SIMPLE_SETTER(SetRearClirrens, float)
DRIVO_SIMPLE_SETTER(SetFrontCamber, float)
DRIVO_SIMPLE_SETTER(SetRearCamber, float)
DRIVO_SIMPLE_SETTER(SetCarNumber, const std::string&)
#undef DRIVO_SIMPLE_SETTER

#define DRIVO_GRID_SETTER(Name, Show)                      \
  void CarServiceUIActionsCommon::Name(int index) {       \
    if (ICarServiceCommon* s = Common()) s->Name(index);  \
    if (serviceUI) serviceUI->UpdateServiceButton();       \
    Show();                                                \
  }
DRIVO_GRID_SETTER(SetWheel, ShowWheels)
DRIVO_GRID_SETTER(SetDoors, ShowDoors)
DRIVO_GRID_SETTER(SetSpoiler, ShowSpoilers)
DRIVO_GRID_SETTER(SetPoliceFlasher, ShowPoliceFlasher)
DRIVO_GRID_SETTER(SetMainStroboscope, ShowMainStroboscope)
DRIVO_GRID_SETTER(SetSecondaryStroboscope, ShowSecondaryStroboscope)
DRIVO_GRID_SETTER(SetRearStroboscope, ShowRearStroboscope)
#undef DRIVO_GRID_SETTER

void CarServiceUIActionsCommon::SetWheelDiscSize(int index, float discSize) {
  if (ICarServiceCommon* s = Common()) s->SetWheelDiscSize(index, discSize);
  if (serviceUI) serviceUI->UpdateServiceButton();
}

void CarServiceUIActionsCommon::SetRepair() {
  if (ICarServiceCommon* s = Common()) s->SetRepair();
  if (serviceUI) serviceUI->UpdateServiceButton();
}

void CarServiceUIActionsCommon::SetPerformance(const PerformancePart& part, int tier) {
  // The station goes first, because the grid below takes its selection from currentState and the
  // stats are refreshed last. With no common station the refreshes still run.
  if (ICarServiceCommon* s = Common()) (s->*part.setter)(tier);
  if (serviceUI) serviceUI->UpdateServiceButton();
  ShowPerformance(part);
  if (statsUI) statsUI->OnStatsChanged();
}

#define DRIVO_PERFORMANCE_ACTION(Name, row) \
  void CarServiceUIActionsCommon::Name(int tier) { SetPerformance(PerformanceParts()[row], tier); }
// The numbers are rows of PerformanceParts and must agree with kTierSetters: the grid of row 7
// calls SetTurboTear, which passes row 7 back to SetPerformance. Calls through those member
// pointers are virtual, so a subclass's override receives the grid's clicks.
DRIVO_PERFORMANCE_ACTION(SetPistonsTear, 0)
DRIVO_PERFORMANCE_ACTION(SetCylindersTear, 1)
DRIVO_PERFORMANCE_ACTION(SetClutchTear, 2)
DRIVO_PERFORMANCE_ACTION(SetGearBoxTear, 3)
DRIVO_PERFORMANCE_ACTION(SetExhaustTear, 4)
DRIVO_PERFORMANCE_ACTION(SetFuelSystemTear, 5)
DRIVO_PERFORMANCE_ACTION(SetAirSystemTear, 6)
DRIVO_PERFORMANCE_ACTION(SetTurboTear, 7)
DRIVO_PERFORMANCE_ACTION(SetBrakesTear, 8)
DRIVO_PERFORMANCE_ACTION(SetWeightReduction, 9)
#undef DRIVO_PERFORMANCE_ACTION
