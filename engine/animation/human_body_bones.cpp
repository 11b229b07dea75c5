/*
 * Turns a bone's number into the name that avatar entries are matched against.
 */
#include "engine/animation/human_body_bones.h"

namespace engine {

std::string_view HumanBoneName(HumanBodyBones bone) {
  // Indexed by the enum's value, so the order must match Hips = 0 to Jaw = 23.
  static constexpr std::string_view kBody[] = {
      "Hips",          "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg",  "RightLowerLeg", "LeftFoot",
      "RightFoot",     "Spine",         "Chest",         "Neck",          "Head",          "LeftShoulder",
      "RightShoulder", "LeftUpperArm",  "RightUpperArm", "LeftLowerArm",  "RightLowerArm", "LeftHand",
      "RightHand",     "LeftToes",      "RightToes",     "LeftEye",       "RightEye",      "Jaw"};
  int i = static_cast<int>(bone);
  if (i >= 0 && i < static_cast<int>(std::size(kBody))) return kBody[i];
  // Its number, 54, lies beyond the table; 24 to 53 and LastBone give an empty name.
  if (bone == HumanBodyBones::UpperChest) return "UpperChest";
  return {};
}

}  // namespace engine
