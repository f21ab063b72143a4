#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {
namespace {

/// Stands for a format that a network lacks: it has no placements, takes none, and fails every show.
template <class Format, class... Arguments>
class NotSupport final : public Format::Service {
 public:
  using typename Format::Service::Token;

  explicit NotSupport(AdsService& network) : Format::Service(network) { this->ClearListPlacement(); }

  bool AddPlacement(const std::string&, const std::string&) override { return false; }
  bool IsReady(const std::string&) const override { return false; }
  Token Show(const std::string&, Arguments..., const AdsParameters&) override {
    return Token::CreateHasResulted(Format::ShowResult::Failed);
  }
};

}  // namespace

AdsService::AdsService(std::string serviceId) : serviceId(std::move(serviceId)) {
  Serve<InterstitialFormat, NotSupport<InterstitialFormat>>(*this);
  Serve<RewardedFormat, NotSupport<RewardedFormat>>(*this);
  Serve<AppOpenFormat, NotSupport<AppOpenFormat>>(*this);
  Serve<NativeFormat, NotSupport<NativeFormat, NativeLayoutPtr>>(*this);
  Serve<BannerFormat, NotSupport<BannerFormat, BannerPosition, BannerSize>>(*this);
  Serve<MRecFormat, NotSupport<MRecFormat, MRecPosition, MRecSize>>(*this);
}

WaitToken<bool> AdsService::Initialize() {
  auto started = WaitToken<bool>::CreateHasResulted(false);
  Log::Guard([&] { started = ExecuteInitialize(); });
  return started;
}

void AdsService::Describe(Fields& fields) {
  fields("serviceId", serviceId);
  for (const AdsFormat format : EnumValues<AdsFormat>()) fields(WordFor(format), Of(format));
}

}  // namespace rq::Norvo::AdsSystem
