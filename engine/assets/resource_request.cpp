/*
 * Serves asynchronous asset requests from a queue. LoadAsync queues a request and returns it at
 * once; BeginFrame later loads the asset within the frame call, fills in the shared request and
 * raises its event.
 */
#include "engine/assets/resource_request.h"

#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// Hands the requested assets over at the start of each frame, in the order they were asked.
class ResourceRequestSystem final : public WorldSystem {
 public:
  explicit ResourceRequestSystem(World&) {}
  int Order() const override { return -900; }

  struct Pending {
    std::type_index type;
    std::string name;
    std::shared_ptr<ResourceRequest> request;
  };
  std::vector<Pending> pending;

  void BeginFrame() override {
    // Takes the list out first, so a request queued by a completed handler waits for the next
    // BeginFrame and does not disturb this loop.
    auto due = std::move(pending);
    pending.clear();
    for (auto& p : due) {
      ResourceRequest& r = *p.request;
      if (r.cancelled) continue;
      r.asset = Resources::Load(p.type, p.name);
      r.failed = r.asset == nullptr;
      r.progress = 1;
      r.isDone = true;
      r.completed.Raise(r);
    }
  }
};

}  // namespace

// Ends the request without raising completed; once it is done, cancelling changes nothing.
void ResourceRequest::Cancel() {
  if (isDone) return;
  cancelled = true;
  isDone = true;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::type_index type, std::string_view name) {
  auto request = std::make_shared<ResourceRequest>();
  World::Current().GetSystem<ResourceRequestSystem>().pending.push_back({type, std::string(name), request});
  return request;
}

}  // namespace engine
