// The game's files that do not come: the page says why, from what the browser and the
// server say, rather than blaming a deploy for every failure.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const fromSite = (module) => import(pathToFileURL(join(process.env.TRAVOLK_MODULES, module)).href);
const { FILES } = await fromSite("contract.js");
globalThis.document = {
    querySelectorAll: () => Object.values(FILES).map((file) =>
        ({ getAttribute: () => file, dataset: { size: "10" }, integrity: "sha256-" + file })),
};
const { fetchGameFiles, MIXED_FILES } = await fromSite("game/game-files.js");

// Each case: whether the browser is online, what the page's fetch of the code meets (a
// refusal of its hash or of the network: "refused", or the server's status), and what a
// second ask of the server meets; then what the page says.
test("a file that did not come says why: offline, the server's status, or two builds", async () => {
    const cases = [
        { online: true, first: "refused", again: 200, said: MIXED_FILES.text },
        { online: true, first: "refused", again: 404, said: "The game's files did not come: the server answered %1$d for %2$s.", values: [404, FILES.code] },
        { online: true, first: 503, again: 503, said: "The game's files did not come: the server answered %1$d for %2$s.", values: [503, FILES.code] },
        { online: true, first: "refused", again: "refused", said: /cannot be reached/ },
        { online: false, first: "refused", again: 200, said: /offline/ },
    ];
    for (const { online, first, again, said, values = [] } of cases) {
        Object.defineProperty(globalThis, "navigator", { value: { onLine: online }, configurable: true });
        const asked = [];
        globalThis.fetch = async (file, options) => {
            if (file !== FILES.code) {
                return { ok: true };
            }
            const meets = asked.push(options) === 1 ? first : again;
            if (meets === "refused") {
                throw new TypeError("Failed to fetch");
            }
            return { ok: meets === 200, status: meets, body: { cancel: () => {} } };
        };
        const failure = await fetchGameFiles(() => {}).code.then(() => null, (error) => error);
        const what = JSON.stringify({ online, first, again });
        assert.ok(failure, what);
        if (said instanceof RegExp) {
            assert.match(failure.text, said, what);
        } else {
            assert.equal(failure.text, said, what);
        }
        assert.deepEqual(failure.values, values, what);
        assert.equal(asked[0].integrity, "sha256-" + FILES.code, what);
    }
});
