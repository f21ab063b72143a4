/*
 * Passes the three template references to the field visitor; CreatePresenter falls back to a
 * sample where one is empty.
 */
#include "ui/toasts/toast_setting.h"

#include "ui/toasts/toast_fly_up.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/toasts/toast_single.h"

namespace rq::Norvo::ToastSystem {

void ToastSetting::Describe(Fields& fields) {
  fields("m_toastSingle", m_toastSingle);
  fields("m_toastMultiple", m_toastMultiple);
  fields("m_toastFlyUp", m_toastFlyUp);
}

}  // namespace rq::Norvo::ToastSystem
