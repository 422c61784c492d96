// A static server for the site, as any web server would host it: text and WebAssembly sent
// gzipped to a browser that takes it. Every answer is to be checked again before it is used
// from a cache, as a developer's server should, and a copy still current is answered with
// "not modified" (its entity tag). The folder it serves is server.site, which
// a test may change to serve another build in place; server.siteOf(path), which a test may
// replace, picks the folder of each file, as a deploy half done serves two builds at once.
//
// For the tests (watchPolicy), the page also loads policy-watch.js, which reports every
// violation of the page's policy here: server.violations lists them. server.inject, when a
// test sets it, is put into the next page served, in its head after the policy, as an
// attacker would.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";
import { createHash } from "node:crypto";

// what web servers compress: the pictures and the packed data are left as they are
const COMPRESSED = new Set([".html", ".js", ".css", ".wasm", ".txt", ".webmanifest"]);
const TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
    ".wasm": "application/wasm", ".data": "application/octet-stream", ".txt": "text/plain; charset=utf-8",
    ".webmanifest": "application/manifest+json", ".png": "image/png",
};
const WATCHER = "/policy-watch.js";
const VIOLATIONS = "/policy-violation";

// the page as the tests serve it: the watcher's script at the end of its head, under its
// policy, and a test's injection once (so that the service worker does not keep it)
function watchedPage(server, html) {
    const injected = server.inject;
    server.inject = "";
    return html.toString().replace("</head>", `<script src="${WATCHER}"></script>\n${injected}</head>`);
}

// a violation the watcher reports
async function record(server, request, response) {
    const chunks = [];
    for await (const chunk of request) {
        chunks.push(chunk);
    }
    server.violations.push(JSON.parse(Buffer.concat(chunks).toString()));
    response.writeHead(204);
    response.end();
}

export function serve(site, { port = 0, host = "127.0.0.1", watchPolicy = false } = {}) {
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
        if (watchPolicy && path === VIOLATIONS && request.method === "POST") {
            return record(server, request, response);
        }
        const file = watchPolicy && path === WATCHER ? join(import.meta.dirname, "policy-watch.js")
            : join(server.siteOf(path), path.endsWith("/") ? path + "index.html" : path);
        try {
            let body = await readFile(file);
            if (watchPolicy && extname(file) === ".html") {
                body = Buffer.from(watchedPage(server, body));
            }
            const tag = `"${createHash("sha256").update(body).digest("base64url")}"`;
            const headers = { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                "Cache-Control": "no-cache", "Vary": "Accept-Encoding", "ETag": tag };
            if (request.headers["if-none-match"] === tag) {
                response.writeHead(304, headers);
                return response.end();
            }
            const gzip = COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
            if (gzip) {
                headers["Content-Encoding"] = "gzip";
            }
            response.writeHead(200, headers);
            response.end(gzip ? gzipSync(body) : body);
            server.sent.push(path);
        } catch {
            response.writeHead(404);
            response.end("not found");
        }
    });
    server.site = site;
    server.siteOf = () => server.site;
    server.violations = [];
    // the paths of every file sent whole (not those answered "not modified")
    server.sent = [];
    server.inject = "";
    // the violations reported so far, taken away, once at least count have come (or 5 s passed)
    server.takeViolations = async (count) => {
        for (let tries = 0; tries < 50 && server.violations.length < count; tries++) {
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
        return server.violations.splice(0);
    };
    return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

// Fails, naming them, when the page's policy was violated while the server served it.
export function assertNoViolations(server) {
    if (server.violations.length > 0) {
        throw new Error(`The page's policy was violated:\n${server.violations.map((v) => JSON.stringify(v)).join("\n")}`);
    }
}
