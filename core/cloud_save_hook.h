#pragma once
// How GameSaveManager reaches the cloud saved-game slot without knowing the game services that
// hold it: the services install these calls at registration. With nothing installed there is
// no cloud, and every save stays local.
#include <cstdint>
#include <functional>
#include <vector>

class CloudSaveHook {
 public:
  /// Unbinds a handler bound with Calls::listenSaveEnded.
  using Unbind = std::function<void()>;
  struct Calls {
    /// True while a request of the cloud slot (open or commit) runs.
    std::function<bool()> requestInProgress;
    /// Uploads the record's bytes; the cloud keeps a minute between uploads unless told to
    /// ignore it.
    std::function<void(const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod)> save;
    /// Binds a handler, in the current world, to the end of every cloud save (finished or failed).
    std::function<Unbind(std::function<void()> handler)> listenSaveEnded;
  };

  /// Installs the cloud (services' registration); empty calls uninstall it.
  static void Install(Calls calls);
  /// True when a cloud is installed.
  static bool Installed();
  /// False without a cloud.
  static bool RequestInProgress();
  /// Does nothing without a cloud.
  static void Save(const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod);
  /// Binds the handler to the end of every cloud save; without a cloud binds nothing and the
  /// returned unbinder does nothing.
  static Unbind ListenSaveEnded(std::function<void()> handler);
};
