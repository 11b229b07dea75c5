// A stored array of vectors (a car's dents): any text reads without a crash; an array that reads
// writes back a text that reads to the same floats, bit for bit.
#include <cstring>

#include "car_model/vector_array_store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using drivo::fuzz::Check;
  drivo::fuzz::SetUp();
  const auto values = VectorArrayStore::Decode(drivo::fuzz::AsText(data, size));
  if (!values) return 0;
  const std::string written = VectorArrayStore::Encode(*values);
  const auto again = VectorArrayStore::Decode(written);
  Check(again.has_value(), "a written array reads back", written);
  Check(again->size() == values->size() &&
            (values->empty() || std::memcmp(again->data(), values->data(), values->size() * sizeof(engine::Vector3)) == 0),
        "a written array reads back the same", written);
  Check(VectorArrayStore::Encode(*again) == written, "a written array writes the same text", written);
  return 0;
}
