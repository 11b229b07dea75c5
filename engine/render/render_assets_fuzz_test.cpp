// Asset files from outside: mutated material, mesh and texture files never crash the reader,
// and whatever reads writes back the same.
#include <random>

#include "engine/log/debug.h"
#include "engine/reflect/json_fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_test_support.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

class RenderAssetsFuzzTest : public RenderTest {};

// Applies one to four random edits, each replacing, deleting or inserting a character or cutting
// off the end. The result depends only on the text and the generator's state, so a fixed seed
// repeats the same files.
std::string Mutate(std::string text, std::mt19937& rng) {
  // Made of characters common in JSON, so that a share of the damaged texts still parses and gets
  // as far as the record reader.
  const std::string alphabet = "{}[],:\"-.0123456789eEtrufalsn _xyz";
  int edits = 1 + static_cast<int>(rng() % 4);
  // An erase or a cut at position 0 can leave the text empty, and the modulo below would then
  // divide by zero.
  for (int i = 0; i < edits && !text.empty(); ++i) {
    size_t at = rng() % text.size();
    switch (rng() % 4) {
      case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
      case 1: text.erase(at, 1); break;
      case 2: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
      default: text.resize(at); break;
    }
  }
  return text;
}

// Reads a damaged record, writes it, reads that back and writes it again. The two written forms
// are compared, not the input, because the first read may have dropped or defaulted damaged
// values. Its result is therefore ignored, while the second read has to succeed.
template <class T>
void Fuzz(const std::string& seedText, unsigned seed) {
  std::mt19937 rng(seed);
  for (int round = 0; round < 400; ++round) {
    // Round 0 uses the undamaged text. Later rounds each start from the seed text again, so damage
    // does not pile up.
    std::string text = round == 0 ? seedText : Mutate(seedText, rng);
    Json json = ParseJson(text);
    // Text that is not a JSON object only exercises the parser; there is no record to read.
    if (json.is_discarded() || !json.is_object()) continue;
    T first;
    ReadContext rc;
    rc.deferReferences = false;
    (void)ReadRecord(json, first, rc);
    WriteContext wc;
    Json written = WriteRecord(first, wc);
    T second;
    ReadContext rc2;
    rc2.deferReferences = false;
    EXPECT_TRUE(ReadRecord(written, second, rc2)) << text;
    EXPECT_EQ(DumpJson(WriteRecord(second, wc)), DumpJson(written)) << text;
  }
}

TEST_F(RenderAssetsFuzzTest, MutatedFilesNeverCrashAndReadBackTheSame) {
  LogCapture quiet;
  Fuzz<Material>(R"({"shader": "Custom/MobileDiffuseColor", "renderQueue": 3000, "keywords": ["_EMISSION"],
    "floats": [{"name": "_Metallic", "value": 0.25}],
    "colors": [{"name": "_Color", "value": {"r": 0.5, "g": 1, "b": 0, "a": 1}}],
    "vectors": [{"name": "_Wind", "value": [1, 2, 3, 4]}],
    "textures": [{"name": "_MainTex", "offset": [0.5, 0], "scale": [2, 2]}]})", 1);
  Fuzz<Mesh>(R"({"vertices": [[0,0,0], [1,0,0], [0,1,0], [1,1,0]], "normals": [[0,0,1],[0,0,1],[0,0,1],[0,0,1]],
    "uv": [[0,0],[1,0],[0,1],[1,1]], "submeshes": [[0,1,2], [1,3,2]]})", 2);
  Fuzz<Texture2D>(R"({"width": 2, "height": 2, "format": 4, "wrapMode": 1, "fill": [1, 0, 0, 1],
    "pixels": [[1,0,0,1], [0,1,0,1], [0,0,1,1], [1,1,1,0.5]]})", 3);
}


TEST_F(RenderAssetsFuzzTest, DamagedPictureBytesNeverCrashTheDecoder) {
  Texture2D source(8, 8);
  // Gives the pixels varied colour and alpha; x + y reaches 14 at the last pixel, so alpha runs
  // from 0 to 1.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) source.SetPixel(x, y, Color(x / 8.0f, y / 8.0f, 0.5f, (x + y) / 14.0f));
  const std::vector<std::uint8_t> png = source.EncodeToPNG();
  ASSERT_FALSE(png.empty());
  std::mt19937 rng(7);
  int decoded = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> bytes = png;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
      const std::size_t at = rng() % bytes.size();
      // About one edit in five cuts the data short; the others overwrite one byte.
      if (rng() % 5 == 0)
        bytes.resize(at);
      else
        bytes[at] = static_cast<std::uint8_t>(rng());
    }
    // Differs from the 8 by 8 source, so a refused load that still changed the size would show.
    Texture2D t(2, 2);
    if (t.LoadImage(bytes)) {
      ++decoded;
      // Damage may alter the stored size, so the pixel count is checked against the size the
      // texture reports.
      EXPECT_EQ(t.GetPixels().size(), static_cast<std::size_t>(t.width()) * t.height());
    } else {
      EXPECT_EQ(t.width(), 2);  // a refused picture changes nothing
    }
  }
  // Without this, a decoder that refused every input would pass.
  EXPECT_GT(decoded, 0);
}

}  // namespace
}  // namespace engine
