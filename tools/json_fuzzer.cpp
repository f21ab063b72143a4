// The libFuzzer target behind tools/fuzz_json.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/errors.h"
#include "savegame/json/sg_json_node.h"

using namespace rq::Norvo::SaveGameSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  SGJsonNode tree;
  try {
    tree = SGJson::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const rq::FormatError&) {
    return 0;
  }
  for (const SGJsonNode& node : {tree, tree.Count() > 0 ? tree[0] : tree}) {
    node.AsInt();
    node.AsULong();
    node.AsDecimal();
  }
  // What was written must read back, and then be written the same. The first round may still round a number or drop
  // a byte-order mark.
  const std::string text = SGJson::Parse(tree.Clone().ToString(1)).ToString();
  if (SGJson::Parse(text).ToString() != text) std::abort();
  return 0;
}
