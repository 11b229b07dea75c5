/*
 * Passes the player's car entering and leaving the inner zone on to the parent post as CarInPost,
 * which the post's speed check requires.
 */
#include "crime_missions/police_post_trigger.h"

#include "crime_missions/police_post.h"
#include "engine/physics/collider.h"

void PolicePostTrigger::Awake() { post.Reset(GetComponentInParent<PolicePost>(true)); }

void PolicePostTrigger::OnDisable() {
  // Count and flag are cleared together, so a zone switched off with a car inside does not leave
  // the post checking speed.
  bodies_.Clear();
  if (post) post->CarInPost = false;
}

void PolicePostTrigger::OnTriggerEnter(engine::Collider& other) {
  if (post && post->PlayerCarOf(other) && bodies_.Enter(other)) post->CarInPost = true;
}

void PolicePostTrigger::OnTriggerExit(engine::Collider& other) {
  if (post && post->PlayerCarOf(other) && bodies_.Exit(other)) post->CarInPost = false;
}
