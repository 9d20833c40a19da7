// The codec's decoder on arbitrary bytes: it must refuse or decode, never crash, and what it
// decodes must encode again and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::DecodeResult decoded = engine::codec::decode(data, size);
  if (!decoded.ok()) return 0;
  const engine::EncodeResult encoded = engine::codec::encode(decoded.value);
  if (!encoded.ok()) std::abort();
  const engine::DecodeResult again = engine::codec::decode(encoded.bytes);
  if (!again.ok() || engine::codec::encode(again.value).bytes != encoded.bytes) std::abort();
  return 0;
}
