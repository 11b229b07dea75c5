// Another player's tuning on the puppet of a shipped car: whatever the owner publishes is read
// through the capped parser and shown clamped, unreadable text shows the default, and nothing of
// it reaches the saved game.
#include <gtest/gtest.h>

#include <string>

#include "car_model/tuning_controller.h"
#include "core/game_data.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/net/loopback_room.h"
#include "engine/net/net_message.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "missions/missions_test_types.h"
#include "online/play/network_car_controller.h"
#include "online/play/register_online_play.h"

namespace {

// Builds a JSON list with commas only between entries: two give [{"index":0},{"index":0}] and zero
// gives [].
std::string Decals(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + R"({"index":0})";
  return "[" + list + "]";
}

class NetworkCarTuningTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    test_missions::RegisterTypes(test_missions::WithCityLife::No);
    RegisterOnlinePlayTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(NetworkCarTuningTest, HostileTuningOfAnOwnerShowsClampedOrDefaultAndSavesNothing) {
  struct Case {
    const char* name;
    std::string tuning;
    bool readable;
  };
  // The first row goes out of range at both ends, above and below. The second is well formed but
  // far too long. The third breaks off before its value, so it cannot be parsed at all.
  const Case cases[] = {
      {"bad indexes", R"({"wheel":99,"spoiler":-7,"door":1000000,"policeFlasher":42})", true},
      {"200 decals", R"({"imageDecals":)" + Decals(200) + "}", true},
      {"broken JSON", R"({"wheel":)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own world, room and owner, so tuning published in one cannot leak into
    // the next.
    engine::World world;
    engine::net::LoopbackRoom room;
    engine::net::ScriptedPeer owner(room);
    engine::net::Properties props;
    props.Set("tuning_state", c.tuning);
    // The owner publishes its tuning before this player connects, so the puppet has to work from
    // properties that were already set when it joined.
    owner.Send(engine::net::NetMessage(engine::net::Op::SetPlayerProps, {owner.ActorNumber(), props}));
    engine::net::Network::ConnectLoopback(room);
    world.Step();
    const auto* prefab = engine::Resources::Load<engine::Prefab>("prefabs/cars/car_sedan");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* car = engine::Instantiate(*prefab, {0, 1, 0}, engine::Quaternion::identity);
    ASSERT_NE(car, nullptr);
    car->GetComponent<engine::net::NetworkView>()->SetOwner(owner.ActorNumber());
    world.Step();
    // Taken after the car exists and just before the tuning is applied, so a later difference can
    // come only from showing the other player's tuning.
    const std::string saved = GameData::ToJson(GameData::Local());
    engine::net::InstantiationInfo info;
    info.sender = owner.ActorNumber();
    car->GetComponent<NetworkCarController>()->OnNexoInstantiate(info);
    world.StepFrames(3);
    const TuningController* tuning = car->GetComponent<TuningController>();
    ASSERT_NE(tuning, nullptr);
    EXPECT_LE(tuning->currentState.imageDecals.Count(), TuningState::IMAGE_DECALS_LIMIT);
    // Whatever index was sent, the wheel must not end up negative, as it could serve as an index.
    EXPECT_GE(tuning->currentState.wheel, 0);
    EXPECT_EQ(GameData::ToJson(GameData::Local()), saved);
    if (!c.readable) {
      // Unreadable text has to give the car's own default wheel, or 0 when the car has no tuning
      // config.
      EXPECT_EQ(tuning->currentState.wheel, tuning->config ? tuning->config->DefaultState().wheel : 0);
    }
  }
}

}  // namespace
