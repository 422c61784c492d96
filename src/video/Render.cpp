/*
 * Collects a frame's entity quads in a QuadBatch and draws, enlarges and shows them once a step
 * ends. Each step calls BeginFrame, then Draw for each entity, then Refresh, which flushes the
 * batch, lets FrameScaler enlarge the scene, swaps the buffers and clears either at once or at the
 * next shown BeginFrame. When a frame is not shown, Draw and Refresh do nothing, so nothing is
 * queued or swapped.
 */
#include "video/Render.h"

#include "actors/Entity.h"
#include "core/Log.h"
#include "platform/Gpu.h"
#include "video/FrameScaler.h"
#include "video/Texture.h"

#include <SDL.h>

#include <string>

Render::Render(bool swapShowsFrame) : _swapShowsFrame(swapShowsFrame) {}

Render::~Render() {
    FrameScaler::Release();
}

bool Render::Init(int windowWidth, int windowHeight) {
    const bool prepared = SetRenderState();
    FrameScaler::Lay(windowWidth, windowHeight);
    return prepared;
}

void Render::SetViewport(int width, int height) {
    Log::Line("Changing viewport dimensions: " + std::to_string(width) + ", " + std::to_string(height));
    FrameScaler::Lay(width, height);
    SetRenderState();
}

bool Render::SetRenderState() {
    return Gpu::Prepare();
}

// Where the frame is shown only after the step (the browser), the clear that would follow
// the swap comes here, before the next frame drawn.
void Render::BeginFrame(bool shown) {
    _shown = shown;
    if (_shown && _clearPending) {
        Gpu::Clear();
        _clearPending = false;
    }
}

void Render::Draw(const Entity* entity, const Transform* view) {
    const Texture* texture = entity->GetTexture();
    const Transform* transform = entity->GetTransform();
    if (!texture || !transform || !_shown) {
        return;
    }
    // Subtracting the view's position scrolls every quad with the camera; without a view there is
    // no shift.
    const Vector offset{view ? -view->pos.x : 0.0f, view ? -view->pos.y : 0.0f, 0};
    _batch.Add(*texture, *transform, offset, entity->GetColour(), entity->GetBrightness());
}

void Render::Flush() {
    Gpu::DrawQuads(_batch.GetVertices(), _batch.GetRuns());
    _batch.Clear();
}

void Render::Refresh() {
    if (!_shown) {
        return;
    }
    Flush();
    FrameScaler::Present();
    SDL_GL_SwapBuffers();
    if (_swapShowsFrame) {
        Gpu::Clear();
    } else {
        _clearPending = true;
    }
}
