/*
 * Turns a list of vectors into a Base64 text and back, and keeps such texts in the key-value
 * store. Encode and Decode share one byte layout and never touch the store; the Set and Get
 * methods add the store access, and Get also reports unreadable texts.
 */
#include "car_model/vector_array_store.h"

#include <cstdint>
#include <cstring>

#include "engine/log/debug.h"
#include "engine/store/key_value_store.h"
#include "engine/text/base64.h"

namespace {
constexpr std::size_t kVectorBytes = 12;

// Shifting the float's bits out lowest byte first gives the same text whatever the machine's byte
// order: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
void PutFloat(std::vector<unsigned char>& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

float GetFloat(const unsigned char* in) {
  // Each byte is widened to 32 unsigned bits first, so the shift by 24 cannot overflow a signed
  // int.
  const std::uint32_t bits = std::uint32_t{in[0]} | (std::uint32_t{in[1]} << 8) | (std::uint32_t{in[2]} << 16) |
                             (std::uint32_t{in[3]} << 24);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
}  // namespace

std::string VectorArrayStore::Encode(const std::vector<engine::Vector3>& values) {
  std::vector<unsigned char> bytes;
  bytes.reserve(1 + kVectorBytes * values.size());
  bytes.push_back(VECTOR3_TYPE);
  for (const engine::Vector3& v : values) {
    PutFloat(bytes, v.x);
    PutFloat(bytes, v.y);
    PutFloat(bytes, v.z);
  }
  return engine::Base64Encode(bytes);
}

std::optional<std::vector<engine::Vector3>> VectorArrayStore::Decode(std::string_view text) {
  const auto bytes = engine::Base64Decode(text);
  // The empty check must come before the read of byte 0 and before size() - 1, which would wrap
  // around. A lone type byte passes and yields an empty list.
  if (!bytes || bytes->empty() || (*bytes)[0] != VECTOR3_TYPE || (bytes->size() - 1) % kVectorBytes != 0) {
    return std::nullopt;
  }
  std::vector<engine::Vector3> values;
  values.reserve((bytes->size() - 1) / kVectorBytes);
  for (std::size_t i = 1; i < bytes->size(); i += kVectorBytes) {
    const unsigned char* p = bytes->data() + i;
    values.emplace_back(GetFloat(p), GetFloat(p + 4), GetFloat(p + 8));
  }
  return values;
}

void VectorArrayStore::SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& values) {
  engine::KeyValueStore::Instance().SetString(key, Encode(values));
}

std::vector<engine::Vector3> VectorArrayStore::GetVector3Array(const std::string& key) {
  const std::string* text = engine::KeyValueStore::Instance().FindString(key);
  if (!text) return {};
  auto values = Decode(*text);
  if (!values) {
    engine::Debug::LogError("Cannot read the vector array {0}: not an array of vectors", key);
    return {};
  }
  return std::move(*values);
}
