#include "ui/camera_target_v2.h"

#include "engine/reflect/fields.h"

void CameraTargetV2::ShowPreview(bool) { DisplayPreview = true; }

void CameraTargetV2::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("target", target);
  f("arrowAngleOffset", arrowAngleOffset);
  f("Color", Color);
  f("TextColor", TextColor);
  f("alwaysInScreen", alwaysInScreen);
  f("DisplayDistance", DisplayDistance);
  f("previewScale", previewScale);
}
