#pragma once

#include <cstddef>
#include <list>
#include <vector>

class GameObject;
struct Rectangle;
struct Transform;

// Where the game objects are, for the collision tests. The fixed ones (which never move:
// the walls and the pellets, nearly all of them) are kept by the cells of a grid that their
// hitboxes cover, the others in a list, each with its place in the game's order. A mover is
// tested against the fixed objects near it and against all the others, in the game's
// order: the objects a walk over every object would have found, in the same order.
class CollisionGrid {
public:
    struct Entry {
        size_t order; // the object's place in the game's order
        GameObject* object;
        bool operator<(const Entry& other) const { return order < other.order; }
        bool operator==(const Entry& other) const { return order == other.order; }
    };

    // made anew from the game's objects, in their order
    void Build(const std::list<GameObject*>& objects);
    // the objects from the place `from` on in the game's order that a hitbox at a place may
    // overlap, in that order: every fixed object whose box is not wholly apart from it, and
    // every other object
    void Near(const Rectangle& box, const Transform& at, size_t from, std::vector<Entry>& found) const;

private:
    struct Box {
        float left, top, right, bottom;
    };
    static Box BoxOf(const Rectangle& box, const Transform& at);
    // the grid's column or row of a coordinate, clamped to the grid
    static int Index(float coordinate, float origin, int count);

    static const int CELL = 16; // pixels, a maze cell's

    std::vector<std::vector<Entry>> _cells; // _columns x _rows, row by row
    std::vector<Box> _boxes;                // each fixed object's, by its entry's order
    std::vector<Entry> _others;             // in order
    float _left = 0;
    float _top = 0;
    int _columns = 0;
    int _rows = 0;
};
