// The game's WebGL context, made once on its canvas (the page's first script makes it, and
// the game's start takes the same one): where it can be made, the browser has WebGL, and
// the game draws with it (emscripten takes it as made). As the game's video mode asks for
// it: opaque, a depth buffer, no stencil, no multisampling.
export function makeContext(canvas) {
    const attributes = { alpha: false, antialias: false, depth: true, stencil: false };
    return canvas.getContext("webgl", attributes) || canvas.getContext("experimental-webgl", attributes);
}

// A phone short of memory, or a GPU reset, takes the WebGL context away; the browser gives
// it back, empty, only to a page that asked for it by preventing the loss's default.
// changed(there) as it goes and comes back.
export function watchContext(canvas, changed) {
    canvas.addEventListener("webglcontextlost", (event) => {
        event.preventDefault();
        changed(false);
    });
    canvas.addEventListener("webglcontextrestored", () => changed(true));
}
