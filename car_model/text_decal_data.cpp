/*
 * Builds, copies and describes text stickers, with both constructors passing the text through the
 * same cut.
 */
#include "car_model/text_decal_data.h"

#include <utility>

#include "engine/text/utf8.h"

TextDecalData::TextDecalData(const DecalData& base, std::string text, std::int32_t fontStyle)
    : DecalData(base), text(std::move(text)), fontStyle(fontStyle) {
  LimitLenght();
}

// The text field is public and may have grown past the limit since construction, so a copy is cut
// again.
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
  // The cut point is a byte offset, as substr needs: 25 characters of two bytes each, limited to
  // 20, are cut at byte 40.
  return text.substr(0, engine::Utf8CutPoint(text, maxCharacters));
}
