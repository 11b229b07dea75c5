#pragma once
// A text sticker: at most MaxTextLenght characters in one of the paint catalogue's font styles.
#include <string>

#include "car_model/decal_data.h"

class TextDecalData : public DecalData {
 public:
  static constexpr int MaxTextLenght = 20;

  std::string text;
  std::int32_t fontStyle = 0;

  TextDecalData() = default;
  /// The text is cut to MaxTextLenght characters.
  TextDecalData(const DecalData& base, std::string text, std::int32_t fontStyle);
  TextDecalData(const TextDecalData& other);
  TextDecalData& operator=(const TextDecalData&) = default;

  void Describe(engine::Fields& f) override;
  bool operator==(const TextDecalData&) const = default;

  /// Cuts text to its first MaxTextLenght characters.
  void LimitLenght();
  /// The first maxCharacters characters of a UTF-8 text (never splits a character).
  static std::string CutCharacters(const std::string& text, int maxCharacters);
};
