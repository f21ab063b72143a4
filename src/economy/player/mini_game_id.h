#pragma once

#include <boost/describe/enum.hpp>

namespace rq {

/// The names are keys in the save files.
enum class MiniGameId { rovat_feeding, rovat_crazy, rovat_jigsaw, quendle_iq_test, quendle_invader, quendle_trap };
BOOST_DESCRIBE_ENUM(MiniGameId, rovat_feeding, rovat_crazy, rovat_jigsaw, quendle_iq_test, quendle_invader,
                    quendle_trap)

}  // namespace rq
