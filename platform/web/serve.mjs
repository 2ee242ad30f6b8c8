// Serves the built site on 127.0.0.1: the right content types (application/wasm for the app),
// the Content-Security-Policy header, gzip where the browser accepts it, and article addresses
// ("/13?category=7", the app's default with an empty ArticleSiteBase) answered by the shipped
// page (13.html).
//   node serve.mjs SITE_DIR        port from $PORT, 8000 by default (0: any free port)
// Prints http://127.0.0.1:PORT/ on a line of its own once the server answers. A port that is
// malformed or taken, or a site that is no folder, ends it with one line on standard error.
// Imported, it runs nothing: createSiteServer makes a server of a folder.
import { createServer, get } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { realpathSync, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";
import { gunzip, gzip } from "node:zlib";
import { promisify } from "node:util";
import { createHash } from "node:crypto";

const gzipAsync = promisify(gzip);
const gunzipAsync = promisify(gunzip);

// The gzip form the site build made of `body` (FILE.gz beside it), when it is there and still
// unzips to exactly `body`; else null.
async function madeBefore(real, body) {
  try {
    const made = await readFile(`${real}.gz`);
    return (await gunzipAsync(made)).equals(body) ? made : null;
  } catch {
    return null;
  }
}

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
};

const policy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join("; ");

// If-None-Match: "*" or a list of entity tags, each compared weakly with `etag` (RFC 9110:
// the same opaque tag, whether either is marked W/).
function noneMatch(header, etag) {
  if (header === undefined) return false;
  if (header.trim() === "*") return true;
  const opaque = etag.replace(/^W\//, "");
  for (const [, tag] of header.matchAll(/(?:W\/)?("[^"]*")/g)) if (tag === opaque) return true;
  return false;
}

// Whether Accept-Encoding lets the answer be gzipped (RFC 9110): gzip (or x-gzip, or "*" when
// gzip is not named) with a weight above 0 and at least identity's. No header, or an empty
// one, asks for no coding.
export function acceptsGzip(header) {
  if (header === undefined) return false;
  const weights = new Map();
  for (const part of header.split(",")) {
    const [name, ...parameters] = part.split(";").map((word) => word.trim().toLowerCase());
    if (!name) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const q = /^q\s*=\s*([0-9.]+)$/.exec(parameter);
      if (q) weight = Number(q[1]);
    }
    if (!Number.isFinite(weight)) weight = 0;
    const key = name === "x-gzip" ? "gzip" : name;
    weights.set(key, Math.max(weights.get(key) ?? 0, weight));
  }
  const gzipWeight = weights.get("gzip") ?? weights.get("*") ?? 0;
  const identityWeight = weights.get("identity") ?? (weights.has("*") ? weights.get("*") : 0);
  return gzipWeight > 0 && gzipWeight >= identityWeight;
}

// A server of the site folder `siteDir`. `onCompress(file)` is called each time a file is
// gzipped.
export function createSiteServer(siteDir, { onCompress = () => {} } = {}) {
  // The site folder, with or without a trailing separator, and where it really is: a path
  // whose links lead out of it is not served.
  const root = resolve(siteDir);
  const inside = root.endsWith(sep) ? root : root + sep;
  const realRoot = realpathSync(root);
  const realInside = realRoot.endsWith(sep) ? realRoot : realRoot + sep;

  function fileFor(pathname) {
    let path = decodeURIComponent(pathname);
    if (path.endsWith("/")) path += "index.html";
    else if (/^\/\d+$/.test(path)) path += ".html";  // an article
    const file = normalize(join(root, path));
    return file === root || file.startsWith(inside) ? file : null;
  }

  // Each file's body, ETag and gzip form, made once per version of the file (or taken from the
  // build's FILE.gz when it matches): compressing the WebAssembly module on every request would
  // hold up the requests queued behind it. Requests that come while a version is being read and
  // compressed wait for that same work.
  const prepared = new Map();
  async function prepare(file) {
    const real = await realpath(file);
    if (real !== realRoot && !real.startsWith(realInside)) throw new Error("outside the site");
    const info = await stat(real);
    const known = prepared.get(file);
    if (known && known.mtimeMs === info.mtimeMs && known.size === info.size) return known.ready;
    const entry = { mtimeMs: info.mtimeMs, size: info.size };
    entry.ready = (async () => {
      const body = await readFile(real);
      let gzipped = await madeBefore(real, body);
      if (!gzipped) {
        onCompress(file);
        gzipped = await gzipAsync(body, { level: 9 });
      }
      return {
        body,
        etag: `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"`,
        gzip: gzipped,
      };
    })();
    prepared.set(file, entry);
    // A version that could not be read is tried afresh by the next request.
    entry.ready.catch(() => { if (prepared.get(file) === entry) prepared.delete(file); });
    return entry.ready;
  }

  const server = createServer(async (request, response) => {
    const headers = {
      "Content-Security-Policy": policy,
      "X-Content-Type-Options": "nosniff",
      "Referrer-Policy": "no-referrer",
      "Cache-Control": "no-cache",
    };
    let file = null;
    try {
      file = fileFor(new URL(request.url, "http://localhost").pathname);
    } catch {
      file = null;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { ...headers, Allow: "GET, HEAD" }).end();
      return;
    }
    let entry;
    try {
      if (!file) throw new Error("outside the site");
      entry = await prepare(file);
    } catch {
      response.writeHead(404, { ...headers, "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
      return;
    }
    headers["Content-Type"] = types[extname(file)] || "application/octet-stream";
    headers["Vary"] = "Accept-Encoding";
    // Revalidation by content, so that the service worker's copy of files the page has just
    // loaded costs a 304, not a second download.
    headers["ETag"] = entry.etag;
    if (noneMatch(request.headers["if-none-match"], entry.etag)) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = entry.body;
    if (acceptsGzip(request.headers["accept-encoding"])) {
      body = entry.gzip;
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });

  // A client that half-closes its side after sending its request still gets the answer; the
  // connection closes once it has been sent.
  server.httpAllowHalfOpen = true;
  return server;
}

function fail(message) {
  console.error(`serve: ${message}`);
  process.exit(1);
}

function main() {
  const root = resolve(process.argv[2] || ".");
  try {
    if (!statSync(root).isDirectory()) fail(`the site ${root} is not a folder`);
  } catch (error) {
    fail(`the site ${root} cannot be read (${error.code || error.message})`);
  }

  const portText = process.env.PORT ?? "8000";
  if (!/^\d{1,5}$/.test(portText) || Number(portText) > 65535) {
    fail(`PORT must be a whole number from 0 to 65535, not ${JSON.stringify(portText)}`);
  }
  const port = Number(portText);

  const server = createSiteServer(root);
  server.on("error", (error) => {
    if (error.code === "EADDRINUSE") fail(`port ${port} on 127.0.0.1 is already in use (set PORT to another)`);
    if (error.code === "EACCES") fail(`no permission to listen on port ${port} (set PORT to another)`);
    fail(`cannot listen on port ${port}: ${error.message}`);
  });

  server.listen(port, "127.0.0.1", () => {
    const address = `http://127.0.0.1:${server.address().port}/`;
    get(address, (answer) => {
      answer.resume();
      answer.on("end", () => console.log(address));
    }).on("error", (error) => {
      console.error(`serve: the server does not answer: ${error.message}`);
      process.exit(1);
    });
  });
}

// Run as a program (not imported): serve the folder named on the command line.
function runAsProgram() {
  try {
    return Boolean(process.argv[1]) && import.meta.url === pathToFileURL(realpathSync(process.argv[1])).href;
  } catch {
    return false;
  }
}
if (runAsProgram()) main();
