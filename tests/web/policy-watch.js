// Loaded into the page by the tests' server, under the page's own policy: every violation
// of that policy (an address, an inline script, an untrusted value given to a sink) is
// reported to the server, from any engine.
document.addEventListener("securitypolicyviolation", (event) => {
    const violation = { directive: event.effectiveDirective, blocked: event.blockedURI, sample: event.sample,
        source: event.sourceFile, line: event.lineNumber };
    fetch("/policy-violation", { method: "POST", keepalive: true, body: JSON.stringify(violation) });
});
