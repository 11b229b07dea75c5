#pragma once
// What the free-ride stay switches in the play scene around it, whose owners live above the
// online module: the online scene's module installs these when it registers. An empty hook does
// nothing.
#include <functional>
#include <memory>

#include "online/i_car_creation.h"

class IOnlineMissions;

struct OfflineWorldHooks {
  /// The car creator of a new stay.
  static inline std::function<std::unique_ptr<TZ::Online::ICarCreation>()> makeCarCreation;
  /// Online: offline missions hide (only online-marked objects stay) and city life stops; offline:
  /// both come back.
  static inline std::function<void(bool online)> setOfflineFeaturesOnline;
  /// Every open garage door of the scene closes.
  static inline std::function<void()> closeOpenGarages;
  /// The current car's garage place counts as left when it holds a car object.
  static inline std::function<void()> leaveCurrentCarPlace;
  /// No service station counts the player as inside its zone any more.
  static inline std::function<void()> exitFromServicesTriggers;
  /// The online scene's mission manager of the current world, or null.
  static inline std::function<IOnlineMissions*()> findOnlineMissions;
};
