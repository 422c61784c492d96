// The direction of a move on the screen (y downwards), as the action that steers that way
// (ACTION.LEFT, ...): the axis it moved more along, or
// null for a move that goes no further than reach on either axis. A finger's swipe and a
// gamepad's stick steer by this one rule, the desktop's pads by the same.
import { ACTION } from "../contract.js";

export function directionOf(dx, dy, reach) {
    if (Math.max(Math.abs(dx), Math.abs(dy)) <= reach) {
        return null;
    }
    if (Math.abs(dx) > Math.abs(dy)) {
        return dx < 0 ? ACTION.LEFT : ACTION.RIGHT;
    }
    return dy < 0 ? ACTION.UP : ACTION.DOWN;
}
