#pragma once
// Builds the parameters of an analytics event by chained Add calls.
#include <string>
#include <string_view>

#include "engine/platform/analytics.h"

class AnalyticsParameterBuilder {
 public:
  /// A builder over a new map, or over a copy of `dictionary`.
  AnalyticsParameterBuilder() = default;
  explicit AnalyticsParameterBuilder(engine::AnalyticsParameters dictionary) : dictionary_(std::move(dictionary)) {}

  /// Adds one parameter; a key already present keeps its first value (logged).
  AnalyticsParameterBuilder& Add(std::string_view key, std::string value);
  AnalyticsParameterBuilder& Add(std::string_view key, const char* value) { return Add(key, std::string(value)); }
  AnalyticsParameterBuilder& Add(std::string_view key, long long value);
  AnalyticsParameterBuilder& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
  AnalyticsParameterBuilder& Add(std::string_view key, bool value);

  /// The parameters built so far.
  const engine::AnalyticsParameters& Build() const { return dictionary_; }

 private:
  AnalyticsParameterBuilder& Put(std::string_view key, engine::AnalyticsValue value);
  engine::AnalyticsParameters dictionary_;
};
