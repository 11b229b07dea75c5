#pragma once
// The internet time's settings asset "InternetTimeSettings": the time server's address
// ("scheme://host[:port]", no path) and how long a request may take. An empty address makes every
// request fail (logged once). A run may point the game at another server (UseServer).
#include <optional>
#include <string>

#include "engine/assets/asset.h"

class InternetTimeSettings final : public engine::Asset {
 public:
  static constexpr const char* RESOURCE_NAME = "InternetTimeSettings";

  /// The time server; empty: none.
  std::string address;
  /// Seconds a request may take to connect, and again to read.
  float timeout = 10;

  void Describe(engine::Fields& f) override;

  /// The asset, or a default one (no server) when the resource is missing.
  static InternetTimeSettings* Instance();
  /// The server the requests go to: UseServer's when set, else the asset's.
  static std::string Address();
  /// Points every later request of this process at another server (empty: none); nullopt goes
  /// back to the asset's.
  static void UseServer(std::optional<std::string> address);
};
