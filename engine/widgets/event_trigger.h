#pragma once
// Pointer events registered at run time: code adds a call for a kind of event (down, up, click,
// drag, exit, ...) and the trigger passes the events its object receives to those calls, in the
// order they were added. Drags are also forwarded to calls bound in the scene (`onDrag`), with
// the pointer's movement since the last event as (x, y, 0): a map's drag area is wired this way.
#include <functional>
#include <vector>

#include "engine/object/behaviour.h"
#include "engine/widgets/scene_event.h"
#include "engine/widgets/pointer_event_data.h"

namespace engine {

class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerExitHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
 public:
  enum class Type { PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, BeginDrag = 13, EndDrag = 14 };
  using Callback = std::function<void(PointerEventData&)>;
  struct Entry {
    Type eventID;
    Callback callback;
    int token;
  };

  /// Scene-bound calls of every drag event, given the movement since the last event.
  SceneEvent<Vector3> onDrag;

  void Describe(Fields& f) override { f("onDrag", onDrag); }

  /// Adds a call for one kind of event; the token removes it again.
  int AddListener(Type eventID, Callback callback);
  void RemoveListener(int token);
  void RemoveAllListeners() { triggers_.clear(); }
  /// The registered calls, in order.
  const std::vector<Entry>& triggers() const { return triggers_; }
  /// How many calls wait for that kind of event.
  int Count(Type eventID) const;

  void OnPointerDown(PointerEventData& data) override { Raise(Type::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Raise(Type::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override { Raise(Type::PointerClick, data); }
  void OnPointerExit(PointerEventData& data) override { Raise(Type::PointerExit, data); }
  void OnBeginDrag(PointerEventData& data) override { Raise(Type::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override {
    Raise(Type::Drag, data);
    onDrag.Invoke(Vector3(data.delta.x, data.delta.y, 0));
  }
  void OnEndDrag(PointerEventData& data) override { Raise(Type::EndDrag, data); }

 private:
  void Raise(Type eventID, PointerEventData& data);

  std::vector<Entry> triggers_;
  int nextToken_ = 1;
};

}  // namespace engine
