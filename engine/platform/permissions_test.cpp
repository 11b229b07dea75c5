/*
 * Runs one request for each prepared answer (none, denied, granted) and checks the state before
 * and after a world step.
 */
#include "engine/platform/permissions.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"

namespace engine {
namespace {

class PermissionsTest : public testing::ResetFixture {
 protected:
  // The service lives as long as the process, so grants and counts would otherwise leak between
  // tests.
  void ResetGame() override { LocalPermissions::Instance().Reset(); }
  LocalPermissions& local = LocalPermissions::Instance();
  World world;
};

TEST_F(PermissionsTest, ARequestAnswersOnTheNextFrameAsSet) {
  const char* storage = Permissions::kReadExternalStorage;
  // The empty case sets no answer and so covers the default, which is granted.
  for (std::optional<bool> answer : {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
    local.Reset();
    if (answer) local.SetAnswer(storage, *answer);
    const bool grants = answer.value_or(true);
    EXPECT_FALSE(Permissions::Current().HasUserAuthorizedPermission(storage));
    std::optional<bool> got;
    Permissions::Current().RequestUserPermission(storage, [&](bool granted) { got = granted; });
    // The callback must not run inside the request itself, only during the step below.
    EXPECT_FALSE(got);
    world.Step();
    EXPECT_EQ(got, grants);
    EXPECT_EQ(Permissions::Current().HasUserAuthorizedPermission(storage), grants);
    EXPECT_EQ(local.Requests(storage), 1);
  }
  local.SetGranted(storage, false);
  EXPECT_FALSE(local.HasUserAuthorizedPermission(storage));
  EXPECT_FALSE(local.HasUserAuthorizedPermission("android.permission.CAMERA"));
}

}  // namespace
}  // namespace engine
