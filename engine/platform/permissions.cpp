/*
 * Keeps grants, prepared answers and request counts by permission name, and answers requests later
 * through PostPlatformAnswer. A request fixes its answer at once, but the grant is recorded only
 * when the posted work runs.
 */
#include "engine/platform/permissions.h"

#include "engine/platform/platform_answer.h"

namespace engine {

namespace {
Permissions* installed = nullptr;
}  // namespace

Permissions& Permissions::Current() { return installed ? *installed : LocalPermissions::Instance(); }

void Permissions::Install(Permissions* permissions) { installed = permissions; }

LocalPermissions& LocalPermissions::Instance() {
  static LocalPermissions permissions;
  return permissions;
}

bool LocalPermissions::HasUserAuthorizedPermission(std::string_view permission) const {
  auto it = granted_.find(permission);
  // A permission without an entry counts as not granted.
  return it != granted_.end() && it->second;
}

void LocalPermissions::RequestUserPermission(std::string_view permission, std::function<void(bool)> done) {
  ++requests_[std::string(permission)];
  auto answer = answers_.find(permission);
  // Read at the time of the request, so a later SetAnswer does not change an answer already on its
  // way.
  bool grants = answer == answers_.end() || answer->second;
  PostPlatformAnswer(0, [this, epoch = epoch_, name = std::string(permission), grants, done = std::move(done)] {
    if (epoch != epoch_) return;
    // Recorded before the callback, so code in done already sees the new grant.
    granted_.insert_or_assign(name, grants);
    if (done) done(grants);
  });
}

void LocalPermissions::SetAnswer(std::string_view permission, bool grants) {
  answers_.insert_or_assign(std::string(permission), grants);
}

void LocalPermissions::SetGranted(std::string_view permission, bool granted) {
  granted_.insert_or_assign(std::string(permission), granted);
}

int LocalPermissions::Requests(std::string_view permission) const {
  auto it = requests_.find(permission);
  return it == requests_.end() ? 0 : it->second;
}

void LocalPermissions::Reset() {
  granted_.clear();
  answers_.clear();
  requests_.clear();
  // Answers posted earlier carry the old number and return without granting or calling done.
  ++epoch_;
}

}  // namespace engine
