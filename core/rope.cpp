/*
 * Prepares the rope's bones at run time: Awake gathers them under the container, and Refresh hangs
 * the last one on the end joint.
 */
#include "core/rope.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/fields.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

void Rope::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("start", start);
  f("end", end);
  f("nodes", nodes);
  f("nodeLength", nodeLength);
  f("size", size);
  f("edges", edges);
  f("material", material);
  f("meshRenderer", meshRenderer);
  f("container", container);
}

void Rope::Awake() {
  if (!meshRenderer || !container) {
    engine::Debug::LogWarning("{0}: a rope without its mesh or bone container", gameObject().Name());
    return;
  }
  for (const auto& bone : meshRenderer->Bones())
    if (bone) bone->SetParent(container.Get(), true);
}

// Looks up the joint and the body first and returns with a warning if either is missing, so
// nothing has been moved or connected by then.
void Rope::Refresh() {
  auto* joint = end ? end->GetComponent<engine::Joint>() : nullptr;
  if (!joint) {
    engine::Debug::LogWarning("{0}: the rope has no joint at its end", gameObject().Name());
    return;
  }
  // The last non-null bone in list order wins; empty entries at the end are passed over.
  engine::Transform* last = nullptr;
  if (meshRenderer)
    for (const auto& bone : meshRenderer->Bones())
      if (bone) last = bone.Get();
  engine::Rigidbody* body = last ? last->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) {
    engine::Debug::LogWarning("{0}: the rope has no last bone with a body to hang on its joint", gameObject().Name());
    return;
  }
  // The bone is put on the joint before connecting, so the two already coincide when linked with a
  // zero anchor.
  last->SetPosition(joint->transform().Position());
  last->SetRotation(joint->transform().Rotation());
  joint->connectedBody = body;
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = engine::Vector3::zero;
}
