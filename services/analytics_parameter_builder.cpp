/*
 * The typed Add overloads end in Put, which stores the value and returns the builder itself, so
 * calls can follow one another.
 */
#include "services/analytics_parameter_builder.h"

#include "engine/log/debug.h"

AnalyticsParameterBuilder& AnalyticsParameterBuilder::Put(std::string_view key, engine::AnalyticsValue value) {
  // The key is copied into an owned string, so the caller's buffer need not outlive the call.
  if (!dictionary_.emplace(std::string(key), std::move(value)).second)
    engine::Debug::LogError("Analytics parameter {0} is already set; the first value is kept", key);
  return *this;
}

AnalyticsParameterBuilder& AnalyticsParameterBuilder::Add(std::string_view key, std::string value) {
  return Put(key, std::move(value));
}

AnalyticsParameterBuilder& AnalyticsParameterBuilder::Add(std::string_view key, long long value) { return Put(key, value); }

AnalyticsParameterBuilder& AnalyticsParameterBuilder::Add(std::string_view key, bool value) { return Put(key, value); }
