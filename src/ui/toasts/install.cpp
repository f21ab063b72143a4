/*
 * Ties each toast class to a string in the type registry; the strings equal the class names but do
 * not follow a rename by themselves.
 */
#include "ui/toasts/install.h"

#include "engine/assets/types.h"
#include "ui/toasts/toast_fly_up.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/toasts/toast_setting.h"
#include "ui/toasts/toast_single.h"

namespace rq {

void InstallToasts() {
  using namespace Norvo::ToastSystem;
  Types::Register<ToastFlyUp>("ToastFlyUp");
  Types::Register<ToastMultiple>("ToastMultiple");
  Types::Register<ToastSetting>("ToastSetting");
  Types::Register<ToastSingle>("ToastSingle");
}

}  // namespace rq
