// The desktop's graphics: OpenGL 1.1's fixed functions, the quads drawn from vertex arrays.
#include "platform/Gpu.h"

#include <SDL_opengl.h>

// Always answers true, because the fixed functions need no shader or buffer that the card could
// refuse. The three client arrays are enabled once here, so DrawQuads only points them at each
// run.
bool Gpu::Prepare() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    // the quads come placed, projected and with their final texture coordinates: the
    // matrices stay as they start
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    return true;
}

void Gpu::SceneViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    // The projection goes back to identity because DrawCopy leaves a window-sized orthographic one
    // behind. Vertices already in clip space must pass through unchanged.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

// GL_CLAMP: the desktop's edge texels of enlarged pictures are those it always drew
uint32_t Gpu::MakeTexture(int width, int height, int bytesPerPixel, const void* pixels, bool smooth) {
    const GLenum format = bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Modulate multiplies each texel by the vertex colour, which is how DrawQuads tints a run.
    // This is texture-unit state, not the texture's own.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return id;
}

bool Gpu::IsTexture(uint32_t texture) {
    return glIsTexture(texture);
}

void Gpu::DeleteTexture(uint32_t texture) {
    GLuint id = texture;
    glDeleteTextures(1, &id);
}

void Gpu::Clear() {
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearArea(int x, int y, int width, int height) {
    // The scissor is switched off again afterwards, so later clears and draws reach the whole
    // window.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Each run's arrays start at its own first vertex, so a draw reads only its own quads.
void Gpu::DrawQuads(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
    // With the stride of one Vertex, the three pointers walk the interleaved fields. For example,
    // first 8 and count 8 draw vertices 8 to 15 as two quads. A count that is not a multiple of
    // four leaves its last corners undrawn.
    const GLsizei stride = sizeof(Vertex);
    for (const Run& run : runs) {
        const Vertex& first = vertices[run.first];
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glVertexPointer(2, GL_FLOAT, stride, &first.x);
        glTexCoordPointer(2, GL_FLOAT, stride, &first.u);
        glColorPointer(4, GL_FLOAT, stride, &first.r);
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(run.count));
    }
}

void Gpu::CopyToTexture(uint32_t texture, int x, int y, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This writes at the texture's (0, 0) and never resizes it, so the texture must already be at
    // least width by height.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

void Gpu::DrawCopy(uint32_t texture, float right, float top, float x0, float y0, float x1, float y1,
                   int windowWidth, int windowHeight) {
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // This maps window pixels onto clip space: x 0 gives -1 and windowWidth gives 1. SceneViewport
    // must run again before the scene is drawn.
    glOrtho(0, windowWidth, 0, windowHeight, -1, 1);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    // A white colour makes modulate pass the texels through unchanged.
    glColor4f(1, 1, 1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y0);
    glTexCoord2f(right, 0);
    glVertex2f(x1, y0);
    glTexCoord2f(right, top);
    glVertex2f(x1, y1);
    glTexCoord2f(0, top);
    glVertex2f(x0, y1);
    glEnd();
    glEnable(GL_BLEND);
}
