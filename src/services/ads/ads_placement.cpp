/*
 * Passes a placement's name and key to `Fields` by name.
 */
#include "services/ads/ads_placement.h"

#include "engine/assets/fields.h"

namespace rq::Norvo::AdsSystem {

void AdsPlacement::Describe(Fields& fields) {
  fields("name", name);
  fields("key", key);
}

}  // namespace rq::Norvo::AdsSystem
