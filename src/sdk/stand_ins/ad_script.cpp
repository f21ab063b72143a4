#include "sdk/stand_ins/ad_script.h"

#include "base/errors.h"
#include "base/settings.h"
#include "sdk/stand_ins/sdk_thread.h"
#include "sdk/stand_ins/test_ad_card.h"

namespace rq {

void PlayAdScript(const std::string& key, const std::function<void(AdStep)>& report) {
  const Data script = Settings::Find(key).value_or(Data());
  double seconds = 0;
  for (const Data& item : script.Items()) {
    const auto step = ParseEnum<AdStep>(item.Text());
    if (!step) {
      // With the items 1, Loaded, 2, Closed the steps get delays of 1 and 3 seconds.
      seconds += item.Number();
    } else if (step == AdStep::Throw) {
      // The steps listed before this one are already posted and still run.
      throw Error("The stand-in throws, as " + key + " asks");
    } else if (step == AdStep::Card) {
      const double length = Settings::Number("sdk.testCard.seconds");
      SdkThread::Post([length] { TestAdCard::Show(length); }, seconds);
      seconds += length;
    } else {
      SdkThread::Post([report, step] { report(*step); }, seconds);
    }
  }
}

}  // namespace rq
