// node web-startup.mjs SITE [RUNS]: how long a visitor on a phone waits for the browser
// game, against a blank page that only makes a WebGL context and shows one heading,
// measured in the same run. Both are served as web servers serve them (gzipped, with entity
// tags) and opened in Debian's Chromium as a 412 x 823 phone with its CPU four times slower
// and a slow 4G network (Lighthouse's mobile profile); each figure is the best of RUNS (3)
// first visits, each in a new profile, and a return visit after each. Prints each figure,
// the blank page's and their ratio.
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../tests/web/server.mjs";
import { CHROMIUM } from "../tests/web/lib.mjs";

// the browser tests' pinned puppeteer
const puppeteer = createRequire(new URL("../tests/web/package.json", import.meta.url))("puppeteer-core");

const [site, runs = "3"] = process.argv.slice(2);
const PHONE = { width: 412, height: 823, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
// Lighthouse's slow 4G as DevTools throttles it
const SLOW_4G = { offline: false, latency: 562.5, downloadThroughput: 1474.56 * 1024 / 8, uploadThroughput: 675 * 1024 / 8 };
const CPU_SLOWDOWN = 4;
const PLAY_MS = 5000;

const BLANK = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Blank</title></head>
<body><h1>A blank page</h1><canvas id="canvas" width="448" height="496"></canvas>
<script>const gl = document.getElementById("canvas").getContext("webgl");
requestAnimationFrame(() => { gl.clearColor(0, 0, 0, 1); gl.clear(gl.COLOR_BUFFER_BIT); gl.drawArrays(gl.POINTS, 0, 0); });</script>
</body></html>`;

// What the page notes for the bench, from its first byte: its paints, its long tasks, and
// the time of its first draw on a WebGL canvas.
function watch() {
    window.bench = { paints: {}, tasks: [], firstDraw: null };
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            window.bench.paints[entry.entryType === "paint" ? entry.name : "largest-contentful-paint"] = entry.startTime;
        }
    }).observe({ entryTypes: ["paint", "largest-contentful-paint"] });
    new PerformanceObserver((list) => window.bench.tasks.push(...list.getEntries().map((task) => [task.startTime, task.duration])))
        .observe({ entryTypes: ["longtask"] });
    for (const draw of ["drawArrays", "drawElements"]) {
        const drawn = WebGLRenderingContext.prototype[draw];
        WebGLRenderingContext.prototype[draw] = function (...args) {
            window.bench.firstDraw ??= performance.now();
            return drawn.apply(this, args);
        };
    }
}

// One visit to address in page, once it has drawn: its figures in ms.
async function visit(page, cdp, address) {
    await page.goto(address);
    await page.waitForFunction(() => window.bench.firstDraw !== null, { timeout: 120000, polling: 50 });
    const busyUntilDrawn = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    // the paints come in once the frame has been shown
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 500))));
    const seen = await page.evaluate(() => ({
        ...window.bench,
        wasmAsked: performance.getEntriesByType("resource").find((entry) => entry.name.endsWith(".wasm"))?.startTime ?? null,
    }));
    const paint = seen.paints["first-contentful-paint"];
    const during = seen.tasks.filter(([start]) => start >= paint && start < seen.firstDraw);
    return {
        fcp: paint, lcp: seen.paints["largest-contentful-paint"], wasmAsked: seen.wasmAsked, firstFrame: seen.firstDraw,
        mainThread: busyUntilDrawn * 1000, longestTask: Math.max(0, ...during.map(([, duration]) => duration)),
    };
}

// the share of the main thread's time spent in tasks during some seconds of play
async function busyWhilePlaying(cdp) {
    const taskTime = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    const before = await taskTime();
    const start = Date.now();
    await new Promise((resolve) => setTimeout(resolve, PLAY_MS));
    return 100 * (await taskTime() - before) * 1000 / (Date.now() - start);
}

async function measure(browser, address, playing) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    await page.evaluateOnNewDocument(watch);
    const cdp = await page.createCDPSession();
    await cdp.send("Performance.enable");
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: CPU_SLOWDOWN });
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", SLOW_4G);
    const first = await visit(page, cdp, address);
    first.busy = 0;
    if (playing) {
        // play as it goes on, once the site is kept for offline play
        await page.evaluate(() => navigator.serviceWorker.ready);
        first.busy = await busyWhilePlaying(cdp);
    }
    // again, as a visitor comes back: the browser's caches and the site's worker
    first.returnFrame = (await visit(page, cdp, address)).firstFrame;
    await context.close();
    return first;
}

const blankSite = mkdtempSync(join(tmpdir(), "travolk-blank-"));
writeFileSync(join(blankSite, "index.html"), BLANK);
const servers = [await serve(site), await serve(blankSite)];
const [game, blank] = servers.map((server) => `http://127.0.0.1:${server.address().port}/`);
const profile = mkdtempSync(join(tmpdir(), "travolk-bench-"));
const browser = await puppeteer.launch({ ...CHROMIUM, userDataDir: profile });
const best = { game: {}, blank: {} };
for (let run = 0; run < Number(runs); run++) {
    for (const [name, address] of [["game", game], ["blank", blank]]) {
        const figures = await measure(browser, address, name === "game");
        for (const [figure, value] of Object.entries(figures)) {
            best[name][figure] = Math.min(best[name][figure] ?? Infinity, value);
        }
    }
}
await browser.close();
servers.forEach((server) => server.close());
rmSync(profile, { recursive: true, force: true });
rmSync(blankSite, { recursive: true, force: true });

const ms = (value) => `${Math.round(value)} ms`;
const row = (name, value, against, what) =>
    console.log(`${name.padEnd(36)} ${value.padStart(9)}   ${what.padEnd(28)} ${against === null ? "" : against.toFixed(2)}`);
const { game: g, blank: b } = best;
console.log(`${"figure".padEnd(36)} ${"game".padStart(9)}   ${"against".padEnd(28)} ratio`);
row("first contentful paint", ms(g.fcp), g.fcp / b.fcp, `blank's, ${ms(b.fcp)}`);
row("largest contentful paint", ms(g.lcp), g.lcp / b.lcp, `blank's, ${ms(b.lcp)}`);
row("travolk.wasm requested", ms(g.wasmAsked), g.wasmAsked / b.fcp, `blank's first paint`);
row("first frame on the canvas", ms(g.firstFrame), g.firstFrame / b.lcp, `blank's LCP`);
row("main-thread time until then", ms(g.mainThread), g.mainThread / b.mainThread, `blank's, ${ms(b.mainThread)}`);
row("longest task, first paint to frame", ms(g.longestTask), g.longestTask / Math.max(1, b.longestTask), `blank's, ${ms(b.longestTask)}`);
row("main thread busy while playing", `${g.busy.toFixed(1)} %`, null, "");
row("return visit's first frame", ms(g.returnFrame), g.returnFrame / b.lcp, `blank's LCP`);
