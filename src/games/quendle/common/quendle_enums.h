#pragma once

#include "base/enum_names.h"

namespace rq::Quendle {

BOOST_DEFINE_ENUM_CLASS(QuendleGameType, QuendleIQTest, QuendleTrap, QuendleInvaders)

/// How far a round, a question, a trap or an invader has come.
BOOST_DEFINE_ENUM_CLASS(QuendleState, WaitToStart, Started, WaitToComplete, Completed)

/// The consumable items. Their names are keys in the save files.
BOOST_DEFINE_ENUM_CLASS(QuendleItemEnum, IqHint, IqTime, IqLessAnswer, InvadersSlow, InvadersAddKnife,
                        InvadersDestroyer, InvadersBulleyes, TrapBomb)

}  // namespace rq::Quendle
