#pragma once
// The types the missions' tests build cars, courses and missions from; with city life also the
// navigation and city types (the parking courses' traffic, tints and obstacles).
#include "car_model/register_car_model.h"
#include "city/register_city.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "engine/audio/register_audio.h"
#include "engine/navigation/register_navigation.h"
#include "engine/net/register_net.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/register_render.h"
#include "engine/widgets/register_widgets.h"
#include "missions/register_missions.h"
#include "online/register_online.h"
#include "ownership/register_ownership.h"

namespace test_missions {

enum class WithCityLife { No, Yes };

inline void RegisterTypes(WithCityLife city) {
  auto& r = engine::TypeRegistry::Global();
  engine::RegisterPhysicsTypes(r);
  engine::RegisterAudioTypes(r);
  engine::RegisterRenderTypes(r);
  engine::RegisterWidgetTypes(r);
  if (city == WithCityLife::Yes) engine::RegisterNavigationTypes(r);
  RegisterCoreTypes(r);
  RegisterCarModelTypes(r);
  RegisterDrivingTypes(r);
  if (city == WithCityLife::Yes) RegisterCityTypes(r);
  RegisterOwnershipTypes(r);
  engine::RegisterNetTypes(r);
  RegisterOnlineTypes(r);
  RegisterMissionTypes(r);
}

}  // namespace test_missions
