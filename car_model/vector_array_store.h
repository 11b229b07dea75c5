#pragma once
// Arrays of vectors kept as one text in the key-value store: standard Base64 of a type byte 5
// followed by each vector's x, y and z as little-endian 32-bit floats (20 vectors: 241 bytes,
// 324 characters). The car's dents are stored this way.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

class VectorArrayStore {
 public:
  /// The type byte that opens an array of three-float vectors.
  static constexpr unsigned char VECTOR3_TYPE = 5;

  /// The stored text of the vectors.
  static std::string Encode(const std::vector<engine::Vector3>& values);
  /// The vectors of a stored text; none when it is not Base64, its type byte is not 5 or its
  /// length after the type byte is not a multiple of 12.
  [[nodiscard]] static std::optional<std::vector<engine::Vector3>> Decode(std::string_view text);

  /// Writes the vectors under the key at once.
  static void SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& values);
  /// The vectors under the key; empty when the key is missing, empty with one error line naming
  /// the key when its text cannot be read (the stored text is left as it is).
  static std::vector<engine::Vector3> GetVector3Array(const std::string& key);
};
