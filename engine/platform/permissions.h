#pragma once
// The platform's run-time permissions: whether the player granted one, and the system's request
// dialog. One service per process, like the platform itself. Unless another is installed it is
// the in-process stand-in, LocalPermissions, whose answers the program or a test sets.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Permissions {
 public:
  /// Reading the device's shared storage.
  static constexpr const char* kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";

  virtual ~Permissions() = default;

  /// The service the game talks to: the installed one, else the process's LocalPermissions.
  static Permissions& Current();
  /// Makes `permissions` current (not owned; it must outlive its use); null restores the stand-in.
  static void Install(Permissions* permissions);

  /// Whether the player has granted the permission.
  virtual bool HasUserAuthorizedPermission(std::string_view permission) const = 0;
  /// Asks the player; `done` runs on the main thread (next frame) with whether it was granted.
  virtual void RequestUserPermission(std::string_view permission, std::function<void(bool)> done) = 0;
};

/// The in-process permissions: what the player answers is set beforehand (default: granted).
class LocalPermissions final : public Permissions {
 public:
  /// The process's stand-in (what Current() gives when nothing else is installed).
  static LocalPermissions& Instance();

  bool HasUserAuthorizedPermission(std::string_view permission) const override;
  void RequestUserPermission(std::string_view permission, std::function<void(bool)> done) override;

  /// What the player answers to the following requests of a permission.
  void SetAnswer(std::string_view permission, bool grants);
  /// Grants or takes back a permission at once, without a request.
  void SetGranted(std::string_view permission, bool granted);
  /// Requests of a permission made so far.
  int Requests(std::string_view permission) const;

  /// Nothing granted, every answer "granted", no requests counted; answers on their way dropped.
  void Reset();

 private:
  std::map<std::string, bool, std::less<>> granted_;
  std::map<std::string, bool, std::less<>> answers_;
  std::map<std::string, int, std::less<>> requests_;
  unsigned epoch_ = 0;
};

}  // namespace engine
