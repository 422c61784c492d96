// The browser's graphics: WebGL straight, as OpenGL ES 2 through emscripten. The frame's
// vertices go into one buffer, each run of quads is one draw of its triangles, and one
// small shader tints the texture by the vertices' colour (the fixed functions' modulate).
// Each quad is split into triangles as OpenGL splits a quad (corners 0 1 2, then 0 2 3),
// so every pixel comes out as the desktop's quads give it.
#include "platform/Gpu.h"

#include "core/Log.h"
#include "platform/Platform.h"
#include "platform/WebPage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

namespace {

const char* const VERTEX_SHADER = R"(
attribute vec2 place;
attribute vec2 texel;
attribute vec4 colour;
varying vec2 textureAt;
varying vec4 tint;
void main() {
    gl_Position = vec4(place, 0.0, 1.0);
    textureAt = texel;
    tint = colour;
}
)";

const char* const FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 textureAt;
varying vec4 tint;
void main() {
    gl_FragColor = tint * texture2D(picture, textureAt);
}
)";

enum Attribute : GLuint { PLACE = 0, TEXEL = 1, COLOUR = 2 };

// the corners that 16-bit indices reach, four a quad: a draw of more quads points the
// attributes further on in the buffer
const size_t MAX_CORNERS = 65536;

GLuint program = 0;
GLuint vertexBuffer = 0;
GLuint indexBuffer = 0;
size_t indexedQuads = 0; // how many quads the index buffer holds the triangles of
size_t pointedAt = 0;    // the vertex that the attributes start at

// what the browser says of a shader or the program that failed
std::string InfoLog(GLuint object, bool shader) {
    GLint length = 0;
    shader ? glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length)
           : glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    shader ? glGetShaderInfoLog(object, length, &written, text.data())
           : glGetProgramInfoLog(object, length, &written, text.data());
    text.resize(static_cast<size_t>(written));
    return text;
}

// an error on the log, and to the page in its code and values
void SayError(const Saying& error) {
    Platform::TellError(error);
    Log::Error(error.Text());
}

// the shader made of source; 0, said, where the browser refuses it
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        return shader;
    }
    SayError(Saying(Saying::SAY_SHADER_COMPILE, {InfoLog(shader, true)}));
    glDeleteShader(shader);
    return 0;
}

// false, said, where the browser refuses the shaders
bool MakeProgram() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER) : 0;
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, PLACE, "place");
    glBindAttribLocation(program, TEXEL, "texel");
    glBindAttribLocation(program, COLOUR, "colour");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        SayError(Saying(Saying::SAY_SHADER_LINK, {InfoLog(program, false)}));
        glDeleteProgram(program);
        program = 0;
    }
    return linked;
}

// the bound vertex buffer's vertices from firstVertex on, as the attributes read them
void PointAttributes(size_t firstVertex) {
    const GLsizei stride = sizeof(Gpu::Vertex);
    const size_t start = firstVertex * sizeof(Gpu::Vertex);
    glVertexAttribPointer(PLACE, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(start + offsetof(Gpu::Vertex, x)));
    glVertexAttribPointer(TEXEL, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(start + offsetof(Gpu::Vertex, u)));
    glVertexAttribPointer(COLOUR, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(start + offsetof(Gpu::Vertex, r)));
    pointedAt = firstVertex;
}

// the vertex buffer bound to the attributes, as the vertices interleave them
void MakeVertexBuffer() {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    PointAttributes(0);
    for (const GLuint attribute : {PLACE, TEXEL, COLOUR}) {
        glEnableVertexAttribArray(attribute);
    }
}

// The triangles of at least this many quads (up to the indices' reach), the n-th quad's
// corners 4n to 4n + 3, into the bound index buffer.
void IndexQuads(size_t quads) {
    quads = std::min(quads, MAX_CORNERS / 4);
    if (quads <= indexedQuads) {
        return;
    }
    std::vector<GLushort> indices;
    indices.reserve(quads * 6);
    for (size_t quad = 0; quad < quads; quad++) {
        const GLushort corner = static_cast<GLushort>(quad * 4);
        for (const GLushort offset : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<GLushort>(corner + offset));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    indexedQuads = quads;
}

// One run's quads, in draws whose corners the indices reach from where the attributes
// point (a maze's 868 cells stay far below: one draw a run, the attributes unmoved).
void DrawRun(const Gpu::Run& run) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    for (size_t first = run.first, end = run.first + run.count; first < end;) {
        if (first < pointedAt || first + 4 > pointedAt + MAX_CORNERS) {
            PointAttributes(first);
        }
        const size_t count = std::min(end, pointedAt + MAX_CORNERS) - first;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>((first - pointedAt) / 4 * 6 * sizeof(GLushort)));
        first += count;
    }
}

void Draw(const std::vector<Gpu::Vertex>& vertices, const std::vector<Gpu::Run>& runs) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Gpu::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    IndexQuads(vertices.size() / 4);
    for (const Gpu::Run& run : runs) {
        DrawRun(run);
    }
}

} // namespace

// A context the browser gave back holds none of what the old one did. A shader the browser
// refuses is said on the log and to the page, which tells the visitor that WebGL fails.
bool Gpu::Prepare() {
    if (!glIsProgram(program) && !MakeProgram()) {
        WebPage::TellGraphicsFailed();
        return false;
    }
    if (!glIsBuffer(vertexBuffer)) {
        MakeVertexBuffer();
        glGenBuffers(1, &indexBuffer);
        indexedQuads = 0;
    }
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    return true;
}

void Gpu::SceneViewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}

// WebGL has no border texels and refuses GL_CLAMP: the edge texels end the texture
uint32_t Gpu::MakeTexture(int width, int height, int bytesPerPixel, const void* pixels, bool smooth) {
    const GLenum format = bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawQuads(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
    if (!vertices.empty()) {
        Draw(vertices, runs);
    }
}

void Gpu::CopyToTexture(uint32_t texture, int x, int y, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

// the window's pixels brought into clip space as an orthographic projection of the window
// brings them
void Gpu::DrawCopy(uint32_t texture, float right, float top, float x0, float y0, float x1, float y1,
                   int windowWidth, int windowHeight) {
    const float scaleX = 2.0f / static_cast<float>(windowWidth);
    const float scaleY = 2.0f / static_cast<float>(windowHeight);
    const float left = scaleX * x0 - 1.0f, across = scaleX * x1 - 1.0f;
    const float bottom = scaleY * y0 - 1.0f, up = scaleY * y1 - 1.0f;
    const std::vector<Vertex> corners = {{left, bottom, 0, 0, 1, 1, 1, 1},
                                         {across, bottom, right, 0, 1, 1, 1, 1},
                                         {across, up, right, top, 1, 1, 1, 1},
                                         {left, up, 0, top, 1, 1, 1, 1}};
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_BLEND);
    Draw(corners, {Run{texture, 0, 4}});
    glEnable(GL_BLEND);
}
