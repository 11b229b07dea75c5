/*
 * Keeps callbacks in the order they were added, each tagged with an event kind and a token, and
 * runs the matching ones when an event arrives.
 */
#include "engine/widgets/event_trigger.h"

#include <algorithm>

namespace engine {

int EventTrigger::AddListener(Type eventID, Callback callback) {
  // Tokens only count up, so a stale one does not remove a later call.
  int token = nextToken_++;
  triggers_.push_back({eventID, std::move(callback), token});
  return token;
}

void EventTrigger::RemoveListener(int token) {
  std::erase_if(triggers_, [token](const Entry& e) { return e.token == token; });
}

int EventTrigger::Count(Type eventID) const {
  return static_cast<int>(std::count_if(triggers_.begin(), triggers_.end(),
                                        [eventID](const Entry& e) { return e.eventID == eventID; }));
}

void EventTrigger::Raise(Type eventID, PointerEventData& data) {
  // A call may add or remove calls: walk a copy.
  std::vector<Callback> calls;
  for (const Entry& e : triggers_)
    if (e.eventID == eventID && e.callback) calls.push_back(e.callback);
  // A call removed during this pass still runs, and one added waits for the next event.
  for (auto& call : calls) call(data);
}

}  // namespace engine
