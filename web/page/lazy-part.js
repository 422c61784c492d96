// A part of the page whose modules load at its button's first press, as most visits never
// use it: load() imports them once, however many presses come meanwhile; each press after
// that hands use() what load() gave.
export function lazyPart(button, load, use) {
    let part = null;
    let loading = false;
    button.addEventListener("click", async () => {
        if (!part) {
            if (loading) {
                return;
            }
            loading = true;
            try {
                part = await load();
            } finally {
                loading = false;
            }
        }
        use(part);
    });
}
