// The calls a scene file binds to an event, with their constant arguments: any list is bound and
// raised without a crash or undefined conversion (an argument that does not fit its handler is
// refused with a log line), and the bound calls clone to the same list. The input is the JSON of
// one event's call list; it is bound to a button (no argument) and a slider (a float).
#include "engine/reflect/json.h"
#include "engine/assets/prefab.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "fuzz/fuzz_support.h"

namespace {

enum class Gear : std::uint8_t { Park, Drive };
enum Signal : int { Off, Left, Right };

// Handlers of every argument kind that game components take.
class FuzzReceiver : public engine::Behaviour {
 public:
  double sum = 0;
  void Int(int v) { sum += v; }
  void Byte(std::uint8_t v) { sum += v; }
  void Short(std::int16_t v) { sum += v; }
  void Long(std::int64_t v) { sum += static_cast<double>(v); }
  void Unsigned(unsigned v) { sum += v; }
  void Float(float v) { sum += v; }
  void Flag(bool v) { sum += v; }
  void Text(const std::string& v) { sum += static_cast<double>(v.size()); }
  void SetGear(Gear g) { sum += static_cast<int>(g); }
  void SetSignal(Signal s) { sum += static_cast<int>(s); }
  void Target(engine::GameObject* go) { sum += go ? 1 : 0; }
  void Part(engine::Transform* t) { sum += t ? 1 : 0; }
  static void Handlers(engine::HandlerTable& h) {
    h("Int", &FuzzReceiver::Int);
    h("Byte", &FuzzReceiver::Byte);
    h("Short", &FuzzReceiver::Short);
    h("Long", &FuzzReceiver::Long);
    h("Unsigned", &FuzzReceiver::Unsigned);
    h("Float", &FuzzReceiver::Float);
    h("Flag", &FuzzReceiver::Flag);
    h("Text", &FuzzReceiver::Text);
    h("SetGear", &FuzzReceiver::SetGear);
    h("SetSignal", &FuzzReceiver::SetSignal);
    h("Target", &FuzzReceiver::Target);
    h("Part", &FuzzReceiver::Part);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  drivo::fuzz::SetUp();
  static bool registered = false;
  if (!registered) {
    engine::TypeRegistry::Global().Register<FuzzReceiver>("FuzzReceiver");
    registered = true;
  }
  const std::string_view text = drivo::fuzz::AsText(data, size);
  engine::JsonFault fault;
  engine::Json calls = engine::ParseJson(text, fault);
  if (calls.is_discarded()) return 0;
  engine::Json spec = {{"name", "Panel"},
                       {"components", engine::Json::array({{{"type", "FuzzReceiver"}},
                                                           {{"type", "Button"}, {"onClick", calls}},
                                                           {{"type", "Slider"}, {"onValueChanged", calls}}})},
                       {"children", engine::Json::array({{{"name", "Part"},
                                                          {"components", engine::Json::array({{{"type", "FuzzReceiver"}}})}}})}};
  auto prefab = engine::Prefab::FromJson(spec, "fuzz events");
  {
    engine::World world;
    engine::GameObject* panel = engine::Instantiate(*prefab);
    if (!panel) return 0;
    if (auto* button = panel->GetComponent<engine::Button>()) button->Click();
    if (auto* slider = panel->GetComponent<engine::Slider>()) slider->SetValue(0.5f);
  }
  drivo::fuzz::CheckPrefabRoundTrip(spec);
  return 0;
}
