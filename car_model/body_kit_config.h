#pragma once
// A body kit option (spoiler, flasher, strobes, subwoofer): an entity mounted on a car part at an
// offset. Without an entity it mounts nothing (the "none" choice) and costs nothing.
#include "car_model/base_config.h"
#include "car_model/body_kit_entity.h"
#include "driving/car_part_type.h"
#include "engine/math/vector3.h"

class BodyKitConfig : public BaseConfig {
 public:
  BodyKitEntity* entity = nullptr;
  engine::Vector3 position;
  engine::Vector3 rotation;
  float scale = 1;
  /// The car part the kit is fixed to.
  CarPartType part = CarPartType::CHASIS;

  void Describe(engine::Fields& f) override;

  engine::Sprite* Icon() const override { return entity ? entity->image : nullptr; }
  void SetIcon(engine::Sprite* value) override {
    if (entity) entity->image = value;
  }
  engine::Color IconColor() const override { return entity ? entity->color : engine::Color::white; }
  void SetIconColor(const engine::Color& value) override {
    if (entity) entity->color = value;
  }
  std::int32_t Price() const override { return entity ? entity->price : 0; }
  void SetPrice(std::int32_t value) override {
    if (entity) entity->price = value;
  }
  /// The template to mount, or null.
  engine::Prefab* model() const { return entity ? entity->model : nullptr; }
  std::string configName() const override { return entity ? entity->Name() : BaseConfig::configName(); }
};

/// A strobe kit: a light and its mirrored twin at an offset.
class SymmetricBodyKitConfig : public BodyKitConfig {
 public:
  engine::Vector3 positionOffset;
  engine::Vector3 rotationOffset;

  void Describe(engine::Fields& f) override {
    BodyKitConfig::Describe(f);
    f("positionOffset", positionOffset);
    f("rotationOffset", rotationOffset);
  }
};

class SubwooferBodyKitConfig : public BodyKitConfig {
 public:
  bool castShadows = false;

  void Describe(engine::Fields& f) override {
    BodyKitConfig::Describe(f);
    f("castShadows", castShadows);
  }
};
