// Serves the built site on 127.0.0.1: the right content types (application/wasm for the app),
// the Content-Security-Policy header, gzip where the browser accepts it, and article addresses
// ("/13?category=7", the app's default with an empty ArticleSiteBase) answered by the shipped
// page (13.html).
//   node serve.mjs SITE_DIR        port from $PORT, 8000 by default
// Prints http://127.0.0.1:PORT/ on a line of its own once the server answers.
import { createServer, get } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { createHash } from "node:crypto";

const root = normalize(process.argv[2] || ".");
const port = Number(process.env.PORT || 8000);

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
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

function fileFor(pathname) {
  let path = decodeURIComponent(pathname);
  if (path.endsWith("/")) path += "index.html";
  else if (/^\/\d+$/.test(path)) path += ".html";  // an article
  const file = normalize(join(root, path));
  return file === root || file.startsWith(root + sep) ? file : null;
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
    response.writeHead(405, headers).end();
    return;
  }
  let body;
  try {
    if (!file) throw new Error("outside the site");
    body = await readFile(file);
  } catch {
    response.writeHead(404, { ...headers, "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
    return;
  }
  headers["Content-Type"] = types[extname(file)] || "application/octet-stream";
  headers["Vary"] = "Accept-Encoding";
  // Revalidation by content, so that the service worker's copy of files the page has just
  // loaded costs a 304, not a second download.
  headers["ETag"] = `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"`;
  if (request.headers["if-none-match"] === headers["ETag"]) {
    response.writeHead(304, headers).end();
    return;
  }
  if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
    body = gzipSync(body, { level: 9 });
    headers["Content-Encoding"] = "gzip";
  }
  headers["Content-Length"] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body);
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
