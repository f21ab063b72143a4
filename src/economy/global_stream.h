#pragma once

#include "economy/money/money_di.h"
#include "economy/player/ue_history.h"

/// The economy's streams in one place.
namespace rq::GlobalStream {
namespace Money {

using DataSystem::Money::MoneyDI::OnTransaction;

}  // namespace Money

namespace UserEventHistory {

using Norvo::UserEventHistorySystem::UEHistory::OnChanged;

}  // namespace UserEventHistory
}  // namespace rq::GlobalStream
