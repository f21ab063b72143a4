/*
 * Hashes the host name into sixteen hex digits; the array's last byte stays zero and ends the
 * name.
 */
#include "engine/host/device_id.h"

#include <array>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

namespace rq {

std::string DeviceId() {
  std::array<char, 256> name{};
  gethostname(name.data(), name.size() - 1);
  return fmt::format("{:016x}", std::hash<std::string_view>()(name.data()));
}

}  // namespace rq
