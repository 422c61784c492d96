// The game's stage: the canvas sized to the space it has, in whole pixels or filling it, and
// the game area's fullscreen (F11, Alt+Enter, the bar's button), as the desktop game's window.
import { frameScale } from "./layout.js";
import { pictureFills } from "./option-store.js";
import { sayOnReport } from "./mazes.js";
import { t } from "./language.js";

const canvas = document.getElementById("canvas");
const stage = document.getElementById("stage");
// the game's sizes, as the build wrote them into the page (SDL sets the canvas's size later)
const FRAME_WIDTH = canvas.width;
const FRAME_HEIGHT = canvas.height;

export function fitCanvas() {
    const cssScale = frameScale(stage.clientWidth, stage.clientHeight, FRAME_WIDTH, FRAME_HEIGHT,
        window.devicePixelRatio || 1, pictureFills());
    canvas.style.width = FRAME_WIDTH * cssScale + "px";
    canvas.style.height = FRAME_HEIGHT * cssScale + "px";
}

export function toggleFullscreen() {
    if (document.fullscreenElement) {
        document.exitFullscreen();
    } else {
        stage.requestFullscreen().catch(() => sayOnReport(() => t("The browser refused fullscreen"), true));
    }
}

// F11 or Alt+Enter
export const isFullscreenKey = (event) => event.key === "F11" || (event.key === "Enter" && event.altKey);

export function startStage() {
    document.getElementById("fullscreen").addEventListener("click", toggleFullscreen);
    canvas.addEventListener("click", () => canvas.focus());
    // a long press or a right click on the game opens no menu
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    // the stage's size follows the window's, the bar's where its lines wrap, and the touch
    // pad's where the page's style shows it; the observer's first call, once the page is
    // laid out, sizes the canvas in the same layout
    new ResizeObserver(fitCanvas).observe(stage);
    // SDL sizes the canvas when the game sets its video mode, and clears its style
    new MutationObserver(() => {
        if (!canvas.style.width) {
            fitCanvas();
        }
    }).observe(canvas, { attributes: true, attributeFilter: ["style", "width", "height"] });
    document.addEventListener("fullscreenchange", fitCanvas);
}
