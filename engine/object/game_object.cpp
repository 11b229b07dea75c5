/*
 * Implements an object's state changes, its component list, message delivery and lookup by name or
 * tag. Setters ignore a value that is already set, then store the new one before telling the world
 * or the transform watcher. Messages go to a snapshot taken before the first handler runs, because
 * handlers may change or free what is being walked. Static lookups and creation use the current
 * world, while members use the world the object was made in.
 */
#include "engine/object/game_object.h"

#include <utility>

#include "engine/log/debug.h"
#include "engine/object/behaviour.h"
#include "engine/object/transform_change_list.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world) {
  name_ = std::move(name);
  kind_ = ObjectKind::GameObject;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

// The scene is read from the root, so a child follows its root's scene when it is moved under
// another parent.
SceneData* GameObject::scene() const { return transform_->Root().gameObject().scene_; }

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  // The old tag is kept because the world is told of the change after the object already carries
  // the new one.
  std::string old = std::exchange(tag_, std::move(tag));
  world_->OnTagChanged(*this, old);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  // The physics world reads a collider's layer when its transform reports a change.
  if (TransformChangeList* watcher = transform_ ? transform_->Watcher() : nullptr) watcher->Touch(*transform_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActiveSelfChanged(*this);
}

// Takes ownership. The back pointer is set first, since OnAttached may ask for the object, and the
// world hears of the component only once it is in the list.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  component->gameObject_ = this;
  // Gathers the contact bits of all behaviours on the object, so they must be noted before
  // attaching; a behaviour that never noted them counts as handling every contact.
  if (ref.Kind() == ObjectKind::Behaviour) contactCallbacks_ |= static_cast<Behaviour&>(ref).ContactCallbacks();
  components_.push_back(std::move(component));
  ref.OnAttached();
  world_->OnComponentAttached(*this, ref);
  return ref;
}

namespace {
// Calls the handler on each component present at the start, and returns whether any took it.
// Components added by a handler do not get this message.
bool SendTo(GameObject& go, std::string_view handler, const MessageArg& arg) {
  bool any = false;
  // Through lifelines: a handler may add components or remove one at once (freeing it).
  std::vector<std::shared_ptr<Lifeline>> comps;
  comps.reserve(go.Components().size());
  for (auto& c : go.Components()) comps.push_back(c->Life());
  auto alive = go.Life();
  for (auto& life : comps) {
    // A handler may have freed the object itself, in which case the remaining components are not
    // called.
    if (!alive->object) break;
    auto* c = static_cast<Component*>(life->object);
    if (!c || c->IsDestroyRequested()) continue;
    any |= CallHandler(*c, handler, arg);
  }
  return any;
}
}  // namespace

bool GameObject::SendMessage(std::string_view handler, const MessageArg& arg, bool requireReceiver) {
  bool any = SendTo(*this, handler, arg);
  if (!any && requireReceiver)
    Debug::LogError("SendMessage {0} has no receiver! ({1})", std::string(handler), Name());
  return any;
}

// Lists the whole subtree first, then delivers, so objects parented in by a handler are not
// reached.
bool GameObject::BroadcastMessage(std::string_view handler, const MessageArg& arg, bool requireReceiver) {
  std::vector<std::shared_ptr<Lifeline>> tree;
  std::vector<Transform*> stack{transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(t->gameObject().Life());
    // Pushed last to first, so the stack pops the first child next and parents come before
    // children in sibling order.
    for (int i = t->ChildCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
  }
  bool any = false;
  for (auto& life : tree)
    if (auto* go = static_cast<GameObject*>(life->object); go && go->ActiveInHierarchy())
      any |= SendTo(*go, handler, arg);
  if (!any && requireReceiver)
    Debug::LogError("BroadcastMessage {0} has no receiver! ({1})", std::string(handler), Name());
  return any;
}

// Delivers from this object up to the root along the chain as it was at the start, even if a
// handler changes a parent. Unlike the broadcast, it does not skip inactive objects.
bool GameObject::SendMessageUpwards(std::string_view handler, const MessageArg& arg, bool requireReceiver) {
  std::vector<std::shared_ptr<Lifeline>> chain;
  for (Transform* t = transform_; t; t = t->Parent()) chain.push_back(t->gameObject().Life());
  bool any = false;
  for (auto& life : chain)
    if (auto* go = static_cast<GameObject*>(life->object)) any |= SendTo(*go, handler, arg);
  if (!any && requireReceiver)
    Debug::LogError("SendMessageUpwards {0} has no receiver! ({1})", std::string(handler), Name());
  return any;
}

namespace {
// Depth-first search for the first active object of that name; an inactive or doomed object hides
// its whole branch.
GameObject* FindIn(Transform& t, std::string_view name) {
  GameObject& go = t.gameObject();
  if (!go.ActiveInHierarchy() || go.IsDestroyRequested()) return nullptr;
  if (go.Name() == name) return &go;
  for (int i = 0; i < t.ChildCount(); ++i)
    if (auto* f = FindIn(*t.GetChild(i), name)) return f;
  return nullptr;
}
}  // namespace

// Takes three forms: "Gun" matches at any depth, "/Gun" matches roots only, and "Tank/Turret/Gun"
// needs a root named Tank and looks up "Turret/Gun" below it. Scenes and roots are tried in order
// and the first active match wins, or null.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::Current();
  bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rooted) nameOrPath.remove_prefix(1);
  // Searched after the leading slash is gone, so "/Tank/Gun" and "Tank/Gun" take the same path.
  size_t slash = nameOrPath.find('/');
  for (auto& scene : w.Scenes()) {
    for (GameObject* root : scene->roots) {
      if (slash == std::string_view::npos) {
        if (rooted) {
          if (root->Name() == nameOrPath && root->ActiveInHierarchy()) return root;
        } else if (auto* f = FindIn(root->transform(), nameOrPath)) {
          return f;
        }
      } else if (root->Name() == nameOrPath.substr(0, slash) && root->ActiveInHierarchy()) {
        // If this root lacks the rest of the path, the search goes on, as another root may share
        // the name.
        if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
            t && t->gameObject().ActiveInHierarchy())
          return &t->gameObject();
      }
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return World::Current().FindGameObjectsWithTag(tag);
}

}  // namespace engine
