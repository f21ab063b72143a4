/*
 * Names four item ids as constants, so that code using them shares one spelling.
 */
#pragma once

namespace rq::GameItemSystem::GameItemIdDefine {

inline constexpr const char* coin = "coin";
inline constexpr const char* gem = "gem";
inline constexpr const char* energy = "energy";
inline constexpr const char* remove_ads_forever = "remove_ads_forever";

}  // namespace rq::GameItemSystem::GameItemIdDefine
