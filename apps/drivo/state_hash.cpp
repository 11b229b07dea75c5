/*
 * Feeds the world, the frame's input, the stored values and the frame's log lines into one running
 * 64-bit hash and returns it as text. StateHash::Of sets the order: frame count and time, the
 * objects of each scene through the recursive HashObject, then HashInput, the store and the log.
 * The result depends on that order as well as on the values, so moving, adding or dropping a step
 * gives hashes that no longer match ones stored before.
 */
#include "apps/drivo/state_hash.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/input/input.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace drivo {
namespace {

// 64-bit FNV-1a: simple, stable across platforms and runs, and enough to tell states apart.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ull;
  }
  // Numbers are widened to eight bytes here, so an int, a flag and a float's bits all take the
  // same width in the stream.
  void Int(std::int64_t v) { Bytes(&v, sizeof v); }
  void Float(float v) { Int(std::bit_cast<std::uint32_t>(v)); }
  void Double(double v) { Int(std::bit_cast<std::int64_t>(v)); }
  // Length first, so that ("ab", "c") and ("a", "bc") differ.
  void Text(std::string_view s) {
    Int(static_cast<std::int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Vector(const engine::Vector3& v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Vector(const engine::Vector2& v) {
    Float(v.x);
    Float(v.y);
  }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void HashObject(Hasher& h, const engine::GameObject& go) {
  h.Text(go.Name());
  h.Text(go.Tag());
  h.Int(go.Layer());
  h.Int(go.ActiveSelf());
  const engine::Transform& t = go.transform();
  h.Vector(t.Position());
  engine::Quaternion q = t.Rotation();
  h.Float(q.x);
  h.Float(q.y);
  h.Float(q.z);
  h.Float(q.w);
  h.Vector(t.LocalScale());
  h.Int(static_cast<std::int64_t>(go.Components().size()));
  for (const auto& c : go.Components()) {
    h.Text(typeid(*c).name());
    const auto* b = dynamic_cast<const engine::Behaviour*>(c.get());
    // Three outcomes stay apart: 1 for an enabled behaviour, 0 for a disabled one, -1 for a
    // component that has no enabled flag.
    h.Int(b ? b->Enabled() : -1);
  }
  // The count goes in before the children so that tree shapes differ: a root with two leaves gives
  // counts 2, 0, 0, a chain of three gives 1, 1, 0.
  h.Int(t.ChildCount());
  for (int i = 0; i < t.ChildCount(); ++i) HashObject(h, t.GetChild(i)->gameObject());
}

// Key codes run below 512; scanning them all keeps the hash independent of which keys the
// game happens to ask for.
constexpr int kKeyCodes = 512;

void HashInput(Hasher& h, const std::set<std::string>& axisNames) {
  using engine::Input;
  for (int k = 0; k < kKeyCodes; ++k) {
    auto key = static_cast<engine::KeyCode>(k);
    // One bit per query: a key that is held and went down this frame gives 1 | 2 = 3.
    int state = Input::GetKey(key) | Input::GetKeyDown(key) << 1 | Input::GetKeyUp(key) << 2;
    // Idle keys add nothing, so the code must go in with the state to tell which key it was.
    if (state) {
      h.Int(k);
      h.Int(state);
    }
  }
  h.Int(Input::touchCount());
  for (int i = 0; i < Input::touchCount(); ++i) {
    engine::Touch t = Input::GetTouch(i);
    h.Int(t.fingerId);
    h.Int(static_cast<int>(t.phase));
    h.Vector(t.position);
    h.Vector(t.deltaPosition);
  }
  h.Vector(Input::mousePosition());
  for (int b = 0; b < 3; ++b)
    h.Int(Input::GetMouseButton(b) | Input::GetMouseButtonDown(b) << 1 | Input::GetMouseButtonUp(b) << 2);
  h.Vector(Input::acceleration());
  for (const auto& name : axisNames) {
    h.Text(name);
    h.Float(Input::GetAxis(name));
  }
}

}  // namespace

std::string StateHash::Of(const engine::World& world, const engine::KeyValueStore& store,
                          const std::vector<engine::LogEntry>& frameLog, const std::set<std::string>& axisNames) {
  Hasher h;
  h.Int(world.time().frameCount);
  h.Double(world.time().time);
  for (const auto& scene : world.Scenes()) {
    h.Text(scene->name);
    h.Int(scene->rootCount());
    for (const engine::GameObject* root : scene->roots) HashObject(h, *root);
  }
  HashInput(h, axisNames);
  store.ForEach([&](const std::string& key, const auto& value) {
    h.Text(key);
    // The alternative's index keeps types apart: int 0 and float 0.0 would otherwise feed the same
    // bytes.
    h.Int(static_cast<std::int64_t>(value.index()));
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) h.Int(v);
          else if constexpr (std::is_same_v<V, float>) h.Float(v);
          else h.Text(v);
        },
        value);
  });
  h.Int(static_cast<std::int64_t>(frameLog.size()));
  for (const auto& line : frameLog) {
    h.Int(static_cast<int>(line.type));
    h.Text(line.message);
  }
  // Sixteen digits and the terminating null; %016llx pads with zeros, so 0x2a still fills all
  // sixteen places.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h.Value()));
  return text;
}

}  // namespace drivo
