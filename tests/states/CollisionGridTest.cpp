#include "states/CollisionGrid.h"

#include "actors/Wall.h"
#include "collision/CollisionDetector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// an object that may move, of any size
class Mover : public GameObject {
public:
    Mover(const Vector& pos, float size) : GameObject(pos) {
        _width = size;
        _height = size;
        BuildHitbox();
        _collides = true;
    }
    void Update() override {}
    void Move() override {}
};

bool Hits(const GameObject& mover, const Transform& at, const GameObject& other) {
    return CollisionDetector::Test(*mover.GetHitbox(), at, *other.GetHitbox(), *other.GetTransform());
}
} // namespace

// Against a walk over every object: a mover of each size, at every place from outside the
// walls' grid on one side to outside it on the other (across the cells' edges, in steps
// that fall on them and between), finds every object the collision test would hit, in the
// game's order; and from a later place in the order only those after it.
TEST(CollisionGrid, FindsWhatAWalkOverEveryObjectFindsInOrder) {
    std::vector<std::unique_ptr<GameObject>> owned;
    std::list<GameObject*> objects;
    const auto add = [&](GameObject* object) {
        owned.emplace_back(object);
        objects.push_back(object);
    };
    add(new Mover(Vector{100, 100, 0}, 14)); // not fixed, first in the order
    for (int i = 0; i < 12; ++i) {
        add(new Wall(
            Vector{static_cast<float>(40 + 16 * (i % 4)), static_cast<float>(40 + 16 * (i / 4)), 0}));
    }
    add(new Wall(Vector{47.5f, 39.25f, 0})); // between the cells, over others
    add(new Mover(Vector{60, 60, 0}, 30));   // not fixed, last
    CollisionGrid grid;
    grid.Build(objects);

    std::vector<CollisionGrid::Entry> near;
    for (float size : {2.0f, 14.0f, 40.0f}) {
        const Mover mover(Vector{0, 0, 0}, size);
        for (float x = -10; x <= 130; x += 2.5f) {
            for (float y = -10; y <= 110; y += 4.0f) {
                Transform at = *mover.GetTransform();
                at.pos = Vector{x, y, 0};
                for (size_t from : {size_t{0}, size_t{7}}) {
                    std::vector<GameObject*> walked;
                    size_t order = 0;
                    for (GameObject* object : objects) {
                        if (order++ >= from && Hits(mover, at, *object)) {
                            walked.push_back(object);
                        }
                    }
                    grid.Near(*mover.GetHitbox(), at, from, near);
                    std::vector<GameObject*> found;
                    for (const CollisionGrid::Entry& entry : near) {
                        if (Hits(mover, at, *entry.object)) {
                            found.push_back(entry.object);
                        }
                    }
                    ASSERT_EQ(found, walked)
                        << "a " << size << " px mover at " << x << "," << y << " from " << from;
                }
            }
        }
    }
}
