/*
 * Gives each test its own store and data paths, then puts the defaults back. ResetGame runs last
 * in SetUp but first in TearDown.
 */
#include "engine/testing/reset_fixture.h"

#include "engine/assets/resources.h"
#include "engine/runtime/application.h"
#include "engine/store/key_value_store.h"

namespace engine::testing {

void ResetFixture::SetUp() {
  KeyValueStore::CloseInstance();
  KeyValueStore::SetDefaultFolder(store.Path());
  // The player's files (music) are looked for here, never in the user's real folder.
  Application::SetPersistentDataPath(store.Path());
  RegisterAssetLoaders();
  Application::SetDataPath(DataPath());
  Application::SetTargetFrameRate(-1);
  Resources::UnloadAll();
  ResetGame();
}

void ResetFixture::TearDown() {
  // Runs while the store still uses this test's folder.
  ResetGame();
  Resources::UnloadAll();
  Application::SetDataPath(DataPath());
  // Closes the store before the `store` member's destructor removes its folder.
  KeyValueStore::CloseInstance();
  KeyValueStore::SetDefaultFolder({});
  Application::SetPersistentDataPath(Application::DefaultPersistentDataPath());
}

void ResetFixture::CloseStore() { KeyValueStore::CloseInstance(); }

}  // namespace engine::testing
