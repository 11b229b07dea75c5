/*
 * Checks the encoder and decoder against each other and against handwritten bytes. Sample supplies
 * a valid call for the round-trip, truncation and trailing-byte tests, while Bytes and CallWith
 * build malformed input that the encoder would not produce. Refusals are matched by a fragment of
 * the error text, so rewording a message in the codec can fail these tests.
 */
#include "engine/net/rpc_message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::net {
namespace {

// One argument for each of the five kinds that EncodeRpcMessage writes.
RpcMessage Sample() {
  return {7, "Mixed", {true, std::int32_t{-3}, 1.5f, std::string("plate"), std::vector<float>{0.25f, -2.0f}}};
}

std::vector<std::uint8_t> Bytes(std::initializer_list<int> list) {
  std::vector<std::uint8_t> out;
  for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// A call with the given argument bytes after "M" on view 1.
std::vector<std::uint8_t> CallWith(std::vector<std::uint8_t> args) {
  // Kind 1, view id 1 in four bytes, name length 1, then the name. The caller's bytes therefore
  // begin with the argument count.
  std::vector<std::uint8_t> out = Bytes({1, 1, 0, 0, 0, 1, 'M'});
  out.insert(out.end(), args.begin(), args.end());
  return out;
}

TEST(RpcMessage, EveryTypeTravelsAndWhatDecodesWritesBackTheSameBytes) {
  const std::vector<std::uint8_t> bytes = EncodeRpcMessage(Sample());
  ASSERT_FALSE(bytes.empty());
  std::optional<RpcMessage> back = DecodeRpcMessage(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->viewID, 7);
  EXPECT_EQ(back->method, "Mixed");
  EXPECT_EQ(back->args, Sample().args);
  // Comparing bytes as well as fields shows that the encoding of a decoded call is stable.
  EXPECT_EQ(EncodeRpcMessage(*back), bytes);

  // Extremes survive bit for bit.
  RpcMessage edge{-1, std::string(kMaxRpcMethodLength, 'x'),
                  {std::numeric_limits<std::int32_t>::min(), -0.0f, std::string(kMaxRpcStringLength, 'y'),
                   std::vector<float>(kMaxRpcFloatArray, std::numeric_limits<float>::max())}};
  std::optional<RpcMessage> edgeBack = DecodeRpcMessage(EncodeRpcMessage(edge));
  ASSERT_TRUE(edgeBack);
  EXPECT_EQ(edgeBack->viewID, -1);
  EXPECT_EQ(edgeBack->args, edge.args);
  // The sign needs its own check because -0.0f == 0.0f, so the comparison of args would pass
  // without it.
  EXPECT_TRUE(std::signbit(std::get<float>(edgeBack->args[1])));
}

TEST(RpcMessage, EveryShortenedCallIsRefusedAsTruncated) {
  const std::vector<std::uint8_t> bytes = EncodeRpcMessage(Sample());
  // Starts at 1 because zero bytes are refused with a different reason, "no bytes". The full
  // length is left out, being valid.
  for (std::size_t n = 1; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(DecodeRpcMessage(std::span(bytes.data(), n), &error)) << n;
    EXPECT_NE(error.find("truncated"), std::string::npos) << n << ": " << error;
  }
}

TEST(RpcMessage, MalformedBytesAreRefusedWithTheirReason) {
  std::vector<std::uint8_t> trailing = EncodeRpcMessage(Sample());
  trailing.push_back(0);
  // One byte over the limit. The decoder tests the size before it reads anything, so the size is
  // reported even though the zeros also spell an empty method name.
  std::vector<std::uint8_t> oversized(kMaxRpcBytes + 1, 0);
  oversized[0] = 1;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // After CallWith's header come the count, the tag and the payload: 1, 3, 0x88, 0x13 is one
  // argument, a text, of 0x1388 = 5000 bytes. No text follows, which shows that the limit is
  // tested before the contents are looked for; 0xD0, 0x07 does the same with 2000 floats.
  const Case cases[] = {
      {"empty", {}, "no bytes"},
      {"unknown kind", Bytes({2, 1, 0, 0, 0, 1, 'M', 0}), "kind 2"},
      {"empty method name", Bytes({1, 1, 0, 0, 0, 0, 0}), "method name of 0"},
      {"method name too long", Bytes({1, 1, 0, 0, 0, 65}), "method name of 65"},
      {"too many arguments", CallWith(Bytes({17})), "17 arguments"},
      {"bool neither 0 nor 1", CallWith(Bytes({1, 0, 2})), "bool of value 2"},
      {"unknown argument type", CallWith(Bytes({1, 9})), "unknown type 9"},
      {"text too long", CallWith(Bytes({1, 3, 0x88, 0x13})), "text of 5000"},
      {"text longer than the bytes", CallWith(Bytes({1, 3, 5, 0, 'a', 'b'})), "truncated"},
      {"float array too long", CallWith(Bytes({1, 4, 0xD0, 0x07})), "2000 floats"},
      {"float array longer than the bytes", CallWith(Bytes({1, 4, 2, 0, 0, 0, 0, 0})), "truncated"},
      {"bytes after the call", trailing, "1 bytes after"},
      {"oversized", oversized, "16385 bytes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeRpcMessage(c.bytes, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// Most cases go one step past a single limit, and each must yield both an empty result and a
// reason.
TEST(RpcMessage, CallsBeyondTheFormatsLimitsAreNotEncoded) {
  const RpcMessage cases[] = {
      {1, "", {}},
      {1, std::string(kMaxRpcMethodLength + 1, 'm'), {}},
      {1, "M", std::vector<RpcValue>(kMaxRpcArgs + 1, RpcValue{true})},
      {1, "M", {std::string(kMaxRpcStringLength + 1, 's')}},
      {1, "M", {std::vector<float>(kMaxRpcFloatArray + 1)}},
      // Each part within its limit, the whole beyond the byte limit.
      {1, "M", std::vector<RpcValue>(5, RpcValue{std::vector<float>(kMaxRpcFloatArray)})},
  };
  for (const RpcMessage& m : cases) {
    std::string error;
    EXPECT_TRUE(EncodeRpcMessage(m, &error).empty()) << m.method.size() << " " << m.args.size();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine::net
