/*
 * Passes the fields of the banner and MRec sizes to `Fields`, each under its member's own name.
 */
#include "services/ads/ads_view_layout.h"

#include "engine/assets/fields.h"

namespace rq::Norvo::AdsSystem {

void BannerSize::Describe(Fields& fields) {
  fields("isSmartBanner", isSmartBanner);
  fields("width", width);
  fields("height", height);
}

void MRecSize::Describe(Fields& fields) {
  fields("width", width);
  fields("height", height);
}

}  // namespace rq::Norvo::AdsSystem
