// The site server (platform/web/serve.mjs) at its edges: a site path written with a trailing
// slash, a client that half-closes after its request, methods it does not serve, conditional
// requests as RFC 9110 compares them, and a port it cannot use.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { connect } from "node:net";
import { join } from "node:path";
import { readFileSync } from "node:fs";
import { root, site, startServer } from "./support.mjs";

const SERVE = join(root, "platform", "web", "serve.mjs");
let server;

before(async () => {
  server = await startServer(`${site}/`);  // the trailing slash is part of the test
});

after(() => server?.stop());

// Sends `text` on a raw connection, half-closes it and resolves to all that came back.
function rawRequest(url, text) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = connect({ host: hostname, port: Number(port), allowHalfOpen: true }, () => socket.end(text));
    let answer = "";
    socket.setEncoding("latin1");
    socket.on("data", (chunk) => { answer += chunk; });
    socket.on("end", () => { socket.destroy(); resolve(answer); });
    socket.on("error", reject);
    socket.setTimeout(5000, () => { socket.destroy(); reject(new Error(`no answer; got ${JSON.stringify(answer)}`)); });
  });
}

// Runs serve.mjs with `env` and resolves to { code, stderr } once it exits.
function runServe(env, args = [site]) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [SERVE, ...args], { env: { ...process.env, ...env }, stdio: ["ignore", "pipe", "pipe"] });
    let stderr = "";
    child.stderr.on("data", (d) => { stderr += d; });
    const timer = setTimeout(() => child.kill(), 5000);
    child.on("exit", (code) => { clearTimeout(timer); resolve({ code, stderr }); });
  });
}

test("a site given with a trailing slash serves its files, and nothing outside", async () => {
  for (const path of ["", "index.html", "app.js", "engcalc.wasm", "13?category=7"]) {
    assert.equal((await fetch(`${server.url}${path}`)).status, 200, path);
  }
  assert.equal((await fetch(`${server.url}..%2f..%2fCMakeLists.txt`)).status, 404);
  assert.equal((await fetch(`${server.url}no-such-file`)).status, 404);
});

test("a client that half-closes after its request still gets the whole answer", async () => {
  const answer = await rawRequest(server.url, "GET /app.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  assert.match(answer, /^HTTP\/1\.1 200 /);
  const length = Number(/\r\ncontent-length: (\d+)\r\n/i.exec(answer)[1]);
  const body = answer.slice(answer.indexOf("\r\n\r\n") + 4);
  assert.equal(Buffer.byteLength(body, "latin1"), length);
  assert.equal(body, readFileSync(join(site, "app.js"), "latin1"), "the file as it is on disk");
});

test("a method other than GET and HEAD gets 405 with Allow", async () => {
  for (const method of ["POST", "PUT", "DELETE", "OPTIONS"]) {
    const answer = await fetch(server.url, { method });
    assert.equal(answer.status, 405, method);
    assert.equal(answer.headers.get("allow"), "GET, HEAD", method);
  }
});

test("If-None-Match is honoured as RFC 9110 compares it: weakly, in lists, and *", async () => {
  const first = await fetch(`${server.url}app.js`);
  const etag = first.headers.get("etag");
  assert.match(etag, /^"[^"]+"$/);
  const other = '"not-this-one"';
  const cases = [
    [etag, 304],
    [`W/${etag}`, 304],
    [`${other}, W/${etag}`, 304],
    [`${other},${etag}`, 304],
    ["*", 304],
    [other, 200],
    [`W/${other}, "${etag.slice(1, -1)}x"`, 200],
  ];
  for (const [header, status] of cases) {
    const answer = await fetch(`${server.url}app.js`, { headers: { "If-None-Match": header } });
    assert.equal(answer.status, status, header);
    if (status === 304) assert.equal(answer.headers.get("etag"), etag, header);
  }
});

test("a port that is malformed or taken, or a site that is no folder, ends with one line", async () => {
  const taken = new URL(server.url).port;
  const cases = [
    [{ PORT: "abc" }, /PORT/],
    [{ PORT: "70000" }, /PORT/],
    [{ PORT: "-1" }, /PORT/],
    [{ PORT: "80 80" }, /PORT/],
    [{ PORT: taken }, new RegExp(`port ${taken}.*in use`)],
  ];
  for (const [env, wanted] of cases) {
    const { code, stderr } = await runServe(env);
    assert.notEqual(code, 0, JSON.stringify(env));
    assert.match(stderr, /^serve: [^\n]+\n$/, JSON.stringify(env));
    assert.match(stderr, wanted, JSON.stringify(env));
  }
  const { code, stderr } = await runServe({ PORT: "0" }, [join(site, "no-such-folder")]);
  assert.notEqual(code, 0);
  assert.match(stderr, /^serve: [^\n]+\n$/);
});
