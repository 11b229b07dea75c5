#pragma once
// The base of tests that touch process-wide services: each test starts and ends with the
// key-value store and the persistent data folder on a fresh temporary folder (the store closed,
// so the next use opens it there), the shipped data folder, the asset loaders registered and an
// empty asset cache. Game fixtures add their own resets (the saved-game record) in ResetGame.
#include <gtest/gtest.h>

#include "engine/testing/test_support.h"

namespace engine::testing {

class ResetFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Runs at both ends after the engine's reset; game state cached from the store goes here.
  virtual void ResetGame() {}
  /// Closes the store, as quitting the application does; the next use reopens the same file.
  static void CloseStore();

  /// The store's folder for this test.
  TempDir store;
};

}  // namespace engine::testing
