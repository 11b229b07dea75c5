/*
 * Turns JSON object records into live object trees and writes live trees back as records. Build
 * enters BuildAt, which makes one object, fills in its fields and components and recurses through
 * BuildChildren; a record with "prefab" goes to a nested builder, and the instance's own changes
 * are laid over the result. Problems are reported to the builder's read context while the rest of
 * the tree still loads. Callers build first, then resolve references, then activate.
 */
#include "engine/assets/object_builder.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/object/layer_mask.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

// A wrong length returns before out is touched, so a caller can try 3 and then 4 with one buffer.
// A bad element can leave out partly filled.
bool ReadNumbers(const Json& j, float* out, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    const double d = j[i].get<double>();
    // The test is negated so that NaN fails too; 1e39 is a valid double but would overflow the
    // float.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;  // no float holds it
    out[i] = static_cast<float>(d);
  }
  return true;
}

Json Numbers(std::initializer_list<float> values) {
  Json a = Json::array();
  for (float v : values) a.push_back(JsonFloat(v));
  return a;
}

// Takes the whole text as a non-negative int: "12" gives 12, while "", "2x", "-1" and a number too
// large for int fail. On failure out may already have been written.
bool ParseIndex(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

// Walks the path part by part from root, or from the scene's roots when root is null. A leading
// '@' makes the parts indices: without a root, "@0/2" is scene root 0, then its child 2. Among
// siblings with the same name the first wins.
GameObject* FindObjectPath(const SceneData* scene, GameObject* root, std::string_view path) {
  bool byIndex = !path.empty() && path.front() == '@';
  if (byIndex) path.remove_prefix(1);
  if (root && (path.empty() || path == ".")) return root;
  Transform* at = root ? &root->transform() : nullptr;
  size_t pos = 0;
  bool first = true;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    pos = slash == std::string_view::npos ? path.size() + 1 : slash + 1;
    if (part.empty() || part == ".") continue;
    Transform* next = nullptr;
    if (!at && first) {
      if (!scene) return nullptr;
      int idx = 0;
      if (byIndex) {
        if (ParseIndex(part, idx) && idx < scene->rootCount()) next = &scene->roots[static_cast<size_t>(idx)]->transform();
      } else {
        for (GameObject* r : scene->roots)
          if (r->Name() == part) {
            next = &r->transform();
            break;
          }
      }
    } else if (at) {
      int idx = 0;
      if (byIndex) {
        if (ParseIndex(part, idx)) next = at->GetChild(idx);
      } else {
        for (int i = 0; i < at->ChildCount(); ++i)
          if (at->GetChild(i)->gameObject().Name() == part) {
            next = at->GetChild(i);
            break;
          }
      }
    }
    first = false;
    if (!next) return nullptr;
    at = next;
  }
  return at ? &at->gameObject() : nullptr;
}

}  // namespace

Object* FindByReferencePath(World& world, const SceneData* scene, GameObject* root, std::string_view path) {
  if (!path.empty() && path.front() == '#') {
    int id = 0;
    if (!ParseIndex(path.substr(1), id)) return nullptr;
    for (auto& go : world.Objects()) {
      if (go->GetInstanceID() == id) return go.get();
      for (auto& c : go->Components())
        if (c->GetInstanceID() == id) return c.get();
    }
    return nullptr;
  }
  std::string_view objPath = path, typePart;
  // Split at the last colon: "Body/Wheel:WheelCollider#1" becomes the object path "Body/Wheel" and
  // the type part "WheelCollider#1", the second WheelCollider there.
  if (size_t colon = path.rfind(':'); colon != std::string_view::npos) {
    objPath = path.substr(0, colon);
    typePart = path.substr(colon + 1);
  }
  GameObject* go = FindObjectPath(scene, root, objPath);
  if (!go || typePart.empty()) return go;
  int nth = 0;
  if (size_t hash = typePart.find('#'); hash != std::string_view::npos) {
    if (!ParseIndex(typePart.substr(hash + 1), nth)) return nullptr;
    typePart = typePart.substr(0, hash);
  }
  const TypeInfo* info = TypeRegistry::Global().Find(typePart);
  if (!info) return nullptr;
  for (auto& c : go->Components()) {
    const Component& each = *c;
    // The exact type is compared, so a derived component does not match its base. The && counts
    // nth down on matches alone: with nth 1 the second match is returned.
    if (std::type_index(typeid(each)) == info->type && nth-- == 0) return c.get();
  }
  return nullptr;
}

std::string ReferencePathOf(const Object* target, const GameObject* root, bool indexPaths) {
  if (!target) return {};
  const GameObject* go = dynamic_cast<const GameObject*>(target);
  const Component* comp = go ? nullptr : dynamic_cast<const Component*>(target);
  if (comp) go = &comp->gameObject();
  if (!go) return {};
  std::string path;
  bool inside = false;
  for (const Transform* t = &go->transform(); t; t = t->Parent()) {
    if (root && &t->gameObject() == root) {
      inside = true;
      break;
    }
    std::string part = indexPaths ? std::to_string(t->GetSiblingIndex()) : t->gameObject().Name();
    path = path.empty() ? part : part + "/" + path;
    // Without a root, reaching a parentless transform counts as inside; with one, only meeting
    // root does, and other targets fall back to an id.
    if (!root && !t->Parent()) inside = true;
  }
  if (!inside) return "#" + std::to_string(target->GetInstanceID());
  if (path.empty()) path = ".";
  if (indexPaths) path = "@" + path;
  // An object's own transform is named by the object's path: readers take it from the object.
  if (comp && comp != &go->transform()) {
    const TypeInfo* info = TypeRegistry::Global().Of(*comp);
    if (!info) return "#" + std::to_string(target->GetInstanceID());
    int nth = 0;
    // Counts the same-type components ahead of comp, as the reader does: the third Light becomes
    // ":Light#2" and the first gets no suffix.
    for (auto& c : go->Components()) {
      if (c.get() == comp) break;
      const Component& each = *c;
      if (std::type_index(typeid(each)) == info->type) ++nth;
    }
    path += ":" + info->name;
    if (nth > 0) path += "#" + std::to_string(nth);
  }
  return path;
}

// ---------------------------------------------------------------------------------------------

// Where a spec sits in its file: a chain of parts on the builder's stack, made into text only for
// a line that reports it, so that a deep file costs no path string per level.
struct ObjectBuilder::Path {
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  const Path* parent = nullptr;
  std::string_view part;
  std::size_t index = kNoIndex;

  // Collects the links from leaf to top, then prints them in reverse: "/root", "/children" with
  // index 2 and "/components" give "/root/children/2/components".
  std::string Text() const {
    std::vector<const Path*> chain;
    for (const Path* p = this; p; p = p->parent) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      out += (*it)->part;
      if ((*it)->index != kNoIndex) out += "/" + std::to_string((*it)->index);
    }
    return out;
  }
  std::string operator+(std::string_view tail) const { return Text().append(tail); }
};

ObjectBuilder::ObjectBuilder(World& world, SceneData& scene, std::string file) : world_(world), scene_(scene) {
  ctx_.file = std::move(file);
}

// baseLevel_ carries on the count of the file around this one, so nesting adds up across prefab
// files.
GameObject* ObjectBuilder::Build(const Json& spec, Transform* parent, const std::string& where) {
  return BuildAt(spec, parent, Path{nullptr, where}, baseLevel_);
}

// Levels 0 to 511 pass and 512 is refused. A depth limit on one file's text cannot replace this
// check, because nested prefabs add up the levels of several files.
GameObject* ObjectBuilder::BuildAt(const Json& spec, Transform* parent, const Path& where, int level) {
  if (!spec.is_object()) {
    ctx_.Report(where.Text(), "expected an object record");
    return nullptr;
  }
  // Each level of objects is a call here: a hostile file must not run the stack out.
  if (static_cast<std::size_t>(level) >= kMaxJsonDepth) {
    ctx_.Report(where.Text(), "objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return nullptr;
  }
  if (spec.contains("prefab")) return BuildPrefabInstance(spec, parent, where, level);
  std::string name = "GameObject";
  if (auto it = spec.find("name"); it != spec.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      ctx_.Report(where + "/name", "expected a string");
  }
  GameObject* go = world_.CreateObjectForLoading(name, &scene_);
  if (parent) go->transform().SetParent(parent, false);
  ApplyObjectFields(*go, spec, where);
  if (auto it = spec.find("components"); it != spec.end()) AddComponents(*go, *it, Path{&where, "/components"});
  BuildChildren(spec, *go, where, level);
  if (!parent) roots_.push_back(go);
  return go;
}

void ObjectBuilder::BuildChildren(const Json& spec, GameObject& go, const Path& where, int level) {
  auto it = spec.find("children");
  if (it == spec.end()) return;
  if (!it->is_array()) {
    ctx_.Report(where + "/children", "expected a list");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i)
    BuildAt((*it)[i], &go.transform(), Path{&where, "/children", i}, level + 1);
}

// Absent keys leave the object as it is, which lets the same code fill a new object, adjust a
// prefab instance and apply an override.
void ObjectBuilder::ApplyObjectFields(GameObject& go, const Json& spec, const Path& where) {
  if (auto it = spec.find("name"); it != spec.end() && it->is_string()) go.SetName(it->get<std::string>());
  if (auto it = spec.find("tag"); it != spec.end()) {
    if (it->is_string())
      go.SetTag(it->get<std::string>());
    else
      ctx_.Report(where + "/tag", "expected a string");
  }
  if (auto it = spec.find("layer"); it != spec.end()) {
    // The range is checked in 64 bits before narrowing: 4294967304 cast to int first would come
    // out as layer 8.
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32) {
      go.SetLayer(static_cast<int>(it->get<std::int64_t>()));
    } else if (it->is_string() && LayerMask::NameToLayer(it->get<std::string>()) >= 0) {
      go.SetLayer(LayerMask::NameToLayer(it->get<std::string>()));
    } else {
      ctx_.Report(where + "/layer", "expected a layer number 0..31 or a layer name");
    }
  }
  if (auto it = spec.find("active"); it != spec.end()) {
    if (it->is_boolean())
      go.SetActive(it->get<bool>());
    else
      ctx_.Report(where + "/active", "expected a boolean");
  }
  float v[4];
  if (auto it = spec.find("position"); it != spec.end()) {
    if (ReadNumbers(*it, v, 3))
      go.transform().SetLocalPosition({v[0], v[1], v[2]});
    else
      ctx_.Report(where + "/position", "expected 3 numbers");
  }
  if (auto it = spec.find("rotation"); it != spec.end()) {
    // The array's length picks the form: 3 numbers are Euler angles, 4 a quaternion in the x, y,
    // z, w order that WriteObjectSpec writes.
    if (ReadNumbers(*it, v, 3))
      go.transform().SetLocalRotation(Quaternion::Euler(v[0], v[1], v[2]));
    else if (ReadNumbers(*it, v, 4))
      go.transform().SetLocalRotation(Quaternion{v[0], v[1], v[2], v[3]});
    else
      ctx_.Report(where + "/rotation", "expected 3 angles or 4 quaternion numbers");
  }
  if (auto it = spec.find("scale"); it != spec.end()) {
    if (ReadNumbers(*it, v, 3))
      go.transform().SetLocalScale({v[0], v[1], v[2]});
    else
      ctx_.Report(where + "/scale", "expected 3 numbers");
  }
}

void ObjectBuilder::AddComponents(GameObject& go, const Json& list, const Path& where) {
  if (!list.is_array()) {
    ctx_.Report(where.Text(), "expected a list");
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    const Path at{&where, "", i};
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      ctx_.Report(at.Text(), "expected a component record with a \"type\"");
      continue;
    }
    std::string type = c["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info || !info->isComponent || !info->create) {
      ctx_.Report(at.Text(), "unknown component type \"" + type + "\"");
      continue;
    }
    // create hands back an Object; the isComponent test above is what makes the downcast valid.
    // Ownership then moves through comp into the game object.
    std::unique_ptr<Object> obj = info->create();
    std::unique_ptr<Component> comp(static_cast<Component*>(obj.release()));
    Component& ref = go.AttachComponent(std::move(comp));
    if (auto e = c.find("enabled"); e != c.end()) {
      if (auto* b = dynamic_cast<Behaviour*>(&ref); b && e->is_boolean()) b->SetEnabled(e->get<bool>());
    }
    // A component whose own fields use a reserved key ("type", "enabled") lists them in "fields".
    if (auto nested = c.find("fields"); nested != c.end() && nested->is_object())
      ReadComponent(ref, *nested, at + "/fields", ctx_);
    else
      ReadComponent(ref, c, at.Text(), ctx_, true);
  }
}

// The component's own Describe names its fields to the reader. WriteObjectSpec runs the same
// method with a writer, so loading and saving share one field list.
void ObjectBuilder::ReadComponent(Component& c, const Json& fields, const std::string& where, ReadContext& ctx,
                                  bool typeKeyReserved) {
  JsonReader reader(fields, ctx, where);
  reader.SetTypeKeyReserved(typeKeyReserved);
  c.Describe(reader);
}

GameObject* ObjectBuilder::BuildPrefabInstance(const Json& spec, Transform* parent, const Path& where, int level) {
  const Json& ref = spec["prefab"];
  if (!ref.is_string()) {
    ctx_.Report(where + "/prefab", "expected a prefab name");
    return nullptr;
  }
  // A prefab whose root record is itself a prefab instance stays on the same level, so the level
  // check would not stop it from containing itself; this count does. Depths 0 to 16 pass, allowing
  // 17 prefabs inside one another.
  if (depth_ > 16) {
    ctx_.Report(where.Text(), "prefabs nested too deep (does a prefab contain itself?)");
    return nullptr;
  }
  const Prefab* prefab = Resources::Load<Prefab>(ref.get<std::string>());
  if (!prefab) {
    ctx_.Report(where + "/prefab", "missing prefab \"" + ref.get<std::string>() + "\"");
    return nullptr;
  }
  ObjectBuilder inner(world_, scene_, prefab->file());
  inner.depth_ = depth_ + 1;
  inner.baseLevel_ = level;
  inner.ctx_.loadAsset = ctx_.loadAsset;
  GameObject* go = inner.Build(prefab->root(), parent, "/root");
  if (!go) {
    ctx_.errors += inner.Errors();
    return nullptr;
  }
  // Resolved before the record below can rename or extend the tree, so the prefab's paths are
  // matched against its own names and components.
  inner.ResolveReferences(go);
  ctx_.errors += inner.Errors();

  ApplyObjectFields(*go, spec, where);
  if (auto it = spec.find("overrides"); it != spec.end()) {
    const Path overrides{&where, "/overrides"};
    if (!it->is_object()) {
      ctx_.Report(overrides.Text(), "expected a record of paths");
    } else {
      for (auto& [path, fields] : it->items()) {
        // Path keeps only a view, so the joined text needs a named local that lives as long as the
        // Path using it.
        const std::string part = "/" + path;
        const Path at{&overrides, part};
        Object* target = FindByReferencePath(world_, &scene_, go, path);
        if (auto* comp = dynamic_cast<Component*>(target)) {
          if (auto e = fields.find("enabled"); e != fields.end())
            if (auto* b = dynamic_cast<Behaviour*>(comp); b && e->is_boolean()) b->SetEnabled(e->get<bool>());
          // Read with this builder's ctx_, so references in an override are resolved from the
          // outer file's root or scene, not from the prefab's root.
          ReadComponent(*comp, fields, at.Text(), ctx_);
        } else if (auto* obj = dynamic_cast<GameObject*>(target)) {
          ApplyObjectFields(*obj, fields, at);
        } else {
          ctx_.Report(at.Text(), "no object or component at this path in the prefab");
        }
      }
    }
  }
  // Added after the overrides, so "#n" in an override path counts the prefab's own components
  // alone.
  if (auto it = spec.find("components"); it != spec.end()) AddComponents(*go, *it, Path{&where, "/components"});
  if (auto it = spec.find("children"); it != spec.end() && it->is_array()) BuildChildren(spec, *go, where, level);
  // The inner builder listed this object too, but its list goes away with it; this builder's
  // Activate needs its own entry.
  if (!parent) roots_.push_back(go);
  return go;
}

// Runs after building because a reference may name an object that comes later in the file. A null
// root makes paths start at the scene's roots.
void ObjectBuilder::ResolveReferences(GameObject* root) {
  World* w = &world_;
  SceneData* s = &scene_;
  ctx_.findObject = [w, s, root](std::string_view path) { return FindByReferencePath(*w, s, root, path); };
  ctx_.ResolvePending();
}

// Comes last: Awake and OnEnable run in here and would otherwise find references still unresolved.
void ObjectBuilder::Activate() {
  world_.Activate(roots_);
}

// ---------------------------------------------------------------------------------------------

Json WriteObjectSpec(GameObject& go, WriteContext& ctx) {
  // The record has the form BuildAt reads. Its pose is local, so it can be rebuilt under another
  // parent without conversion.
  Json spec = Json::object();
  spec["name"] = go.Name();
  if (go.Tag() != "Untagged") spec["tag"] = go.Tag();
  if (go.Layer() != 0) spec["layer"] = go.Layer();
  if (!go.ActiveSelf()) spec["active"] = false;
  Transform& t = go.transform();
  Vector3 p = t.LocalPosition(), s = t.LocalScale();
  Quaternion q = t.LocalRotation();
  spec["position"] = Numbers({p.x, p.y, p.z});
  spec["rotation"] = Numbers({q.x, q.y, q.z, q.w});
  spec["scale"] = Numbers({s.x, s.y, s.z});
  Json comps = Json::array();
  for (auto& c : go.Components()) {
    // The transform is already covered by the pose keys; a component awaiting destruction is
    // dropped so that a clone does not bring it back.
    if (c.get() == &t || c->IsDestroyRequested()) continue;
    const TypeInfo* info = TypeRegistry::Global().Of(*c);
    if (!info) {
      const Component& unknown = *c;
      Debug::LogWarning("{0}: component of unregistered type {1} is not written", go.Name(), typeid(unknown).name());
      continue;
    }
    Json cj = Json::object();
    cj["type"] = info->name;
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->Enabled()) cj["enabled"] = false;
    Json fields = Json::object();
    JsonWriter writer(fields, ctx);
    c->Describe(writer);
    // A field that shares a key with the record would overwrite it: a Light whose own "type" is 2
    // would lose its type name. Such components keep their fields under "fields", which
    // AddComponents looks for first.
    if (fields.contains("type") || fields.contains("enabled") || fields.contains("fields")) {
      cj["fields"] = std::move(fields);
    } else {
      for (auto& [k, v] : fields.items()) cj[k] = std::move(v);
    }
    comps.push_back(std::move(cj));
  }
  if (!comps.empty()) spec["components"] = std::move(comps);
  if (t.ChildCount() > 0) {
    Json children = Json::array();
    // Children keep their sibling order because clones write references as index paths such as
    // "@0/2", which must reach the matching objects in the copy.
    for (int i = 0; i < t.ChildCount(); ++i) children.push_back(WriteObjectSpec(t.GetChild(i)->gameObject(), ctx));
    spec["children"] = std::move(children);
  }
  return spec;
}

}  // namespace engine
