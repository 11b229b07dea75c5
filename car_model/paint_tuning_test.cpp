/*
 * Checks painting on cars spawned from the real prefabs by reading texels of the resulting
 * textures. Most tests spawn a car, apply a tuning state with chosen decals and look at fixed
 * points of the body's UV atlas. That path runs through TuningController into SelfPaint, so the
 * chassis type, paint mode and material ownership are tested along with the colours. The paint
 * mode test drives StartPaint, the brush and StopPaint by hand. Tests that need text must create
 * the text renderer before the car.
 */
#include "car_model/paint_tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

#include "car_model/car_model_test_support.h"
#include "car_model/car_paintable.h"
#include "car_model/car_settings.h"
#include "car_model/hit_point_save.h"
#include "car_model/renderer_holder.h"
#include "car_model/tuning_controller.h"
#include "core/register_core.h"
#include "driving/car_behaviour.h"
#include "driving/register_driving.h"
#include "driving/vexa_light_emission.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/audio/register_audio.h"
#include "engine/log/debug.h"
#include "engine/net/loopback_room.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/scripted_peer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/register_physics.h"
#include "engine/reflect/json.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/world.h"
#include "engine/testing/test_support.h"
#include "engine/widgets/register_widgets.h"

namespace {

using engine::Color;
using engine::Vector3;

// Texels of the body's UV atlas (1024 x 1024): the centre of each flank, and points along the
// left flank's length (z in metres).
struct Texel {
  int x, y;
};
// One metre along the car is about 184 texels (0.18 * 1024). LeftFlank(0, 0) is texel (813, 368)
// and LeftFlank(0, 1.5) is (813, 645).
Texel LeftFlank(float y, float z) { return {static_cast<int>((0.74f + (y + 0.3f) * 0.18f) * 1024), static_cast<int>((z + 2) * 0.18f * 1024)}; }
// Same layout, shifted by 0.12 of the atlas width: RightFlank(0, 0) is texel (935, 368).
Texel RightFlank(float y, float z) { return {static_cast<int>((0.86f + (y + 0.3f) * 0.18f) * 1024), static_cast<int>((z + 2) * 0.18f * 1024)}; }

// A decal on the left flank (x = -1 of the body), cast inward.
template <class D>
D OnLeftFlank(D d, int priority, float z, const Color& color, float scale = 1) {
  d.priority = priority;
  d.pos = Vector3(-1, 0, z);
  // The decal faces along +x, from the left flank into the body.
  d.rot = engine::Quaternion::LookRotation(Vector3::right);
  d.color = color;
  d.scale = Vector3(scale, scale, scale);
  return d;
}
ImageDecalData Star(int priority, float z, const Color& color, bool mirror = false) {
  ImageDecalData d = OnLeftFlank(ImageDecalData(), priority, z, color);
  d.categoryID = 0;
  d.decalID = 1;  // the star: filled at its centre
  d.mirror = mirror;
  return d;
}
TextDecalData Words(int priority, float z, const std::string& text) {
  // At scale 0.25 the text radius of 2 comes down to 0.5, which leaves room for two texts on one
  // flank.
  TextDecalData d = OnLeftFlank(TextDecalData(), priority, z, Color::blue, 0.25f);
  d.categoryID = 2;
  d.text = text;
  return d;
}

class PaintTuningTest : public CarPrefabTest {
 protected:
  // Gives a car that is initialized and loaded, so its PaintTuning exists and its slot already
  // holds a texture.
  TuningController& Spawn(const std::string& id = "car_sedan") {
    engine::GameObject* car = CarSettings::FindCarById(id)->InstantiateGameModel({}, {}, nullptr);
    auto* tuning = car->GetComponent<TuningController>();
    tuning->Initialize();
    tuning->Load();
    return *tuning;
  }

  // The play scene's own text-decal renderer, taken from the shipped scene file.
  void MakeTextRenderer() {
    // PaintDecal searches for the tagged object when it is constructed, so this must run before
    // Spawn. A failed assertion here ends only this helper, not the test that called it.
    std::ifstream in(engine::testing::DataPath() / "scenes/play.json");
    const engine::Json scene = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    for (const engine::Json& object : scene["objects"])
      if (object.value("name", "") == "DynamicDecal") {
        textRenderer_ = engine::Prefab::FromJson(object, "DynamicDecal");
        ASSERT_NE(textRenderer_, nullptr);
        engine::Instantiate(*textRenderer_);
        return;
      }
    FAIL() << "the play scene has no DynamicDecal";
  }

  static engine::Texture2D* Baked(TuningController& t) {
    // Null when the slot is empty or holds another kind of texture. The clean texture is a
    // Texture2D too, so a non-null result alone does not prove that something was baked.
    return dynamic_cast<engine::Texture2D*>(t.PaintTuning()->BakedSlotTexture());
  }
  static Color At(engine::Texture2D& tex, Texel p) { return tex.GetPixel(p.x, p.y); }
  // Texels with ink (alpha above a half) in a block of the texture.
  static int Ink(engine::Texture2D& tex, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += tex.GetPixel(x, y).a > 0.5f;
    return n;
  }
  static void Apply(TuningController& t, std::vector<ImageDecalData> images, std::vector<TextDecalData> texts = {}) {
    // Starting from a clone of the current state changes the decals and nothing else. Both lists
    // are replaced, so leaving out texts removes the car's text decals.
    TuningState s = t.currentState.Clone();
    s.imageDecals.list = std::move(images);
    s.textDecals.list = std::move(texts);
    t.ApplyState(s);
  }

  engine::World world_;
  std::unique_ptr<engine::Prefab> textRenderer_;
};

// Compares pointers, not pixels: an undecorated car must show the shared clean asset itself and
// not a copy of it. The same must hold after decals are painted and then removed.
TEST_F(PaintTuningTest, NoDecalsKeepTheCleanTextureAndNeverEnterPaintMode) {
  TuningController& car = Spawn();
  PaintTuning& paint = *car.PaintTuning();
  engine::Texture* clean = engine::Resources::Load<engine::Texture2D>("Textures/car_decal_clean");
  ASSERT_NE(clean, nullptr);
  EXPECT_EQ(paint.DefaultTexture(), clean);
  EXPECT_EQ(paint.BakedSlotTexture(), clean);
  EXPECT_FALSE(paint.IsPainting());
  EXPECT_FALSE(car.Paintable()->Texture()->IsActivated());

  // A peer removes every decal of a painted car: the clean texture comes back.
  Apply(car, {Star(0, 0, Color::red)});
  // Makes sure the slot really changed, as the check after the removal would otherwise prove
  // nothing.
  ASSERT_NE(paint.BakedSlotTexture(), clean);
  Apply(car, {});
  EXPECT_EQ(paint.BakedSlotTexture(), clean);
  EXPECT_FALSE(paint.IsPainting());
  EXPECT_EQ(clean->width(), 1024);  // the shared asset is alive and whole
}

// Two stars on the same spot show which was drawn last, and only the red one is mirrored, so the
// far flank must be red.
TEST_F(PaintTuningTest, DecalsAreBakedInPriorityOrderWithTheirMirrorCopies) {
  TuningController& car = Spawn();
  const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
  // Listed green first, but red has the later priority: red is on top.
  Apply(car, {Star(1, 0, red, true), Star(0, 0, green)});
  engine::Texture2D* baked = Baked(car);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->format(), engine::TextureFormat::ARGB32);
  EXPECT_TRUE(baked->IsCompressed());
  // This is the centre of both stars. Green here would mean that list order had won over priority.
  const Color left = At(*baked, LeftFlank(0, 0));
  EXPECT_GT(left.r, 0.9f);
  EXPECT_LT(left.g, 0.1f);
  EXPECT_NEAR(left.a, 1, 1e-6f);
  // The mirror copy lands on the other flank; the green one has none.
  const Color right = At(*baked, RightFlank(0, 0));
  EXPECT_GT(right.r, 0.9f);
  // Full alpha shows that the mirrored stroke is as solid as the first one.
  EXPECT_NEAR(right.a, 1, 1e-6f);
  // Away from the stamps the texture stays clean, and the lossless form reads back the same.
  EXPECT_EQ(At(*baked, LeftFlank(0, 1.5f)).a, 0);
  engine::Texture2D decoded;
  ASSERT_TRUE(decoded.LoadImage(baked->CompressedBytes()));
  // Decoding the compressed bytes must give back the same pixels, so compression may not lose
  // anything.
  EXPECT_EQ(decoded.GetPixels(), baked->GetPixels());
}

// Both texts pass through one render texture. If DrawAll ran them in a single batch, both places
// would show the second text.
TEST_F(PaintTuningTest, TwoTextDecalsEachKeepTheirOwnText) {
  MakeTextRenderer();
  TuningController& car = Spawn();
  Apply(car, {}, {Words(0, -1, "I"), Words(1, 1, "WWWW")});
  engine::Texture2D* baked = Baked(car);
  ASSERT_NE(baked, nullptr);
  // The flank is split at z = 0 into rows 0 to 367 and 368 to 736, both over columns 757 to 867.
  // The first text lies at z = -1 and the second at z = 1, so each block counts the ink of one
  // text.
  const Texel a0 = LeftFlank(-0.3f, -2), mid = LeftFlank(0.3f, 0), a1 = LeftFlank(0.3f, 2);
  const int first = Ink(*baked, a0.x, a0.y, mid.x, mid.y);
  const int second = Ink(*baked, a0.x, mid.y, a1.x, a1.y);
  // Guards the comparison below, which would pass too easily if the first text had left almost no
  // ink.
  EXPECT_GT(first, 20);
  EXPECT_GT(second, 4 * first);  // four wide letters against one narrow one
  // The text object is hidden again after each render.
  EXPECT_FALSE(car.PaintTuning()->Decal().DynamicDecal()->ActiveSelf());
}

// Painting switches the chassis to COMBINED; SelfPaint restores the earlier type only for a car
// that is not remote.
TEST_F(PaintTuningTest, ALocalCarGetsItsChassisBackAndARemoteCarStaysCombined) {
  TuningController& local = Spawn();
  auto* body = local.GetComponent<CarBehaviour>();
  // The starting type must differ from COMBINED, or the check after painting could not tell a
  // restored chassis from an untouched one.
  ASSERT_EQ(body->Chasis(), CarBehaviour::ChasisType::SEPARATED);
  Apply(local, {Star(0, 0, Color::red)});
  EXPECT_EQ(body->Chasis(), CarBehaviour::ChasisType::SEPARATED);

  engine::net::LoopbackRoom room;
  engine::net::Network::ConnectLoopback(room);
  engine::net::ScriptedPeer peer(room);
  TuningController& remote = Spawn("car_coupe");
  auto* view = remote.GetComponent<engine::net::NetworkView>();
  // SelfPaint treats a car as remote only when its view is both enabled and owned by someone else,
  // so both are set before painting.
  view->SetOwner(peer.ActorNumber());
  view->SetEnabled(true);  // as a network-instantiated copy has it
  ASSERT_FALSE(view->IsMine());
  Apply(remote, {Star(0, 0, Color::red)});
  EXPECT_EQ(remote.GetComponent<CarBehaviour>()->Chasis(), CarBehaviour::ChasisType::COMBINED);
  // The connection is static state, so it is closed here to keep later tests offline.
  engine::net::Network::Disconnect();
}

// The bad picture has priority 0, the text 1 and the good star 2. The star is drawn last, so it
// shows up only if the loop goes on after both failures.
TEST_F(PaintTuningTest, ADecalThatCannotBeDrawnIsSkippedAndPaintModeStillEnds) {
  TuningController& car = Spawn();  // the test scene has no text-decal renderer
  ImageDecalData missing = Star(0, 0, Color::green);
  // An index past the end of the category's brushes.
  missing.decalID = 99;
  engine::LogCapture log;
  Apply(car, {missing, Star(2, 0, Color::red)}, {Words(1, 1, "GONE")});
  // One line for each skipped decal. DrawDecal checks the picture index itself, so
  // PaintSettings::GetTexture does not add a second line for the same record.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_FALSE(car.PaintTuning()->IsPainting());
  EXPECT_EQ(car.GetComponent<CarBehaviour>()->Chasis(), CarBehaviour::ChasisType::SEPARATED);
  engine::Texture2D* baked = Baked(car);
  ASSERT_NE(baked, nullptr);
  EXPECT_GT(At(*baked, LeftFlank(0, 0)).r, 0.9f);
}

// Walks through paint mode step by step: stopping while off, starting twice, applying a tuning
// while on, a preview touch, baking and destroying. The steps build on each other, so their order
// matters.
TEST_F(PaintTuningTest, PaintModeEdgesAndPreviewsAreNeverBaked) {
  TuningController& car = Spawn();
  PaintTuning& paint = *car.PaintTuning();
  engine::Texture* before = paint.BakedSlotTexture();
  paint.StopPaint();  // off: nothing changes
  EXPECT_EQ(paint.BakedSlotTexture(), before);

  engine::PaintableTexture* texture = paint.StartPaint();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(car.GetComponent<CarBehaviour>()->Chasis(), CarBehaviour::ChasisType::COMBINED);
  PaintDecal& brush = paint.Decal();
  const ImageDecalData star = Star(0, 0, Color::red);
  // Besides drawing the star, this sets the brush's target texture and model. Without them the
  // preview touch below would be dropped in Submit.
  paint.UpdateTexture({&star});
  EXPECT_EQ(paint.StartPaint(), texture);  // a second start neither clears nor changes
  // The star is still there, so the second StartPaint returned before its clear.
  EXPECT_GT(At(*texture->Current(), LeftFlank(0, 0)).a, 0.9f);
  // Applying a tuning now draws nothing.
  Apply(car, {Star(0, 1.5f, Color::green)});
  // SelfPaint returns at once in paint mode, so the green star at z = 1.5 must leave no trace.
  EXPECT_EQ(At(*texture->Current(), LeftFlank(0, 1.5f)).a, 0);

  // A preview touch shows on the slot but not on the painted texture.
  const Texel spot = LeftFlank(0, -1.5f);
  // A touch takes its look from the brush fields, so they are set by hand as DrawDecal would set
  // them for a picture.
  brush.Color = Color::green;
  brush.Texture = engine::Resources::Load<engine::Texture2D>("Textures/Decals/star");
  brush.Shape = nullptr;
  brush.Radius = PaintDecal::RADIUS_FOR_DECALS;
  const engine::Transform& space = texture->transform();
  // HandleHitPoint expects world space, so the same conversion is done here as DrawDecal does for
  // a record.
  brush.HandleHitPoint(true, 1, 1, 0, space.TransformPoint(Vector3(-1, 0, -1.5f)),
                       space.Rotation() * engine::Quaternion::LookRotation(Vector3::right));
  brush.Execute();
  ASSERT_TRUE(brush.Cache().has_value());
  EXPECT_TRUE(texture->ShowsPreview());
  // Shown holds the preview and Current does not. Baking must use the second, so the spot is
  // checked again after StopPaint.
  EXPECT_GT(At(*texture->Shown(), spot).g, 0.5f);
  EXPECT_EQ(At(*texture->Current(), spot).a, 0);
  paint.StopPaint();
  engine::Texture2D* baked = Baked(car);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(At(*baked, spot).a, 0);
  EXPECT_GT(At(*baked, LeftFlank(0, 0)).a, 0.9f);

  // Destroying the car's painter leaves the shared clean texture alone.
  engine::Texture* clean = paint.DefaultTexture();
  paint.Destroy();
  // Destroy frees the baked texture, so the slot must be back on the clean one by then.
  EXPECT_EQ(paint.BakedSlotTexture(), clean);
  EXPECT_EQ(clean->width(), 1024);
}

// The picture must go into the car's own material copy, including after the material is swapped
// between two paints.
TEST_F(PaintTuningTest, AMaterialChangeKeepsTheDecalsAndTheSharedMaterialUntouched) {
  TuningController& car = Spawn();
  engine::Material* asset = engine::Resources::Load<engine::Material>("Materials/car_body_matte");
  // Remembered before painting, to show later that the shared asset's slot was not written to.
  engine::Texture* clean = asset->GetTexture("_DecalTex");
  Apply(car, {Star(0, 0, Color::red)});
  car.SetChasisMaterial(1);
  Apply(car, {Star(0, 0, Color::green)});
  EXPECT_EQ(asset->GetTexture("_DecalTex"), clean);
  engine::Texture2D* baked = Baked(car);
  ASSERT_NE(baked, nullptr);
  // Together with the null check, this shows that a painted texture is in the slot and not the
  // clean one.
  EXPECT_NE(static_cast<engine::Texture*>(baked), clean);
  EXPECT_GT(At(*baked, LeftFlank(0, 0)).g, 0.5f);
}


// Feeds random indexes, priorities and font styles through twelve repaints of one car. The colours
// are not checked; the car must only come out of paint mode with its chassis restored each time.
TEST_F(PaintTuningTest, DamagedDecalIndexesNeverCrashAndNeverLeavePaintMode) {
  MakeTextRenderer();
  TuningController& car = Spawn();
  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937 random(20);
  // The small range lands both inside and just outside the lists (-3 to 6), while the wide one
  // gives values far from any real index.
  std::uniform_int_distribution<int> index(-3, 6), wild(-1000000, 1000000);
  engine::LogCapture log;
  for (int run = 0; run < 12; ++run) {
    std::vector<ImageDecalData> images;
    std::vector<TextDecalData> texts;
    for (int i = 0; i < 4; ++i) {
      // Odd runs use wide priorities and even runs small ones. Decals 0 and 2 are mirrored, so
      // both drawing paths are covered.
      ImageDecalData d = Star(run % 2 ? wild(random) : index(random), 0, Color::red, i % 2 == 0);
      d.categoryID = index(random);
      // Runs 0, 3, 6 and 9 use wide picture indexes and the others small ones.
      d.decalID = run % 3 ? index(random) : wild(random);
      images.push_back(d);
    }
    TextDecalData t = Words(index(random), 1, "X");
    // DrawDecal masks this to its two low bits, so a negative value must also give a usable style.
    t.fontStyle = wild(random);
    t.categoryID = wild(random);
    texts.push_back(t);
    Apply(car, images, texts);
    // The run number is printed on failure, to find the round that broke.
    ASSERT_FALSE(car.PaintTuning()->IsPainting()) << run;
    ASSERT_EQ(car.GetComponent<CarBehaviour>()->Chasis(), CarBehaviour::ChasisType::SEPARATED) << run;
  }
}

// Drives CarPaintable directly, without StartPaint. Losing the texture must not leave the lights
// switched off.
TEST_F(PaintTuningTest, PaintModeTurnsTheLightsOffAndBackOnEvenWithoutItsTexture) {
  for (const bool withTexture : {true, false}) {
    // A new car for each case, so the lights and the reset texture of one do not carry over to the
    // other.
    TuningController& car = Spawn();
    CarPaintable& paintable = *car.PaintTuning()->Paintable();
    auto& lights = car.gameObject().AddComponent<Vexa_LightEmission>();
    paintable.lightEmission = &lights;
    if (!withTexture) paintable.texture.Reset();
    paintable.SetActive(true);
    EXPECT_FALSE(lights.Enabled()) << withTexture;
    paintable.SetActive(false);
    EXPECT_TRUE(lights.Enabled()) << withTexture;
  }
}

}  // namespace
