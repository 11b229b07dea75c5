#pragma once
// The world both event tables are tested in: the saved game, the signed-in local game services
// with their facade, the installed tables, and missions of each kind on inactive objects.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "engine/object/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/platform/game_services.h"
#include "engine/runtime/world.h"
#include "engine/testing/reset_fixture.h"
#include "services/play/register_services_play.h"
#include "services/social_instance.h"

class PlayEventsTest : public engine::testing::ResetFixture {
 protected:
  void SetUp() override {
    ResetFixture::SetUp();
    GameData::Load();
    engine::LocalGameServices::Instance().Reset();
    engine::LocalGameServices::Instance().SetSignedIn(true);
    RegisterServicesPlay();
    engine::GameObject* social = engine::GameObject::Create("SocialInstance");
    social->SetActive(false);
    social->AddComponent<SocialInstance>().autoConnect = false;
    social->SetActive(true);
  }
  void ResetGame() override {
    GameData::Unload();
    engine::LocalGameServices::Instance().Reset();
  }
  /// A component of type T on an inactive object, so that only its fields matter.
  template <class T>
  T& Make(const std::string& id) {
    engine::GameObject* object = engine::GameObject::Create(id);
    object->SetActive(false);
    T& mission = object->AddComponent<T>();
    mission.missionID = id;
    return mission;
  }
  static std::vector<std::string> Events() {
    std::ifstream in(engine::LocalAnalytics::EventsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  engine::World world;
};
