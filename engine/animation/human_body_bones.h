#pragma once
// The bones of a humanoid body that code asks an Animator for (Animator::GetBoneTransform).
// Numbered as the engine's usual list; the finger bones (24 .. 53) are not used by the game.
#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips = 0,
  LeftUpperLeg = 1,
  RightUpperLeg = 2,
  LeftLowerLeg = 3,
  RightLowerLeg = 4,
  LeftFoot = 5,
  RightFoot = 6,
  Spine = 7,
  Chest = 8,
  Neck = 9,
  Head = 10,
  LeftShoulder = 11,
  RightShoulder = 12,
  LeftUpperArm = 13,
  RightUpperArm = 14,
  LeftLowerArm = 15,
  RightLowerArm = 16,
  LeftHand = 17,
  RightHand = 18,
  LeftToes = 19,
  RightToes = 20,
  LeftEye = 21,
  RightEye = 22,
  Jaw = 23,
  UpperChest = 54,
  LastBone = 55,
};

/// The bone's name as avatars map it ("Hips", "LeftUpperLeg", ...); empty for LastBone and
/// numbers outside the list.
std::string_view HumanBoneName(HumanBodyBones bone);

}  // namespace engine
