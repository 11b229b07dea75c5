#pragma once
// A picture sticker: picture decalID of its category in the paint catalogue.
#include "car_model/decal_data.h"

class ImageDecalData : public DecalData {
 public:
  std::int32_t decalID = 0;

  ImageDecalData() = default;
  ImageDecalData(const DecalData& base, std::int32_t decalID) : DecalData(base), decalID(decalID) {}

  void Describe(engine::Fields& f) override {
    DecalData::Describe(f);
    f("decalID", decalID);
  }
  bool operator==(const ImageDecalData&) const = default;
};
