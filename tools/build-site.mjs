// Builds the web site from its sources (platform/web/site) and the screens' layouts:
//
//   node tools/build-site.mjs SITE LAYOUTS MODULES
//                                              the whole site anew into SITE: LAYOUTS from
//                                              layout_dump, the compiled modules' files in MODULES
//   node tools/build-site.mjs --restamp SITE   a built site whose files were changed: the
//                                              optional modules listed again, the worker restamped
//
// - the page's script: its parts (site/page/, PAGE_PARTS in order) joined into app.js after the
//   menu's layout entry (BUILT) and every other screen's layout and start state (SCREENS, each
//   a JSON text read only when the address names its screen), so that the first paint waits for
//   one script whichever screen it shows; every script and stylesheet minified by esbuild;
// - index.html: the menu's markup in its <main>, rendered by the page's own renderer
//   (page/render.js, run here on a DOM of strings) and marked with its document's key, and the
//   optional modules the site holds listed in <meta name="engcalc-modules">;
// - layouts.json: every screen's layout entry; search-index.json: what the menu's search looks
//   through besides the titles, derived from the same layouts;
// - the articles: one head (articles/page.html) around each article's text (articles/N.html);
// - sw.js from platform/web/sw.js.in: every file of the site with its stamp (the start of the
//   SHA-256 of its content), and a version that changes with any of them.
// JSON is read as JSON and markup is written by the renderer; nothing here edits code by pattern.
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";
import { build as bundle, transform } from "esbuild";
import { stringDocument } from "./string-dom.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const source = join(root, "platform", "web", "site");
const workerTemplate = join(root, "platform", "web", "sw.js.in");

// The page's script, part by part, in the order they are joined.
const PAGE_PARTS = ["state", "bridge", "advice", "render", "early", "library", "host", "router", "frames",
                    "failure", "updates", "start"];
// The page's optional modules, imported when the site holds them.
const MODULES = ["screen-tools", "figures"];
const MINIFIED = { "figures.js": "esm", "screen-tools.js": "esm", "screen-tools-screens.js": "esm" };
// A module whose parts are ES modules of their own in the folder of its name (screen-tools/):
// bundled into one file; the screen tools in two, the menu's (the one the page imports) and the
// other screens' (screen-tools-screens.js, which the first imports when it is wanted, with the
// looks of its tools, screen-tools/screens.css, in it).
const BUNDLED = new Set(["screen-tools.js", "screen-tools-screens.js"]);
const STYLESHEETS = ["style.css", "screen-tools.css", "figures.css"];
// Source folders that the build turns into files of the site instead of copying them.
const BUILT_FROM = new Set(["page", "articles", "screen-tools"]);

const read = (path) => readFileSync(path, "utf8");

function fail(message) {
  console.error(`build-site: ${message}`);
  process.exit(1);
}

// The text between the first `start` and the `end` after it, both kept, as [before, span, after].
function cut(text, start, end, what) {
  const from = text.indexOf(start);
  const to = from < 0 ? -1 : text.indexOf(end, from + start.length);
  if (to < 0) fail(`${what}: no ${start}…${end}`);
  return [text.slice(0, from), text.slice(from, to + end.length), text.slice(to + end.length)];
}

async function minify(code, format) {
  return (await transform(code, { loader: "js", minify: true, format, target: "es2022", legalComments: "none" })).code;
}

// The page's own scripts are called almost whole once a screen is used: the first line asks the
// browser to compile every function when it loads the script (V8's compile hints) rather than at
// its first call, which would fall on the first keystrokes.
const compiledOnLoad = (code) => `//# allFunctionsCalledOnLoad\n${code}`;

async function minifyCss(code) {
  return (await transform(code, { loader: "css", minify: true })).code;
}

// A stylesheet a bundled module imports comes into it as its minified text (the module adopts it).
const stylesAsText = {
  name: "styles-as-text",
  setup(build) {
    build.onLoad({ filter: /\.css$/ }, async ({ path }) => ({ contents: await minifyCss(read(path)), loader: "text" }));
  },
};

async function bundled(entry) {
  const result = await bundle({ entryPoints: [entry], bundle: true, write: false, minify: true, format: "esm",
                                target: "es2022", legalComments: "none", logLevel: "silent", plugins: [stylesAsText] });
  return result.outputFiles[0].text;
}

// The renderer of the page (page/render.js), run on a DOM of strings: the markup of a screen as
// the page's buildScreen makes it, and its document's key.
function renderer() {
  const context = vm.createContext({ document: stringDocument() });
  const code = `${read(join(source, "page", "render.js"))}\n;({ readScreen, buildScreen, documentKey, fold, ENTRY, unpackLayout });`;
  return vm.runInContext(code, context, { filename: "page/render.js" });
}

// What the page draws a screen with before the module is there (page/early.js), by name, as one
// JSON text parsed only for the screen the address names: [its layout document packed (its
// fields but the name and widgets, each widget's values in the renderer's ENTRY order, trailing
// ones left out), its start state, the labels its first frame writes (those whose text differs
// from the start's)]; null for a screen whose start `varies`, which is the module's to draw. The
// menu is BUILT. The packing is checked against the page's own unpacking (page/render.js).
function earlyScreens(screens, render) {
  const fields = Object.keys(render.ENTRY);
  const early = {};
  for (const { layout, start, running, varies } of screens) {
    if (layout.name === "menu") continue;
    if (varies) {
      early[layout.name] = "null";
      continue;
    }
    const { name, widgets, ...head } = layout;
    const packed = [head, widgets.map((w) => {
      const unknown = Object.keys(w).filter((k) => !fields.includes(k));
      if (unknown.length) fail(`${name}: the renderer knows no widget field ${unknown.join(", ")}`);
      const values = fields.map((f) => (Object.hasOwn(w, f) ? w[f] : null));
      while (values.length && values.at(-1) === null) values.pop();
      return values;
    })];
    if (JSON.stringify(render.unpackLayout(name, packed)) !== JSON.stringify(layout)) fail(`${name}: the packed layout does not unpack as it was`);
    const first = Object.entries(running ?? {}).filter(([index, text]) => (start.texts?.[index] ?? "") !== text);
    early[name] = JSON.stringify([...packed, start, Object.fromEntries(first)]);
  }
  return early;
}

// The menu's markup into index.html's <main>, after its <noscript>, marked with the key of the
// document it was rendered from (early.js takes those elements over only for that document).
function writeIndex(site, render, menu) {
  const page = read(join(source, "index.html"));
  const [head, main, tail] = cut(page, "<main id=\"screen\">", "</main>", "index.html");
  const [, noscript] = cut(main, "<noscript>", "</noscript>", "index.html's <main>");
  const markup = render.buildScreen(render.readScreen(menu.layout)).fragment.outerHTML;
  const opening = `<main id="screen" data-screen="menu" data-layout="${render.documentKey(menu.layout)}">`;
  writeFileSync(join(site, "index.html"), `${head}${opening}${noscript}${markup}</main>${tail}`);
}

// Each screen the menu opens: the texts it shows that name what it is about and in which units
// (headings, field and answer captions, units, options), folded, one a line.
function searchIndex(screens, render) {
  const byName = new Map(screens.map((s) => [s.layout.name, s]));
  const index = {};
  for (const button of byName.get("menu").layout.widgets) {
    const entry = button.role === "navigate" ? byName.get(button.argument) : null;
    if (!entry) continue;
    const texts = [];
    render.readScreen(entry.layout).widgets.forEach((w, i) => {
      const shownAsUnit = w.kind === "label" && w.target;  // placed beside its row, its text a unit
      if (w.kind === "caption" && w.heading) texts.push(w.caption);
      if (["input", "label", "dropdown"].includes(w.kind) && !shownAsUnit) texts.push(w.caption);
      if (shownAsUnit) texts.push(entry.running[i] ?? entry.start.texts[i] ?? "");
      texts.push(w.unit, w.suffix, ...w.options);
    });
    index[entry.layout.name] = [...new Set(texts.map((t) => render.fold(t)).filter((t) => t !== ""))].join("\n");
  }
  return index;
}

// The articles the screens open on this site ("/N?…"): each must be one the site has.
function writeArticles(site, screens) {
  const template = read(join(source, "articles", "page.html"));
  const have = new Set();
  for (const file of readdirSync(join(source, "articles"))) {
    if (file === "page.html") continue;
    const article = read(join(source, "articles", file));
    const [, heading] = cut(article, "<h1>", "</h1>", `articles/${file}`);
    const title = heading.slice(4, -5);
    writeFileSync(join(site, file), template.split("@TITLE@").join(title).split("@ARTICLE@").join(article));
    have.add(file.slice(0, -".html".length));
  }
  for (const { layout, opens } of screens) {
    for (const [action, address] of Object.entries(opens ?? {})) {
      if (!address.startsWith("/")) continue;  // another site's
      const number = address.slice(1).split("?")[0];
      if (!have.has(number)) fail(`${layout.name}: ${action} opens article ${number}, which the site does not have`);
    }
  }
}

function listModules(site) {
  const path = join(site, "index.html");
  const [head, , tail] = cut(read(path), "<meta name=\"engcalc-modules\"", ">", "index.html");
  const present = MODULES.filter((m) => existsSync(join(site, `${m}.js`)));
  writeFileSync(path, `${head}<meta name="engcalc-modules" content="${present.join(" ")}">${tail}`);
}

function filesOf(dir, prefix = "") {
  const files = [];
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) files.push(...filesOf(path, `${prefix}${name}/`));
    else files.push(`${prefix}${name}`);
  }
  return files;
}

// sw.js: every file of the site (index.html also as "./") with its stamp, the first STAMP_BYTES
// bytes of its content's SHA-256 in hexadecimal (the worker's check reads as many): 48 bits, so
// that a changed or damaged file keeps its stamp once in 2^48. The gzip forms the server may
// send in a file's place (tools/precompress.mjs) are not files of their own.
const STAMP_BYTES = 6;
async function stampWorker(site) {
  const files = {};
  const sha = (file) => createHash("sha256").update(readFileSync(join(site, file))).digest("hex").slice(0, 2 * STAMP_BYTES);
  const names = filesOf(site).filter((f) => f !== "sw.js" && !f.endsWith(".gz"));
  files["./"] = sha("index.html");
  for (const file of names) files[`./${file}`] = sha(file);
  const version = createHash("sha256").update(names.map((f) => `${f} ${files[`./${f}`]}\n`).join("")).digest("hex").slice(0, 16);
  const worker = read(workerTemplate).split("@VERSION@").join(version).split("@STAMP_BYTES@").join(String(STAMP_BYTES))
    .split("@FILES@").join(JSON.stringify(files, null, 1));
  writeFileSync(join(site, "sw.js"), await minify(worker));
}

async function build(site, layoutsFile, modules) {
  const screens = JSON.parse(read(layoutsFile)).screens;
  const menu = screens.find((s) => s.layout.name === "menu");
  if (!menu) fail("the layouts hold no menu");
  rmSync(site, { recursive: true, force: true });
  mkdirSync(site, { recursive: true });
  // The compiler writes the module's script with its names in full; minified, it is a quarter
  // smaller gzipped.
  for (const file of readdirSync(modules)) {
    if (file.endsWith(".js")) writeFileSync(join(site, file), await minify(read(join(modules, file)), "esm"));
    else copyFileSync(join(modules, file), join(site, file));
  }
  for (const file of readdirSync(source)) {
    if (BUILT_FROM.has(file)) continue;
    if (STYLESHEETS.includes(file)) writeFileSync(join(site, file), await minifyCss(read(join(source, file))));
    else if (BUNDLED.has(file)) writeFileSync(join(site, file), compiledOnLoad(await bundled(join(source, file))));
    else if (Object.hasOwn(MINIFIED, file)) writeFileSync(join(site, file), compiledOnLoad(await minify(read(join(source, file)), MINIFIED[file])));
    else copyFileSync(join(source, file), join(site, file));
  }
  const parts = PAGE_PARTS.map((part) => `// ---- page/${part}.js\n${read(join(source, "page", `${part}.js`))}`);
  const render = renderer();
  const built = `const BUILT = JSON.parse(${JSON.stringify(JSON.stringify(menu))});\n` +
                `const SCREENS = ${JSON.stringify(earlyScreens(screens, render))};\n`;
  writeFileSync(join(site, "app.js"), await minify(built + parts.join("\n"), "esm"));
  writeIndex(site, render, menu);
  writeFileSync(join(site, "layouts.json"), `${JSON.stringify({ screens })}\n`);
  writeFileSync(join(site, "search-index.json"), `${JSON.stringify(searchIndex(screens, render))}\n`);
  writeArticles(site, screens);
  listModules(site);
  await stampWorker(site);
}

const args = process.argv.slice(2);
if (args[0] === "--restamp" && args.length === 2) {
  listModules(args[1]);
  await stampWorker(args[1]);
} else if (args.length === 3) {
  await build(args[0], args[1], args[2]);
} else {
  fail("usage: build-site.mjs SITE LAYOUTS MODULES | --restamp SITE");
}
