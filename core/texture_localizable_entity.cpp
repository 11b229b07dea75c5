#include "core/texture_localizable_entity.h"

#include "engine/log/debug.h"
#include "engine/reflect/fields.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"

namespace LocalizationWizard {

void TextureLocalizableEntity::Describe(engine::Fields& f) {
  ILocalizableEntity::Describe(f);
  f("materialndex", materialndex);
  f("textureName", textureName);
  f("useSharedMaterial", useSharedMaterial);
}

void TextureLocalizableEntity::ApplyValue(const TextureData& value) {
  // The manager has already said why there is no texture; showing nothing would be worse than
  // showing the previous language's picture.
  if (!value.texture) return;
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) {
    engine::Debug::LogWarning("TextureLocalizableEntity {0} has no renderer", gameObject().Name());
    return;
  }
  std::vector<engine::Material*> list = useSharedMaterial ? renderer->SharedMaterials() : renderer->materials();
  if (materialndex < 0 || materialndex >= static_cast<int>(list.size()) || !list[materialndex]) {
    engine::Debug::LogWarning("TextureLocalizableEntity {0} has no material {1}", gameObject().Name(), materialndex);
    return;
  }
  list[materialndex]->SetTexture(textureName, value.texture);
}

}  // namespace LocalizationWizard
