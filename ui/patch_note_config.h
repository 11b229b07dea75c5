#pragma once
// The pages of the patch notes, configuration assets placed on PatchNoteUI: a text page, a page
// of pictures with captions (or one large picture), and a page of new cars with their pictures.
// A page's file names its kind in "type"; PatchNoteConfig fields load any kind.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class Sprite;
class TypeRegistry;
}  // namespace engine

class PatchNoteConfig : public engine::Asset {
 public:
  /// Localization id of the page title.
  std::string headerID;

  /// The title, localized.
  std::string Header() const;

  void Describe(engine::Fields& f) override;
  /// Lets fields of this base type load a page of any registered kind by its "type".
  static void RegisterLoader();
};

class TextPatchNoteConfig : public PatchNoteConfig {
 public:
  std::string textID;

  /// The body, localized.
  std::string Text() const;
  void Describe(engine::Fields& f) override;
};

class ImagePatchNoteBaseConfig : public PatchNoteConfig {
 public:
  /// One caption and picture.
  struct TextImage {
    std::string text;
    engine::Sprite* image = nullptr;
    void Describe(engine::Fields& f);
  };

  /// Show the first value as one large picture.
  bool useBigImage = false;
  bool UseBigImage() const { return useBigImage; }

  /// The captions (localized) and pictures of the page.
  virtual std::vector<TextImage> Values() const = 0;
  void Describe(engine::Fields& f) override;
};

class ImagePatchNoteConfig : public ImagePatchNoteBaseConfig {
 public:
  /// Caption ids and pictures; an empty id stays an empty caption.
  std::vector<TextImage> baseValues;

  std::vector<TextImage> Values() const override;
  void Describe(engine::Fields& f) override;
};

class CarPatchNoteConfig : public ImagePatchNoteBaseConfig {
 public:
  std::vector<std::string> carIDs;

  /// One value per non-empty id in the car catalogue: the id localized and the car's big icon.
  std::vector<TextImage> Values() const override;
  void Describe(engine::Fields& f) override;

  /// The catalogue's answer for a car id: found, and the car's big picture. The catalogue sits
  /// above ui/ and installs it at registration; without it no car is found.
  struct CarLookup {
    bool found = false;
    engine::Sprite* bigIcon = nullptr;
  };
  using CarLookupFn = std::function<CarLookup(const std::string& carId)>;
  static void SetCarLookup(CarLookupFn lookup);
};
