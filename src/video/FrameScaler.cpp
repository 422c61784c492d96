#include "video/FrameScaler.h"

#include "platform/Gpu.h"
#include "video/PlayArea.h"

Layout FrameScaler::_layout = Layout::Fit(PlayArea::WIDTH, PlayArea::HEIGHT);
int FrameScaler::_windowWidth = PlayArea::WIDTH;
int FrameScaler::_windowHeight = PlayArea::HEIGHT;
uint32_t FrameScaler::_frame = 0;

// the power-of-two texture that holds a whole frame
static const int FRAME_TEXTURE_SIZE = 512;

void FrameScaler::Lay(int windowWidth, int windowHeight) {
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
    _layout = Layout::Fit(windowWidth, windowHeight);
    if (Copies()) {
        MakeFrameTexture();
    }
    SetSceneViewport();
}

bool FrameScaler::Copies() {
    return _layout.scale >= 1 && (_windowWidth != PlayArea::WIDTH || _windowHeight != PlayArea::HEIGHT);
}

// the scene comes projected already (Render's batch)
void FrameScaler::SetSceneViewport() {
    if (_layout.scale >= 1) {
        Gpu::SceneViewport(0, RowFromBottom(0, PlayArea::HEIGHT), PlayArea::WIDTH, PlayArea::HEIGHT);
    } else {
        Gpu::SceneViewport(_layout.x, RowFromBottom(_layout.y, _layout.height), _layout.width,
                           _layout.height);
    }
}

// Made again when missing: a new GL context after a mode change starts without it.
void FrameScaler::MakeFrameTexture() {
    if (_frame == 0 || !Gpu::IsTexture(_frame)) {
        _frame = Gpu::MakeTexture(FRAME_TEXTURE_SIZE, FRAME_TEXTURE_SIZE, 3, nullptr, false);
    }
}

// The rest of the window is still black from the clear after the last swap; where the
// scene was drawn is cleared again before the copy is drawn in its place.
void FrameScaler::Present() {
    if (!Copies()) {
        return;
    }
    const int sceneBottom = RowFromBottom(0, PlayArea::HEIGHT);
    Gpu::CopyToTexture(_frame, 0, sceneBottom, PlayArea::WIDTH, PlayArea::HEIGHT);
    Gpu::ClearArea(0, sceneBottom, PlayArea::WIDTH, PlayArea::HEIGHT);
    DrawEnlarged();
    SetSceneViewport();
}

// One quad in window pixels counted from the bottom, as the copied rows are.
void FrameScaler::DrawEnlarged() {
    const float right = static_cast<float>(PlayArea::WIDTH) / FRAME_TEXTURE_SIZE;
    const float top = static_cast<float>(PlayArea::HEIGHT) / FRAME_TEXTURE_SIZE;
    const float x0 = static_cast<float>(_layout.x);
    const float y0 = static_cast<float>(RowFromBottom(_layout.y, _layout.height));
    const float x1 = x0 + static_cast<float>(_layout.width);
    const float y1 = y0 + static_cast<float>(_layout.height);
    Gpu::DrawCopy(_frame, right, top, x0, y0, x1, y1, _windowWidth, _windowHeight);
}

void FrameScaler::Release() {
    if (_frame != 0) {
        Gpu::DeleteTexture(_frame);
        _frame = 0;
    }
}
