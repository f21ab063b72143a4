#pragma once

namespace rq::GameItemSystem::GameItemIdDefine {

inline constexpr const char* kCoin = "coin";
inline constexpr const char* kGem = "gem";
inline constexpr const char* kEnergy = "energy";
inline constexpr const char* kRemoveAdsForever = "remove_ads_forever";

}  // namespace rq::GameItemSystem::GameItemIdDefine
