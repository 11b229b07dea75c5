/*
 * Pins down the JSON form of a TuningState and the rules applied on reading it: key order, default
 * colours, list limits, text lengths and refusals. Filled builds one record with every stored key
 * set, and several tests search, alter or read back its text. The last tests cover logic on the
 * record itself: disc sizes per wheel option, the mean of the part tiers and the order of decals.
 */
#include "car_model/tuning_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "car_model/wheel_config.h"
#include "engine/log/debug.h"

namespace {

TuningState Filled() {
  TuningState s;
  s.chasisColor = {0.1f, 0.2f, 0.3f, 1};
  s.chasisMaterial = 2;
  s.wheel = 3;
  s.wheelColor = {0.5f, 0.25f, 0.125f, 1};
  s.frontClirrens = 0.3f;
  s.rearClirrens = 0.7f;
  // A third has no exact binary or short decimal form, so it shows whether the writer prints
  // enough digits to get the same float back.
  s.frontCamber = 1.0f / 3.0f;
  s.rearCamber = 0.9f;
  s.glassColor = {0, 0, 0, 0.6f};
  s.door = 1;
  s.carNumber = "A 123 BC";
  s.spoiler = 4;
  s.wheelDiscSizes = {0.5f, 0.1f};
  s.policeFlasher = 1;
  s.mainStroboscope = 2;
  s.secondaryStroboscope = 3;
  s.rearStroboscope = 4;
  s.subwoofer = 5;
  s.subwoowerColor = {1, 0, 1, 1};
  s.textDecals = LimitedList<TextDecalData>({}, 5);
  s.imageDecals = LimitedList<ImageDecalData>({}, 25);
  DecalData base(7, {1, 2, 3}, {0, 0.7071068f, 0, 0.7071068f}, {1, 1, 0, 1}, 45, {0.5f, 0.5f, 1}, true, 3);
  s.textDecals.Add(TextDecalData(base, "DRIVO", 2));
  s.imageDecals.Add(ImageDecalData(base, 11));
  // The ten part tiers run from 1 to 10, so no two share a value and a mix-up between them shows
  // in the text.
  s.pistonsTear = 1;
  s.cylindersTear = 2;
  s.clutchTear = 3;
  s.gearBoxTear = 4;
  s.exhaustTear = 5;
  s.fuelSystemTear = 6;
  s.airSystemTear = 7;
  s.turboTear = 8;
  s.brakesTear = 9;
  s.weightReduction = 10;
  return s;
}

// A new record is all zeros, colours too: a key missing from a stored text tints nothing.
TEST(TuningStateTest, NewRecordsAndKeysMissingFromATextHaveTransparentBlackColours) {
  // Alpha is 0 here, unlike the engine's default colour, whose alpha of 1 is checked at the end of
  // the test.
  const engine::Color none{0, 0, 0, 0};
  TuningState fresh;
  for (const engine::Color& c : {fresh.chasisColor, fresh.wheelColor, fresh.glassColor, fresh.subwoowerColor})
    EXPECT_EQ(c, none);
  EXPECT_EQ(DecalData().color, none);
  EXPECT_EQ(TextDecalData().color, none);
  EXPECT_EQ(ImageDecalData().color, none);
  // The decal has a text but no colour, and glassColor is absent. Both list objects are given
  // because a text without them is refused.
  std::optional<TuningState> read = TuningState::FromJson(
      R"({"chasisColor":{"r":1,"g":0,"b":0,"a":1},"textDecals":{"list":[{"text":"A"}],"maxAmount":5},)"
      R"("imageDecals":{"list":[],"maxAmount":25}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->chasisColor, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(read->glassColor, none);
  ASSERT_EQ(read->textDecals.Count(), 1);
  EXPECT_EQ(read->textDecals[0].color, none);
  EXPECT_EQ(engine::Color().a, 1.0f);  // the engine's own default stays
}

TEST(TuningStateTest, WrittenAndReadBackKeepsEveryFieldAndDecal) {
  TuningState s = Filled();
  std::string json = s.Serialize();
  std::optional<TuningState> back = TuningState::FromJson(json);
  ASSERT_TRUE(back);
  // Comparing the whole text covers the fields that have no check of their own below.
  EXPECT_EQ(back->Serialize(), json);
  EXPECT_EQ(back->chasisColor, s.chasisColor);
  EXPECT_EQ(back->frontCamber, s.frontCamber);  // bit-exact float
  EXPECT_EQ(back->carNumber, "A 123 BC");
  ASSERT_EQ(back->textDecals.Count(), 1);
  EXPECT_EQ(back->textDecals[0], s.textDecals[0]);
  ASSERT_EQ(back->imageDecals.Count(), 1);
  EXPECT_EQ(back->imageDecals[0], s.imageDecals[0]);
  EXPECT_EQ(back->weightReduction, 10);
  EXPECT_EQ(back->Clone().Serialize(), json);
}

TEST(TuningStateTest, JsonKeysComeInFieldOrder) {
  std::string json = Filled().Serialize();
  const char* keys[] = {"chasisColor", "chasisMaterial", "wheel", "wheelColor", "frontClirrens", "rearClirrens",
                        "frontCamber", "rearCamber", "glassColor", "door", "carNumber", "spoiler",
                        "wheelDiscSizes", "policeFlasher", "mainStroboscope", "secondaryStroboscope",
                        "rearStroboscope", "subwoofer", "subwoowerColor", "textDecals", "imageDecals",
                        "pistonsTear", "cylindersTear", "clutchTear", "gearBoxTear", "exhaustTear",
                        "fuelSystemTear", "airSystemTear", "turboTear", "brakesTear", "weightReduction"};
  std::size_t at = 0;
  for (const char* key : keys) {
    // Each search starts just past the previous find, so a key written too early is not found. The
    // closing quote and colon keep "wheel" from matching "wheelColor".
    std::size_t found = json.find(std::string("\"") + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found + 1;
  }
  // rfind with position 0 can match only at the very start, which makes it a prefix test.
  EXPECT_EQ(json.rfind("{\"chasisColor\":{\"r\":", 0), 0u);
  // Whole floats keep a decimal point (1.0), while integers such as priority are written without
  // one.
  EXPECT_NE(json.find("\"textDecals\":{\"list\":[{\"priority\":7,\"pos\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},"
                      "\"rot\":{\"x\":0.0,\"y\":0.7071068,\"z\":0.0,\"w\":0.7071068},\"color\":{\"r\":1.0,"),
            std::string::npos);
  EXPECT_NE(json.find("\"mirror\":true,\"categoryID\":3,\"text\":\"DRIVO\",\"fontStyle\":2}],\"maxAmount\":5}"),
            std::string::npos);
  EXPECT_NE(json.find("\"categoryID\":3,\"decalID\":11}],\"maxAmount\":25}"), std::string::npos);
  EXPECT_EQ(json.find(' '), json.find("A 123") + 1);  // no white space outside texts
  // The expected ending is 21 characters long and includes the brace that closes the record.
  EXPECT_EQ(json.substr(json.size() - 21), "\"weightReduction\":10}");
}

// An empty list still has to appear with its limit, since reading refuses a record that lacks the
// list objects.
TEST(TuningStateTest, EmptyDecalListsAreWrittenWithTheirLimits) {
  TuningState s;
  s.textDecals = LimitedList<TextDecalData>({}, 5);
  s.imageDecals = LimitedList<ImageDecalData>({}, 25);
  std::string json = s.Serialize();
  EXPECT_NE(json.find("\"textDecals\":{\"list\":[],\"maxAmount\":5}"), std::string::npos);
  EXPECT_EQ(s.ToString().find_first_of("{}"), std::string::npos);
}

TEST(TuningStateTest, ReadingBringsListsToTheirLimitsAndCutsTexts) {
  TuningState s = Filled();
  // The raised limit lets the six new decals join the one from Filled, so seven are written and
  // reading has to drop two.
  s.textDecals.maxAmount = 10;
  for (int i = 0; i < 6; ++i) {
    TextDecalData d;
    d.priority = i;
    d.text = "abcdefghijklmnopqrstuvwxy";  // 25
    s.textDecals.Add(d);
  }
  // A stored limit that is too low is replaced as well: 3 becomes 25 on reading, and the single
  // decal stays.
  s.imageDecals.maxAmount = 3;
  s.carNumber = "0123456789012345678901234";
  std::optional<TuningState> back = TuningState::FromJson(s.Serialize());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->textDecals.maxAmount, 5);
  ASSERT_EQ(back->textDecals.Count(), 5);
  EXPECT_EQ(back->textDecals[0].text, "DRIVO");
  // The 25 letters are cut to the first 20, a to t. This decal follows DRIVO, so the surplus was
  // taken from the end of the list.
  EXPECT_EQ(back->textDecals[1].text, "abcdefghijklmnopqrst");
  EXPECT_EQ(back->imageDecals.maxAmount, 25);
  EXPECT_EQ(back->imageDecals.Count(), 1);
  EXPECT_EQ(back->carNumber, "01234567890123456789");
  // The cut counts characters, not bytes: each ñ takes two bytes in UTF-8, so three of them keep
  // six bytes.
  EXPECT_EQ(TextDecalData::CutCharacters("ñññññ", 3), "ñññ");
}

TEST(TuningStateTest, UnreadableTextYieldsNoRecordAndOneErrorLine) {
  // In turn: no JSON at all, an array in place of the object, a string where a number belongs,
  // missing lists, a bare array where a list object belongs, and an empty text.
  const char* bad[] = {"not json", "[1,2]", "{\"chasisMaterial\":\"x\"}",
                       "{\"chasisMaterial\":1}",  // no decal lists
                       "{\"textDecals\":{\"list\":[],\"maxAmount\":5},\"imageDecals\":[]}", ""};
  for (const char* text : bad) {
    // A fresh capture for each text ties the count of one to that text alone.
    engine::LogCapture log;
    EXPECT_FALSE(TuningState::FromJson(text)) << text;
    EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse tuning config"), 1) << text;
  }
}

TEST(TuningStateTest, NumbersOutOfFloatRangeRefuseTheRecord) {
  std::string json = Filled().Serialize();
  // Changes the first occurrence only. If the searched text were absent, find would give npos and
  // replace would throw, so a change in the number format cannot pass unnoticed.
  auto replace = [&](const std::string& from, const std::string& to) { json.replace(json.find(from), from.size(), to); };
  // 1e999 is well-formed JSON but exceeds even a double, so the refusal comes from its range and
  // not from its syntax.
  replace("\"frontClirrens\":0.3,", "\"frontClirrens\":1e999,");
  // Numbers beyond a float's range never reach the car: the record is refused as a whole.
  engine::LogCapture log;
  EXPECT_FALSE(TuningState::FromJson(json));
  EXPECT_EQ(log.Count(engine::LogType::Error, "Cannot parse tuning config"), 1);
}

TEST(TuningStateTest, DiskSizesCompleteFromTheDefaultAndClampTheIndex) {
  // Each option has its own range: 0.5 to 1.5 for the first, up to 0.5 to 6.5 for the last.
  std::vector<WheelConfig> wheels(6);
  for (int i = 0; i < 6; ++i) {
    wheels[i].minDiscSize = 0.5f;
    wheels[i].maxDiscSize = 1.5f + i;
  }
  TuningState s;
  s.wheelDiscSizes = {0.9f, 0.8f, 0.7f, 0.6f};  // written with four wheel options
  // A missing entry is the default size as a fraction of that wheel's range: for index 4, (1.0 -
  // 0.5) / (5.5 - 0.5) = 0.1. The one call fills the list up to all six wheels.
  EXPECT_FLOAT_EQ(s.GetDiskSize(4, wheels, 1.0f), 0.5f / 5.0f);
  ASSERT_EQ(s.wheelDiscSizes.size(), 6u);
  EXPECT_FLOAT_EQ(s.wheelDiscSizes[5], 0.5f / 6.0f);
  // Reading clamps the index: 9 gives the last entry and -1 the first, which still holds its
  // stored 0.9.
  EXPECT_FLOAT_EQ(s.GetDiskSize(9, wheels, 1.0f), s.wheelDiscSizes[5]);
  EXPECT_FLOAT_EQ(s.GetDiskSize(-1, wheels, 1.0f), 0.9f);
  s.SetDiskSize(2, wheels, 0.25f, 1.0f);
  EXPECT_FLOAT_EQ(s.wheelDiscSizes[2], 0.25f);
  engine::LogCapture log;
  // Writing does not clamp: index 6 is one past the last wheel and is reported as an error.
  s.SetDiskSize(6, wheels, 0.25f, 1.0f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  // With no wheel options there is no entry to clamp to, and the result is 0.
  EXPECT_FLOAT_EQ(TuningState().GetDiskSize(0, {}, 1.0f), 0);
}

TEST(TuningStateTest, AverageTearAndDecalOrder) {
  TuningState s;
  // One tier of 10 among ten parts gives a mean of 1.
  s.brakesTear = 10;
  EXPECT_EQ(s.AverageTear(), 1.0f);
  // Stored tiers can be anything: the sum never overflows, and the mean always truncates to an int.
  struct Case {
    std::int32_t tier;
    float mean;
  };
  // 2147483520 is the largest float below 2^31. INT32_MAX itself would round up to 2^31 as a
  // float, which no longer fits an int32; INT32_MIN is exactly a float.
  for (Case c : {Case{INT32_MAX, 2147483520.0f}, Case{INT32_MIN, -2147483648.0f}}) {
    TuningState big;
    // Ten tiers of INT32_MAX add up to 21474836470, far beyond 32 bits.
    for (std::int32_t* t : {&big.pistonsTear, &big.cylindersTear, &big.clutchTear, &big.gearBoxTear, &big.exhaustTear,
                            &big.fuelSystemTear, &big.airSystemTear, &big.turboTear, &big.brakesTear,
                            &big.weightReduction})
      *t = c.tier;
    EXPECT_EQ(big.AverageTear(), c.mean);
    EXPECT_EQ(static_cast<std::int32_t>(big.AverageTear()), static_cast<std::int32_t>(c.mean));
  }
  DecalData a, b;
  a.priority = 1;
  b.priority = 1;
  EXPECT_EQ(a.CompareTo(b), 0);
  b.priority = 2;
  EXPECT_LT(a.CompareTo(b), 0);
  EXPECT_GT(b.CompareTo(a), 0);
  // Equal priorities keep their order, so every copy of the game draws them alike.
  std::vector<ImageDecalData> decals;
  for (int id : {10, 11, 12, 13}) {
    ImageDecalData d;
    // Only decal 12 has the lower priority, so it moves to the front while 10, 11 and 13 stay in
    // the order they were added.
    d.priority = id == 12 ? 0 : 5;
    d.decalID = id;
    decals.push_back(d);
  }
  DecalData::SortByPriority(decals);
  std::vector<int> order;
  for (const auto& d : decals) order.push_back(d.decalID);
  EXPECT_EQ(order, (std::vector<int>{12, 10, 11, 13}));
}

}  // namespace
