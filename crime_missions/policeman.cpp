/*
 * Poses the policeman through the animator's "stage" integer and reports hits to his post. Hit
 * does not change the pose itself: the post answers by calling OnCaughtCriminal, and later
 * OnReleased.
 */
#include "crime_missions/policeman.h"

#include "crime_missions/police_post.h"
#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"

void Policeman::Describe(engine::Fields& f) {
  f("defaultStage", defaultStage);
  f("caughtStage", caughtStage);
}

void Policeman::Awake() {
  animator.Reset(GetComponentInChildren<engine::Animator>(true));
  post.Reset(GetComponentInParent<PolicePost>(true));
  SetStage(defaultStage);
}

void Policeman::SetStage(int stage) {
  if (animator) animator->SetInteger("stage", stage);
}

void Policeman::OnCaughtCriminal() { SetStage(caughtStage); }

void Policeman::OnReleased() { SetStage(defaultStage); }

void Policeman::Hit(engine::Component*, engine::GameObject*) {
  if (post) post->OnPolicemanHit();
}
