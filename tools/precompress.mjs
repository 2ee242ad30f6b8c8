// Writes the gzip form of each text and module file of a built site beside it (FILE.gz), as small
// as deflate can make it: by zopfli when it is installed, else by zlib at its best level.
//   node tools/precompress.mjs SITE
// A server sends FILE.gz for FILE when the browser takes gzip and the two still agree
// (platform/web/serve.mjs checks); a site without them is served all the same.
import { execFile } from "node:child_process";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";
import { promisify } from "node:util";
import { gzipSync } from "node:zlib";

const run = promisify(execFile);
export const COMPRESSED = new Set([".html", ".js", ".css", ".json", ".wasm", ".webmanifest", ".svg", ".ico"]);

async function zopfli(file) {
  try {
    const { stdout } = await run("zopfli", ["-c", file], { encoding: "buffer", maxBuffer: 1 << 30 });
    return stdout;
  } catch (error) {
    if (error.code === "ENOENT") return null;
    throw error;
  }
}

function filesOf(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesOf(path) : [path];
  });
}

const [site, ...rest] = process.argv.slice(2);
if (!site || rest.length) {
  console.error("usage: precompress.mjs SITE");
  process.exit(2);
}
await Promise.all(filesOf(site).filter((f) => COMPRESSED.has(extname(f))).map(async (file) => {
  const best = gzipSync(readFileSync(file), { level: 9 });
  const small = await zopfli(file);
  writeFileSync(`${file}.gz`, small && small.length < best.length ? small : best);
}));
