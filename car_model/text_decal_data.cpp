#include "car_model/text_decal_data.h"

#include <utility>

TextDecalData::TextDecalData(const DecalData& base, std::string text, std::int32_t fontStyle)
    : DecalData(base), text(std::move(text)), fontStyle(fontStyle) {
  LimitLenght();
}

TextDecalData::TextDecalData(const TextDecalData& other)
    : DecalData(other), text(other.text), fontStyle(other.fontStyle) {
  LimitLenght();
}

void TextDecalData::Describe(engine::Fields& f) {
  DecalData::Describe(f);
  f("text", text);
  f("fontStyle", fontStyle);
}

void TextDecalData::LimitLenght() { text = CutCharacters(text, MaxTextLenght); }

std::string TextDecalData::CutCharacters(const std::string& text, int maxCharacters) {
  // Characters are counted as UTF-8 sequences: a lead byte starts one, continuation bytes
  // (10xxxxxx) belong to it.
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (count == maxCharacters) return text.substr(0, i);
    ++count;
  }
  return text;
}
