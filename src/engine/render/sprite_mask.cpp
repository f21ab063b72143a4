/*
 * Lists the mask's sprite as its one described field.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/sprite.h"

namespace rq {

void SpriteMask::Describe(Fields& fields) { fields("sprite", sprite); }

}  // namespace rq
