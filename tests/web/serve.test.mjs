// The site server's answers that depend on the request and on the folder, on a site made here
// in a temporary folder: which coding Accept-Encoding lets it use, one compression of a changed
// file for all the requests that come for it at once, the build's gzip forms sent only while
// they match their files, and links that lead out of the site.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { mkdtemp, mkdir, rm, symlink, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gunzipSync, gzipSync } from "node:zlib";
import { acceptsGzip, createSiteServer } from "../../platform/web/serve.mjs";

let folder, site, server, base;
const compressed = [];  // the files the server gzipped, in order

const appText = (version) => `// version ${version}\n${"const answer = 42;\n".repeat(2000)}`;

before(async () => {
  folder = await mkdtemp(join(tmpdir(), "engcalc-serve-"));
  site = join(folder, "site");
  const outside = join(folder, "outside");
  await mkdir(site);
  await mkdir(outside);
  await writeFile(join(site, "index.html"), "<!doctype html><title>site</title>\n");
  await writeFile(join(site, "app.js"), appText(1));
  await writeFile(join(outside, "secret.txt"), "not for the web\n");
  await symlink(join(outside, "secret.txt"), join(site, "out.txt"));
  await symlink(outside, join(site, "out-folder"));
  await symlink(join(site, "index.html"), join(site, "in.html"));
  await symlink("app.js", join(site, "relative.js"));
  server = createSiteServer(site, { onCompress: (file) => compressed.push(file) });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", resolve);
  });
  base = `http://127.0.0.1:${server.address().port}`;
});

after(async () => {
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
  if (folder) await rm(folder, { recursive: true, force: true });
});

// GET `path` with `headers`; resolves to { status, headers, body } (the body as sent), or
// fails after 10 s.
function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(`${base}${path}`, { headers, agent: false }, (answer) => {
      const chunks = [];
      answer.on("data", (chunk) => chunks.push(chunk));
      answer.on("end", () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
      answer.on("error", reject);
    });
    req.setTimeout(10000, () => req.destroy(new Error(`no answer for ${path}`)));
    req.on("error", reject);
    req.end();
  });
}

// The text of an answer, gunzipped when it says it is gzipped.
const textOf = (answer) =>
  (answer.headers["content-encoding"] === "gzip" ? gunzipSync(answer.body) : answer.body).toString("utf8");

test("Accept-Encoding decides the coding: q=0 and identity refuse gzip", async () => {
  const cases = [
    [undefined, false],
    ["", false],
    ["gzip", true],
    ["gzip, deflate, br", true],
    ["x-gzip", true],
    ["br;q=1.0, gzip;q=0.8", true],
    ["*", true],
    ["gzip;q=0", false],
    ["GZIP; Q=0", false],
    ["gzip;q=0.000", false],
    ["gzip;q=0, *", false],
    ["deflate, gzip;q=0", false],
    ["identity", false],
    ["*;q=0", false],
    ["*;q=0, identity", false],
    ["gzip;q=0.5, identity", false],
    ["identity;q=0.5, gzip", true],
    ["gzip, *;q=0", true],
  ];
  const file = appText(1);
  for (const [header, gzipped] of cases) {
    const answer = await get("/app.js", header === undefined ? {} : { "Accept-Encoding": header });
    assert.equal(answer.status, 200, header);
    assert.equal(answer.headers["content-encoding"], gzipped ? "gzip" : undefined, header);
    assert.equal(Number(answer.headers["content-length"]), answer.body.length, header);
    assert.equal(textOf(answer), file, header);
    assert.equal(acceptsGzip(header), gzipped, header);
  }
});

test("a changed file is compressed once for all the requests that come for it at once", async () => {
  for (const version of [2, 3]) {
    await writeFile(join(site, "app.js"), appText(version));
    const before = compressed.length;
    const answers = await Promise.all(Array.from({ length: 40 }, () => get("/app.js", { "Accept-Encoding": "gzip" })));
    for (const answer of answers) {
      assert.equal(answer.status, 200);
      assert.equal(textOf(answer), appText(version));
    }
    assert.deepEqual(compressed.slice(before), [join(site, "app.js")], `version ${version}`);
    // The same version again: nothing more to compress.
    assert.equal(textOf(await get("/app.js", { "Accept-Encoding": "gzip" })), appText(version));
    assert.equal(compressed.length, before + 1);
  }
});

test("the build's FILE.gz is sent for FILE while it unzips to it, and never once it does not", async () => {
  const style = (colour) => `body { color: ${colour}; }\n`.repeat(200);
  const made = gzipSync(style("red"), { level: 1 });
  assert.notDeepEqual(made, gzipSync(style("red"), { level: 9 }), "the build's form differs from the server's own");
  await writeFile(join(site, "style.css"), style("red"));
  await writeFile(join(site, "style.css.gz"), made);
  await writeFile(join(site, "broken.css"), style("blue"));
  await writeFile(join(site, "broken.css.gz"), "not gzip at all");
  const gzip = { "Accept-Encoding": "gzip" };
  const before = compressed.length;
  assert.deepEqual((await get("/style.css", gzip)).body, made);
  assert.equal(textOf(await get("/style.css")), style("red"));
  assert.equal(textOf(await get("/broken.css", gzip)), style("blue"));
  assert.deepEqual(compressed.slice(before), [join(site, "broken.css")]);
  // The file changes and its gzip form stays as it was: the server compresses the new text.
  await writeFile(join(site, "style.css"), style("green"));
  assert.equal(textOf(await get("/style.css", gzip)), style("green"));
  assert.deepEqual(compressed.slice(before), [join(site, "broken.css"), join(site, "style.css")]);
});

test("a link that leads out of the site is not followed; one inside it is", async () => {
  for (const path of ["/out.txt", "/out-folder/secret.txt", "/..%2foutside%2fsecret.txt", "/%2e%2e/outside/secret.txt"]) {
    const answer = await get(path);
    assert.equal(answer.status, 404, path);
    assert.doesNotMatch(answer.body.toString("utf8"), /not for the web/, path);
  }
  assert.equal(textOf(await get("/in.html")), "<!doctype html><title>site</title>\n");
  assert.equal((await get("/relative.js")).status, 200);
  assert.equal((await get("/")).status, 200);
});
