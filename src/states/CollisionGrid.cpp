/*
 * Finds, for a moving hitbox, the game objects it may overlap, without testing every object. Build
 * sorts the objects into fixed ones that have a hitbox and all others, keeping each object's place
 * in the game's order. It records each fixed object's box, sizes a grid of CELL-sized squares to
 * cover all those boxes, and lists each fixed entry in every cell its box touches. Near reads the
 * cells under the mover's box, drops duplicates and entries before `from`, then merges in the
 * other objects so the result stays in game order. Build must run again whenever the object list
 * changes.
 */
#include "states/CollisionGrid.h"

#include "actors/GameObject.h"
#include "collision/Rectangle.h"

#include <algorithm>
#include <cmath>

// the extent of the corners at their place, summed as the collision test sums them
CollisionGrid::Box CollisionGrid::BoxOf(const Rectangle& box, const Transform& at) {
    Box extent{box.corners[0].x + at.pos.x, box.corners[0].y + at.pos.y, box.corners[0].x + at.pos.x,
               box.corners[0].y + at.pos.y};
    // Starting from corner 0 and then folding in every corner, corner 0 included, is harmless
    // because min and max repeat.
    for (const Vector& corner : box.corners) {
        const float x = corner.x + at.pos.x;
        const float y = corner.y + at.pos.y;
        extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x),
                  std::max(extent.bottom, y)};
    }
    return extent;
}

int CollisionGrid::Index(float coordinate, float origin, int count) {
    const float cell = std::floor((coordinate - origin) / CELL);
    // Written as a negated test so that negative offsets and NaN both land in the first column or
    // row.
    if (!(cell >= 0)) {
        return 0;
    }
    // Clamping keeps a box that reaches past the grid on the edge cells. For example, with origin
    // 0 and 3 columns, coordinate 40 gives floor(2.5) = 2, and coordinate 100 gives 6, which is
    // clamped to 2.
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

void CollisionGrid::Build(const std::list<GameObject*>& objects) {
    _cells.clear();
    _boxes.clear();
    _others.clear();
    std::vector<Entry> fixed;
    size_t order = 0;
    for (GameObject* object : objects) {
        if (object->Fixed() && object->GetHitbox()) {
            fixed.push_back({order, object});
        } else {
            _others.push_back({order, object});
        }
        ++order;
    }
    // The size is the total count, so an entry's order indexes this directly; only the fixed
    // objects' slots are filled.
    _boxes.resize(order);
    // With no fixed objects, zero columns tells Near to skip the grid and return only the other
    // objects.
    if (fixed.empty()) {
        _columns = _rows = 0;
        return;
    }
    Box all = BoxOf(*fixed[0].object->GetHitbox(), *fixed[0].object->GetTransform());
    for (const Entry& entry : fixed) {
        const Box box = BoxOf(*entry.object->GetHitbox(), *entry.object->GetTransform());
        _boxes[entry.order] = box;
        all = {std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
               std::max(all.bottom, box.bottom)};
    }
    _left = all.left;
    _top = all.top;
    // Left 0 and right 40 give floor(40/16) + 1 = 3 columns, which cover 0 to 48.
    _columns = static_cast<int>(std::floor((all.right - all.left) / CELL)) + 1;
    _rows = static_cast<int>(std::floor((all.bottom - all.top) / CELL)) + 1;
    _cells.assign(static_cast<size_t>(_columns * _rows), {});
    for (const Entry& entry : fixed) {
        const Box& box = _boxes[entry.order];
        // A box that crosses a cell boundary is listed in several cells, so Near can meet it more
        // than once.
        for (int row = Index(box.top, _top, _rows); row <= Index(box.bottom, _top, _rows); ++row) {
            for (int column = Index(box.left, _left, _columns); column <= Index(box.right, _left, _columns);
                 ++column) {
                _cells[static_cast<size_t>(row * _columns + column)].push_back(entry);
            }
        }
    }
}

// A fixed object whose box lies wholly apart from the mover's (on either axis) cannot pass
// the collision test, which compares the same sums; the cells a box covers hold every fixed
// object that touches it.
void CollisionGrid::Near(const Rectangle& box, const Transform& at, size_t from,
                         std::vector<Entry>& found) const {
    found.clear();
    const Box mover = BoxOf(box, at);
    if (_columns > 0) {
        for (int row = Index(mover.top, _top, _rows); row <= Index(mover.bottom, _top, _rows); ++row) {
            for (int column = Index(mover.left, _left, _columns);
                 column <= Index(mover.right, _left, _columns); ++column) {
                for (const Entry& entry : _cells[static_cast<size_t>(row * _columns + column)]) {
                    const Box& fixed = _boxes[entry.order];
                    const bool apart = fixed.right < mover.left || mover.right < fixed.left ||
                                       fixed.bottom < mover.top || mover.bottom < fixed.top;
                    // The apart test repeats the header's reasoning with exact boxes, because
                    // cells only narrow the search.
                    if (entry.order >= from && !apart) {
                        found.push_back(entry);
                    }
                }
            }
        }
        // Sorting by order and uniquing removes the copies met in several cells; operator==
        // compares order only.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    const size_t fixedFound = found.size();
    for (const Entry& entry : _others) {
        if (entry.order >= from) {
            found.push_back(entry);
        }
    }
    // Both parts are already in order and orders are unique across them, so the merge gives the
    // full game order with no ties.
    std::inplace_merge(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(fixedFound), found.end());
}
