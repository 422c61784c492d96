#pragma once

#include "actors/Vector.h"
#include "platform/Gpu.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct Texture;

// The quads of a frame in drawing order, as the graphics card's vertex arrays take them:
// each quad's corners placed as its transform places the picture and projected as the play
// area is, its texture coordinates and its colour. Consecutive quads of one texture form one run,
// drawn with one call; a change of texture starts a new run, so the order in which quads
// blend stays the order of the adds. Plain data: Render hands it to the graphics card.
class QuadBatch {
public:
    // one corner, as the graphics card takes it
    using Vertex = Gpu::Vertex;
    // consecutive vertices of one texture, four a quad
    using Run = Gpu::Run;

    // The picture of texture as a quad of its pixel size centred on the transform's
    // position shifted by offset, turned by its rotation and stretched by its scale,
    // tinted with colour times brightness (alpha untouched). Corners in the order top-left,
    // top-right, bottom-right, bottom-left of the picture.
    void Add(const Texture& texture, const Transform& transform, const Vector& offset, const Colour& colour,
             float brightness);
    void Clear();

    const std::vector<Vertex>& GetVertices() const { return _vertices; }
    const std::vector<Run>& GetRuns() const { return _runs; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};
