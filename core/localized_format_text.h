#pragma once
// A label filled, when enabled, with `arg` put into the localized format of `formatId`.
#include <string>

#include "engine/object/behaviour.h"

class LocalizedFormatText final : public engine::Behaviour {
 public:
  std::string formatId;
  std::string arg;
  void Describe(engine::Fields& f) override;
  void OnEnable() override;
};
