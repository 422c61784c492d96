#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Everything the game asks of the graphics card, one line each: the desktop's OpenGL 1.1
// (GpuOpenGL.cpp) and the browser's WebGL (GpuWebGL.cpp), which draws the same pictures
// from one vertex buffer with one small shader. The build compiles the one for its target.
// Coordinates of the window count its pixels from its bottom-left corner, as GL does.
class Gpu {
public:
    // one corner of a quad, interleaved: its place in clip space (-1 to 1, y upwards),
    // texture coordinate, colour
    struct Vertex {
        float x, y;
        float u, v;
        float r, g, b, a;
    };
    // consecutive vertices of one texture, four a quad
    struct Run {
        uint32_t texture;
        size_t first;
        size_t count;
    };

    // state
    // the drawing state of the scene: blending by alpha, a black clear colour; what the
    // drawing needs is made where it is missing (a new context starts without it); false,
    // with the error line logged, where the card refuses to make it
    static bool Prepare();
    // where the scene is drawn, its clip space filling the rectangle
    static void SceneViewport(int x, int y, int width, int height);

    // textures
    // A texture of pixels (rows top first, each row's bytes a multiple of four), RGB or RGBA
    // by bytesPerPixel, smooth when enlarged or sharp; all black when pixels is null. Its
    // edge texels end it.
    static uint32_t MakeTexture(int width, int height, int bytesPerPixel, const void* pixels, bool smooth);
    static bool IsTexture(uint32_t texture);
    static void DeleteTexture(uint32_t texture);

    // drawing
    static void Clear();
    static void ClearArea(int x, int y, int width, int height);
    // the runs' quads, each run with its texture tinted by its vertices' colours, blended
    static void DrawQuads(const std::vector<Vertex>& vertices, const std::vector<Run>& runs);
    // the window's pixels of the rectangle copied into the texture's bottom-left corner
    static void CopyToTexture(uint32_t texture, int x, int y, int width, int height);
    // The texture's part from (0, 0) to (right, top) in texture coordinates drawn unblended
    // over the window's rectangle from (x0, y0) to (x1, y1), in a window of this size.
    static void DrawCopy(uint32_t texture, float right, float top, float x0, float y0, float x1, float y1,
                         int windowWidth, int windowHeight);

private:
    Gpu() {}
};
