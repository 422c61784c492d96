// The page's policy holds: a script put into the page does not run, script addresses and
// code reach the DOM only through the page's own Trusted Types policy, the shipped scripts
// make no code at run time, and csp_evaluator finds no severe weakness in the policy.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { CspEvaluator } from "csp_evaluator/dist/evaluator.js";
import { CspParser } from "csp_evaluator/dist/parser.js";
import { Severity } from "csp_evaluator/dist/finding.js";
import { sharedBrowser, openGame, SITE, CONTRACT } from "./lib.mjs";

const policy = readFileSync(join(SITE, "index.html"), "utf8")
    .match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];
const session = sharedBrowser();

test("a script put into the page does not run, nor code or addresses it makes", async () => {
    session.server.inject = '<script>window.injected = "ran";</script>\n';
    const { page, errors } = await openGame(session);
    assert.equal(await page.evaluate(() => window.injected), undefined, "the inline script ran");
    // what an injected script would do next, and what the page's policy answers
    const attempts = await page.evaluate(async (gameScript) => {
        const { scriptURL } = await import("/script-urls.js");
        const tries = {
            "eval": () => eval("1"),
            "new Function": () => new Function("return 1")(),
            "a script's address as a string": () => { document.createElement("script").src = "elsewhere.js"; },
            "markup as a string": () => { document.body.innerHTML = "<p>elsewhere</p>"; },
            "a policy of its own": () => trustedTypes.createPolicy("elsewhere", { createScriptURL: (url) => url }),
            "another address through the page's policy": () => scriptURL("elsewhere.js"),
            "the game's address through the page's policy": () => trustedTypes.isScriptURL(scriptURL(gameScript)),
        };
        return Object.fromEntries(Object.entries(tries).map(([name, attempt]) => {
            try {
                return [name, `gave ${attempt()}`];
            } catch (error) {
                return [name, `refused: ${error.name}`];
            }
        }));
    }, CONTRACT.FILES.script);
    assert.deepEqual(attempts, {
        "eval": "refused: EvalError",
        "new Function": "refused: EvalError",
        "a script's address as a string": "refused: TypeError",
        "markup as a string": "refused: TypeError",
        "a policy of its own": "refused: TypeError",
        "another address through the page's policy": "refused: TypeError",
        "the game's address through the page's policy": "gave true",
    });
    // each refusal is reported as a violation: the directive, and what it refused (Chromium's words)
    const refused = (await session.server.takeViolations(6)).map(({ directive, blocked, sample }) => `${directive}: ${blocked} ${sample.split("|")[0]}`);
    assert.deepEqual(refused.sort(), [
        "require-trusted-types-for: trusted-types-sink Element innerHTML",
        "require-trusted-types-for: trusted-types-sink Function",
        "require-trusted-types-for: trusted-types-sink HTMLScriptElement src",
        "require-trusted-types-for: trusted-types-sink eval",
        "script-src-elem: inline ",
        "trusted-types: trusted-types-policy elsewhere",
    ]);
    assert.deepEqual(errors, []);
    await page.close();
});

test("csp_evaluator finds no severe weakness in the policy, nor in the header the site's document gives", () => {
    assert.ok(policy, "the page carries no policy");
    const hosting = readFileSync(join(import.meta.dirname, "../../docs/SITE.md"), "utf8");
    // the page's style, named by its hash in the page, is any inline style in the header;
    // its script's hash, which a build's bundler may write differently, the document names
    // by where to take it
    const scriptHash = policy.match(/script-src [^;]*('sha256-[^']+')/)[1];
    const header = `Content-Security-Policy: ${policy.replace(/style-src 'sha256-[^']+'/, "style-src 'unsafe-inline'")}; frame-ancestors 'none'`;
    const given = header.replace(scriptHash, "'sha256-PAGE-SCRIPT-HASH'");
    assert.ok(hosting.includes(given), `docs/SITE.md does not give the page's policy as\n${given}`);
    const severe = [Severity.HIGH, Severity.SYNTAX, Severity.HIGH_MAYBE];
    for (const tried of [policy, header.slice(header.indexOf(" ") + 1)]) {
        const findings = new CspEvaluator(new CspParser(tried).csp).evaluate();
        for (const finding of findings) {
            console.log(`csp_evaluator, severity ${finding.severity}: ${finding.directive}: ${finding.description}`);
        }
        assert.deepEqual(findings.filter((finding) => severe.includes(finding.severity)), []);
    }
});

test("the shipped scripts make no code at run time", () => {
    const scripts = readdirSync(SITE).filter((file) => file.endsWith(".js"));
    assert.ok(scripts.includes(CONTRACT.FILES.script));
    for (const script of scripts) {
        const text = readFileSync(join(SITE, script), "utf8");
        assert.doesNotMatch(text, /\beval\s*\(|\bnew\s+Function\s*\(|\bFunction\s*\(\s*["'`]/, script);
    }
});
