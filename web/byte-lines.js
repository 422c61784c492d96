// A program's output, byte by byte, as lines: each told whole (without its line end) to
// line(text), its bytes decoded as UTF-8 once it is complete. A null byte ends the output.
export function byteLines(line) {
    const bytes = [];
    const decoder = new TextDecoder();
    return (byte) => {
        if (byte === null || byte === 10) {
            line(decoder.decode(new Uint8Array(bytes)));
            bytes.length = 0;
        } else {
            bytes.push(byte);
        }
    };
}
