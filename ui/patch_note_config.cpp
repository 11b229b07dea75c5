/*
 * Loads patch note pages from JSON and turns their ids into what the window shows. The loader
 * creates the object named by the file's "type" and lets its Describe read the fields. Pages keep
 * localization ids and look the texts up at each call, and car pages get their pictures through
 * one lookup shared by all of them.
 */
#include "ui/patch_note_config.h"

#include "core/text_localization.h"
#include "engine/assets/resources.h"
#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/runtime/file_text.h"
#include "engine/widgets/sprite.h"

namespace {
// A local static is built at the first call, so installing the lookup does not depend on the order
// in which other files' globals are set up.
CarPatchNoteConfig::CarLookupFn& LookupHook() {
  static CarPatchNoteConfig::CarLookupFn lookup;
  return lookup;
}
}  // namespace

std::string PatchNoteConfig::Header() const { return TextLocalization::Localize(headerID); }

void PatchNoteConfig::Describe(engine::Fields& f) { f("headerID", headerID); }

void PatchNoteConfig::RegisterLoader() {
  engine::Resources::RegisterLoader(
      typeid(PatchNoteConfig),
      [](const std::filesystem::path& base, std::string_view name) -> std::unique_ptr<engine::Object> {
        std::filesystem::path file = base;
        // Appends instead of replacing an extension, so a name that contains a dot stays whole:
        // "news_1.5" becomes "news_1.5.json".
        file += ".json";
        const auto text = engine::ReadFileText(file);
        if (!text) return nullptr;
        const engine::Json json = engine::ParseJson(*text);
        // A missing or non-text "type" becomes an empty kind, which is then reported below like an
        // unknown one.
        const std::string kind = json.is_object() && json.contains("type") && json["type"].is_string()
                                     ? json["type"].get<std::string>()
                                     : std::string();
        const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(kind);
        std::unique_ptr<engine::Object> page = info && info->create ? info->create() : nullptr;
        // The cast of a null page is null too, so one test covers an unknown type, a type that
        // cannot be created and a type that is no page. page keeps the ownership; config only
        // borrows it.
        auto* config = dynamic_cast<PatchNoteConfig*>(page.get());
        if (!config) {
          engine::Debug::LogError("{0}: not a patch note page (type \"{1}\")", file.string(), kind);
          return nullptr;
        }
        config->SetName(std::string(name));
        engine::ReadContext ctx;
        ctx.file = file.string();
        ctx.deferReferences = false;
        engine::JsonReader reader(json, ctx);
        // Describe is virtual, so this reads the fields of the created kind, including those of
        // its bases.
        config->Describe(reader);
        return page;
      });
}

std::string TextPatchNoteConfig::Text() const { return TextLocalization::Localize(textID); }

void TextPatchNoteConfig::Describe(engine::Fields& f) {
  PatchNoteConfig::Describe(f);
  f("textID", textID);
}

void ImagePatchNoteBaseConfig::TextImage::Describe(engine::Fields& f) {
  f("text", text);
  f("image", image);
}

void ImagePatchNoteBaseConfig::Describe(engine::Fields& f) {
  PatchNoteConfig::Describe(f);
  f("useBigImage", useBigImage);
}

std::vector<ImagePatchNoteBaseConfig::TextImage> ImagePatchNoteConfig::Values() const {
  std::vector<TextImage> out;
  out.reserve(baseValues.size());
  for (const TextImage& v : baseValues)
    out.push_back({v.text.empty() ? std::string() : TextLocalization::Localize(v.text), v.image});
  return out;
}

void ImagePatchNoteConfig::Describe(engine::Fields& f) {
  ImagePatchNoteBaseConfig::Describe(f);
  f("baseValues", baseValues);
}

void CarPatchNoteConfig::SetCarLookup(CarLookupFn lookup) { LookupHook() = std::move(lookup); }

std::vector<ImagePatchNoteBaseConfig::TextImage> CarPatchNoteConfig::Values() const {
  std::vector<TextImage> out;
  const CarLookupFn& lookup = LookupHook();
  // Calling an empty std::function would throw.
  if (!lookup) return out;
  for (const std::string& id : carIDs) {
    if (id.empty()) continue;
    const CarLookup car = lookup(id);
    // Skipped ids leave no gap, so a value's index need not match its index in carIDs.
    if (car.found) out.push_back({TextLocalization::Localize(id), car.bigIcon});
  }
  return out;
}

void CarPatchNoteConfig::Describe(engine::Fields& f) {
  ImagePatchNoteBaseConfig::Describe(f);
  f("carIDs", carIDs);
}
