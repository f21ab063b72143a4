#pragma once

#include "engine/scene/instantiate.h"
#include "ui/norvo_setting.h"

namespace rq::Norvo::ToastSystem {

class ToastFlyUp;
class ToastMultiple;
class ToastSingle;

/// Names the presenters' templates.
class ToastSetting final : public NorvoSetting<ToastSetting> {
 public:
  /// A new presenter from the template in that field, or else from the sample of its kind.
  template <class Presenter>
  static Ref<Presenter> CreatePresenter(Ref<Presenter> ToastSetting::* field) {
    const auto setting = Instance();
    const Ref<Presenter> model = setting ? *setting.*field : nullptr;
    return Instantiate(model ? model : Resources::LoadFirst<Presenter>("Norvo/Toast Default"));
  }

  void Describe(Fields& fields) override;

  Ref<ToastSingle> m_toastSingle;
  Ref<ToastMultiple> m_toastMultiple;
  Ref<ToastFlyUp> m_toastFlyUp;
};

}  // namespace rq::Norvo::ToastSystem
