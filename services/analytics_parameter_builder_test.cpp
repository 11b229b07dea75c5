/*
 * Runs one chain of Add calls that starts from a given map, mixes the value types and repeats a
 * key, then compares the resulting map and the log.
 */
#include "services/analytics_parameter_builder.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"

namespace {

// Calls chain over a given or a new map; a key given twice keeps its first value, logged.
TEST(AnalyticsParameterBuilderTest, AddsChainAndASecondValueOfAKeyIsRefused) {
  engine::LogCapture log;
  // The map is copied here, since Build returns a reference into a temporary builder that dies
  // with this statement.
  const engine::AnalyticsParameters built = AnalyticsParameterBuilder({{"scene", std::string("play")}})
                                                .Add("event", "police_car")
                                                .Add("count", 3)
                                                .Add("first", true)
                                                .Add("event", "other")
                                                .Build();
  // The int overload widens 3 to long long before it is stored, so the expected value is 3LL.
  const engine::AnalyticsParameters expected = {{"scene", std::string("play")},
                                                {"event", std::string("police_car")},
                                                {"count", 3LL},
                                                {"first", true}};
  EXPECT_EQ(built, expected);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Analytics parameter event is already set"), 1);
  EXPECT_TRUE(AnalyticsParameterBuilder().Build().empty());
}

}  // namespace
