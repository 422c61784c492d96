// The key a language's catalog gives a text's translation by: a short hash of the English
// text (32-bit FNV-1a of its UTF-8, in base 36), so that the catalog carries no English.
export function textKey(text) {
    let hash = 0x811c9dc5;
    for (const byte of new TextEncoder().encode(text)) {
        hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
    }
    return hash.toString(36);
}
