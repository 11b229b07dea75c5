/*
 * Gathers static helpers that keep no state of their own, several of them thin calls into the
 * engine's random, sprite and store code or the string hash. Both mask tests turn a number into a
 * single bit and check that OR-ing it in leaves the mask as it was.
 */
#include "core/utilities.h"

#include "core/string_extensions.h"
#include "engine/math/random.h"
#include "engine/render/texture2d.h"
#include "engine/store/key_value_store.h"
#include "engine/widgets/sprite.h"

namespace TZ::Global {

bool Utilities::IsMaskContainsLayer(engine::LayerMask mask, int layer) {
  // Modulo 32 of the bit number, also for negative layers.
  unsigned bit = 1u << (static_cast<unsigned>(layer) & 31u);
  unsigned m = static_cast<unsigned>(mask.value);
  // Layer -31 has 1 in its low five bits, so bit is 2: mask 2 stays 2 and contains it, while mask
  // 1 would become 3 and does not.
  return m == (m | bit);
}

// The value is a bit number, not a bit pattern: 3 tests for the bit worth 8.
bool Utilities::IsMaskContainsValue(int mask, int value) {
  unsigned bit = 1u << (static_cast<unsigned>(value) & 31u);
  unsigned m = static_cast<unsigned>(mask);
  return m == (m | bit);
}

float Utilities::Distance(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).magnitude(); }

engine::Vector3 Utilities::GetRandomVector(float min, float max) {
  // Reordering these draws would change the vector that a given random sequence yields.
  float x = engine::Random::Range(min, max);
  float y = engine::Random::Range(min, max);
  float z = engine::Random::Range(min, max);
  return {x, y, z};
}

engine::Sprite* Utilities::TextureToSprite(engine::Texture2D* texture) {
  if (!texture) return nullptr;
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return engine::Sprite::Create(texture->Name(), engine::Rect(0, 0, w, h), engine::Vector2(0.5f, 0.5f), texture->Name());
}

std::int32_t Utilities::GetHashCode(std::string_view text) { return StringExtensions::GetStableHashCode(text); }

void Utilities::ClearPrefs() { engine::KeyValueStore::Instance().DeleteAll(); }

}  // namespace TZ::Global
