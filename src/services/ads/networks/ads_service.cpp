#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {
namespace {

/// Stands for a format that a network lacks: it has no placements, takes none, and fails every show.
template <class Format, class... Arguments>
class NotSupport final : public Format::Service {
 public:
  using typename Format::Service::Token;

  // With the list empty, a walk over the placement names finds nothing to check or load here.
  explicit NotSupport(AdsService& network) : Format::Service(network) { this->ClearListPlacement(); }

  bool AddPlacement(const std::string&, const std::string&) override { return Refuse(); }
  bool IsReady(const std::string&) const override { return Refuse(); }
  Token Show(const std::string&, Arguments..., const AdsParameters&) override {
    Refuse();
    // The token already has its result, so a caller that waits on it is not held up.
    return Token::CreateHasResulted(Format::ShowResult::Failed);
  }

 private:
  // Returns false in every case, so that the callers above can report and refuse in one
  // expression.
  bool Refuse() const {
    AdsErrorLogger::NotSupportAdsFormat(this->Network().ServiceId(), Format::kFormat);
    return false;
  }
};

using InterstitialAdsService_NotSupport = NotSupport<InterstitialFormat>;
using RewardedAdsService_NotSupport = NotSupport<RewardedFormat>;
using AppOpenAdsService_NotSupport = NotSupport<AppOpenFormat>;
using NativeAdsService_NotSupport = NotSupport<NativeFormat, NativeLayoutPtr>;
using BannerAdsService_NotSupport = NotSupport<BannerFormat, BannerPosition, BannerSize>;
using MRecAdsService_NotSupport = NotSupport<MRecFormat, MRecPosition, MRecSize>;

}  // namespace

AdsService::AdsService(std::string serviceId) : serviceId(std::move(serviceId)) {
  Serve<InterstitialFormat, InterstitialAdsService_NotSupport>(*this);
  Serve<RewardedFormat, RewardedAdsService_NotSupport>(*this);
  Serve<AppOpenFormat, AppOpenAdsService_NotSupport>(*this);
  Serve<NativeFormat, NativeAdsService_NotSupport>(*this);
  Serve<BannerFormat, BannerAdsService_NotSupport>(*this);
  Serve<MRecFormat, MRecAdsService_NotSupport>(*this);
}

WaitToken<bool> AdsService::Initialize() {
  // Set up before the guarded call: if ExecuteInitialize throws, the assignment never happens and
  // this false result is what the caller gets.
  auto started = WaitToken<bool>::CreateHasResulted(false);
  Log::Guard([&] { started = ExecuteInitialize(); });
  return started;
}

void AdsService::Describe(Fields& fields) {
  fields("serviceId", serviceId);
  for (const AdsFormat format : EnumValues<AdsFormat>()) fields(WordFor(format), Of(format));
}

}  // namespace rq::Norvo::AdsSystem
