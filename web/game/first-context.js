// Inlined at the end of the page's body, and run once all it shows is in, before its first
// paint: the game's WebGL context, whose first making can hold a browser for a good part of
// a second, is made before the page answers anything; the game takes it as made.
import { makeContext } from "./game-context.js";

makeContext(document.getElementById("canvas"));
