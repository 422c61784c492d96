/*
 * A bit drawn at 1.5 times its size, retyped and tinted.
 */
#include "actors/BigBit.h"

BigBit::BigBit(const Vector& pos) : Bit(pos) {
    _transform->scale = Vector{1.5f, 1.5f, 1.5f};
    _type = TYPE_BIGBIT;
    _colour = TINT;
}
