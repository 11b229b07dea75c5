/*
 * Ties each render type to the name by which scene and asset files refer to it. The caller passes
 * the registry in, and nothing else is kept here. A name is part of the file format: changing one
 * means that files using the old name no longer find their type, and a new component or asset
 * needs its own entry before files can name it.
 */
#include "engine/render/register_render.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/font.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paint_screen_hit.h"
#include "engine/render/paintable_model.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/quality_settings.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture2d.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& r) {
  // Assets: read as records from data/Resources/<name>.json.
  r.Register<Texture2D>("Texture2D");
  r.Register<Material>("Material");
  r.Register<Mesh>("Mesh");
  r.Register<RenderTexture>("RenderTexture");
  r.Register<Font>("Font");
  // RenderSystem loads this asset by the same name to get the quality levels. RenderSettings has
  // no entry because it is neither an asset nor a component: RenderSystem holds it by value.
  r.Register<QualitySettings>("QualitySettings");
  // Components.
  r.Register<MeshFilter>("MeshFilter");
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<TrailRenderer>("TrailRenderer");
  r.Register<Camera>("Camera");
  r.Register<Light>("Light");
  r.Register<ReflectionProbe>("ReflectionProbe");
  r.Register<Terrain>("Terrain");
  r.Register<LensFlare>("LensFlare");
  r.Register<Projector>("Projector");
  // ParticleSystemTest looks this name up in the global registry.
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<TextMesh>("TextMesh");
  r.Register<PaintableTexture>("PaintableTexture");
  r.Register<PaintableModel>("PaintableModel");
  r.Register<PaintScreenHit>("PaintScreenHit");
}

}  // namespace engine
