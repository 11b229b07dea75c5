/*
 * Exercises HitPointSave on a sedan built from its prefab. EditorStandIn plays both the editor,
 * whose fields shape new records, and the list view, whose updates it counts. The fixture binds
 * the list to the car's texture; the tests then feed in touches, edits and resets and compare
 * order, priorities, kind counts and view updates. One test goes through the car's own brush as
 * far as the painted pixel, and the last looks only at the decal options in the car's paint
 * configuration.
 */
#include "car_model/hit_point_save.h"

#include <gtest/gtest.h>

#include "car_model/car_model_test_support.h"
#include "car_model/car_paintable.h"
#include "car_model/car_settings.h"
#include "car_model/i_decal_list.h"
#include "car_model/i_paint_editor.h"
#include "car_model/image_decal_data.h"
#include "car_model/paint_tuning.h"
#include "car_model/text_decal_data.h"
#include "car_model/tuning_config.h"
#include "car_model/tuning_controller.h"
#include "core/register_core.h"
#include "driving/register_driving.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::Vector3;

// The paint station's editor is built later; this stands in for its state and its list view.
class EditorStandIn final : public engine::Behaviour, public IPaintEditor, public IDecalList {
 public:
  // The tests set these before a touch, since HandleHitPoint reads them at that moment.
  int category = 0, brush = 1, fontStyle = 0;
  bool mirror = false, textMode = false;
  std::string label;
  // Both kinds of view update raise rebuilds; selected changes only with a move, so -1 means none
  // has happened yet.
  int rebuilds = 0, selected = -1;

  int CurrentCategory() const override { return category; }
  int CurrentBrush() const override { return brush; }
  int FontStyle() const override { return fontStyle; }
  bool Mirror() const override { return mirror; }
  bool IsTextDecal() const override { return textMode; }
  std::string LabelText() const override { return label; }
  IDecalList* DecalList() override { return this; }
  void UpdateDecals(const std::vector<const DecalData*>&) override { ++rebuilds; }
  void UpdateDecalsWithSelect(const std::vector<const DecalData*>&, int index) override {
    ++rebuilds;
    selected = index;
  }
};

class HitPointSaveTest : public CarPrefabTest {
 protected:
  void SetUp() override {
    CarPrefabTest::SetUp();
    engine::GameObject* car = CarSettings::FindCarById("car_sedan")->InstantiateGameModel({}, {}, nullptr);
    tuning_ = car->GetComponent<TuningController>();
    tuning_->Initialize();
    tuning_->Load();
    engine::GameObject* screen = engine::GameObject::Create("PaintScreen");
    editor_ = &screen->AddComponent<EditorStandIn>();
    // Added after the editor, so that the editor is already on the object when the list's Awake
    // searches its components.
    list_ = &screen->AddComponent<HitPointSave>();
    space_ = &tuning_->Paintable()->Texture()->transform();
    list_->Init(space_, tuning_);
  }

  // A committed touch on the left flank, as the brush hands it on.
  void Touch(int priority, float z = 0) {
    // The point is sent in world space, as HandleHitPoint expects, and should come back as (-1, 0,
    // z) in the record.
    list_->HandleHitPoint(false, priority, 1, 0, space_->TransformPoint(Vector3(-1, 0, z)), space_->Rotation());
  }
  std::vector<int> Priorities() const {
    std::vector<int> out;
    for (const auto& d : list_->GetDecals()) out.push_back(d->priority);
    return out;
  }

  engine::World world_;
  TuningController* tuning_ = nullptr;
  EditorStandIn* editor_ = nullptr;
  HitPointSave* list_ = nullptr;
  engine::Transform* space_ = nullptr;
};

TEST_F(HitPointSaveTest, TouchesAppendOrReplaceAndTheCountsFollowTheKinds) {
  EXPECT_EQ(list_->HighestPriority(), -1);
  EXPECT_EQ(list_->ImageDecals() + list_->TextDecals(), 0);
  EXPECT_EQ(list_->GetDecal(0), nullptr);  // empty: none, logged

  list_->HandleHitPoint(true, 0, 1, 0, Vector3(), engine::Quaternion());  // a preview is not recorded
  EXPECT_TRUE(list_->GetDecals().empty());
  Touch(0, 0.5f);
  Touch(-3);  // a negative priority appends
  editor_->textMode = true;
  editor_->label = "A label far longer than twenty characters";
  editor_->fontStyle = 3;
  // Index 2 equals the size of the list at this point, so the text is appended and replaces
  // nothing.
  Touch(2);
  EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list_->ImageDecals(), 2);
  EXPECT_EQ(list_->TextDecals(), 1);
  const DecalData& first = *list_->GetDecals()[0];
  EXPECT_NEAR(first.pos.x, -1, 1e-5f);  // in the texture's own space
  EXPECT_NEAR(first.pos.z, 0.5f, 1e-5f);
  auto* text = dynamic_cast<const TextDecalData*>(list_->GetDecals()[2].get());
  ASSERT_NE(text, nullptr);
  // HandleHitPoint passes the 41-character label on uncut; the limit of 20 is applied by
  // TextDecalData itself.
  EXPECT_EQ(text->text.size(), 20u);
  EXPECT_EQ(text->fontStyle, 3);

  // Replacing picture 0 by a text takes the counts again.
  Touch(0);
  EXPECT_EQ(list_->ImageDecals(), 1);
  EXPECT_EQ(list_->TextDecals(), 2);
  // Three appended touches and one replacement make four; the preview returned before Rebuild, and
  // the reset inside Init does not call it.
  EXPECT_EQ(editor_->rebuilds, 4);

  engine::LogCapture log;
  // With three records the last index is 2, so 7 ends there. The capture starts after the earlier
  // empty-list error, which leaves one error from here and one from Remove.
  EXPECT_EQ(list_->GetDecal(7), list_->GetDecals()[2].get());  // clamped, logged
  list_->Remove(5);                                             // refused, logged
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  // The list is text, picture, text by now, so this removal leaves two texts and no picture.
  list_->Remove(1);  // the picture
  EXPECT_EQ(list_->ImageDecals(), 0);
  EXPECT_EQ(list_->TextDecals(), 2);
  EXPECT_EQ(Priorities(), (std::vector<int>{0, 1}));
}

TEST_F(HitPointSaveTest, MovesShiftTheOthersAndKeepPrioritiesDense) {
  for (int i = 0; i < 4; ++i) {
    // Each brush number equals its starting index. Priorities are rewritten after a move, so only
    // the brush numbers can show which record went where.
    editor_->brush = i;
    Touch(i, -1.5f + i);
  }
  auto brushes = [&] {
    std::vector<int> out;
    for (const auto& d : list_->GetDecals()) out.push_back(dynamic_cast<const ImageDecalData&>(*d).decalID);
    return out;
  };
  // The cases run on one list, each starting from the order the previous one left: 0 1 2 3 becomes
  // 3 0 1 2, and moving the first to the end restores it. The last case returns before Rebuild, so
  // selected still holds 3 from the case before.
  struct Case {
    int from, to;
    std::vector<int> order;
    int selected;
  } cases[] = {
      {3, 0, {3, 0, 1, 2}, 0},   // last to first: the others shift back
      {0, 99, {0, 1, 2, 3}, 3},  // beyond the end: to the last place
      {1, 1, {0, 1, 2, 3}, 3},   // no move, no rebuild
  };
  for (const Case& c : cases) {
    list_->ChangePriority(c.from, c.to);
    EXPECT_EQ(brushes(), c.order) << c.from << "->" << c.to;
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(editor_->selected, c.selected);
  }
  EXPECT_EQ(list_->HighestPriority(), 3);
}

TEST_F(HitPointSaveTest, ResetTakesTheCarsDecalsSortedAndTheBrushCommitsThroughIt) {
  ImageDecalData image;
  image.priority = 1;
  TextDecalData text;
  text.priority = 0;
  text.text = "HI";
  // ResetDecals copies pictures before texts, so the text can only reach index 0 through the sort
  // by priority.
  tuning_->currentState.imageDecals.list = {image};
  tuning_->currentState.textDecals.list = {text};
  list_->ResetDecals();
  ASSERT_EQ(list_->GetDecals().size(), 2u);
  EXPECT_NE(dynamic_cast<const TextDecalData*>(list_->GetDecals()[0].get()), nullptr);
  EXPECT_EQ(list_->TextDecals(), 1);
  EXPECT_EQ(list_->ImageDecals(), 1);

  // The brush's committed touch is recorded at its priority and painted for good.
  PaintTuning& paint = *tuning_->PaintTuning();
  engine::PaintableTexture* texture = paint.StartPaint();
  PaintDecal& brush = paint.Decal();
  brush.Color = engine::Color::red;
  brush.Texture = engine::Resources::Load<engine::Texture2D>("Textures/Decals/star");
  brush.Radius = PaintDecal::RADIUS_FOR_DECALS;
  // The touch arrives as a preview, and Draw then commits it to the list. Priority 2 is the size
  // of the list, so it becomes a third record; afterwards the brush's cache is empty and the
  // texture shows no preview.
  brush.HandleHitPoint(true, 2, 1, 0, space_->TransformPoint(Vector3(-1, 0, 0)),
                       space_->Rotation() * engine::Quaternion::LookRotation(Vector3::right));
  brush.Draw(list_);
  EXPECT_FALSE(brush.Cache().has_value());
  ASSERT_EQ(list_->GetDecals().size(), 3u);
  EXPECT_EQ(list_->ImageDecals(), 2);
  EXPECT_FALSE(texture->ShowsPreview());
  // This works out to 0.794 * 1024 = 813.06 and 0.36 * 1024 = 368.64, cut to pixel (813, 368),
  // which the red star must have covered.
  const int x = static_cast<int>((0.74f + 0.3f * 0.18f) * 1024), y = static_cast<int>(2 * 0.18f * 1024);
  EXPECT_GT(texture->Current()->GetPixel(x, y).r, 0.9f);
  paint.StopPaint();
}

TEST_F(HitPointSaveTest, DecalOptionsComeFromTheCarsPaintConfig) {
  const PaintConfig& paint = tuning_->config->paintConfig;
  ASSERT_NE(paint.paint, nullptr);
  engine::LogCapture log;
  struct Case {
    int category, texture;
    // Compared by address, so GetConfig has to return the configuration's own entries and not
    // copies.
    const BaseConfig* expected;
  } cases[] = {
      {-101, 0, &paint.noneConfig}, {-1, 0, nullptr}, {2, 5, &paint.textConfig},
      {0, 1, &paint.categories[0].decals[1]}, {9, 0, nullptr}, {0, 9, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(paint.GetConfig(c.category, c.texture), c.expected) << c.category;
  // Three of the lookups give null but only two errors are logged, so at least one null is an
  // ordinary answer.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(paint.noneConfig.LockedAlways());
  // Picture options take their brush's lock and image; the text option its category's.
  const ImageDecalConfig& star = paint.categories[0].decals[1];
  ASSERT_NE(star.Brush(), nullptr);
  EXPECT_EQ(star.texture, paint.GetTexture(0, 1));
  EXPECT_EQ(star.Price(), 400);
  EXPECT_EQ(star.PrimaryLock(), LockType::MONEY);
  EXPECT_EQ(paint.textConfig.Price(), 300);
  BrushConfig bare;
  bare.SetPrice(50);
  // The price was set to 50, yet a brush whose lock is NONE reports 0.
  EXPECT_EQ(bare.Price(), 0);
  EXPECT_EQ(bare.PrimaryLock(), LockType::NONE);
}

}  // namespace
