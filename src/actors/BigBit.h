#pragma once

#include "actors/Bit.h"

// A power pellet: a bit drawn half as large again, tinted green. Its hitbox keeps the
// unscaled size, so it is eaten at the same distance as a bit.
class BigBit : public Bit {
public:
    // its green, which a steadily powered-up player takes on too
    static constexpr Colour TINT{0.5f, 1.0f, 0.5f, 1.0f};

    explicit BigBit(const Vector& pos);
    ~BigBit() override {}
};
