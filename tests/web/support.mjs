// What the browser tests share: the site server, Debian's Chromium through playwright-core, and
// a page that records every console error or warning and every uncaught exception.
import { spawn, spawnSync, execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { dirname, join } from "node:path";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createInterface } from "node:readline";
import { before, after } from "node:test";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = process.env.ENGCALC_SITE || join(root, "build", "web", "site");
export const engcalc = process.env.ENGCALC_BIN || join(root, "build", "default", "engcalc");

export const ANDROID_UA =
  "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36";

// Serves the built site (or another directory) on a free port; resolves to { url, stop }.
export function startServer(dir = site) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [join(root, "platform", "web", "serve.mjs"), dir], {
      env: { ...process.env, PORT: "0" },
      stdio: ["ignore", "pipe", "inherit"],
    });
    child.on("error", reject);
    child.on("exit", (code) => reject(new Error(`the server exited with ${code}`)));
    createInterface({ input: child.stdout }).once("line", (line) => {
      if (!/^http:\/\/127\.0\.0\.1:\d+\/$/.test(line)) reject(new Error(`unexpected server line: ${line}`));
      resolve({ url: line, stop: () => child.kill() });
    });
  });
}

// Chromium from PATH, headless.
export function launchBrowser() {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  return chromium.launch({
    executablePath,
    headless: true,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

// A page with its console problems collected in page.problems.
export async function newPage(context) {
  const page = await context.newPage();
  // A step that cannot finish fails with its own message instead of hanging the run.
  page.setDefaultTimeout(15000);
  page.problems = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") page.problems.push(`${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => page.problems.push(`exception: ${e.message}`));
  return page;
}

// Opens the app (at #/SCREEN when given) and waits until the module is live on that screen
// (the page draws a screen before the module arrives; html[data-engcalc] says it has).
export async function openApp(page, url, screen = "menu") {
  await page.goto(screen === "menu" ? url : `${url}#/${screen}`);
  await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
}

// Closes a page without waiting on it for ever: a page that quit the app while the fake clock
// was running can leave its close pending in Chromium. The browser's own close ends it.
export async function closePage(page) {
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, 5000); });
  await Promise.race([page.close().catch(() => {}), late]);
  clearTimeout(timer);
}

// Runs engcalc on a script given as text; resolves to spawnSync's result (stdout, stderr, status).
export function runEngcalc(text) {
  const run = spawnSync(engcalc, [], { input: text, encoding: "utf8", maxBuffer: 64 * 1024 * 1024 });
  if (run.error) throw run.error;
  return run;
}

// engcalc's `print` lines: NAME "quoted text" or NAME INDEX.
export function parsePrint(stdout) {
  const shown = new Map();
  for (const line of stdout.split("\n")) {
    if (line === "" || line.startsWith("@")) continue;
    const space = line.indexOf(" ");
    const name = line.slice(0, space);
    const value = line.slice(space + 1);
    shown.set(name, value.startsWith('"')
      ? value.slice(1, -1).replace(/\\(.)/g, (_, c) => ({ t: "\t", n: "\n", r: "\r", v: "\v", f: "\f" })[c] || c)
      : value);
  }
  return shown;
}

// A copy of the built site in a temporary folder, to change while it is served.
const copies = [];
export function copySite() {
  const dir = mkdtempSync(join(tmpdir(), "engcalc-site-"));
  cpSync(site, dir, { recursive: true });
  copies.push(dir);
  return dir;
}

export function removeCopies() {
  for (const dir of copies.splice(0)) rmSync(dir, { recursive: true, force: true });
}

// What the build does once the site's files are in place: index.html lists the optional
// modules found, and the service worker is stamped anew.
export function restamp(dir) {
  execFileSync(process.execPath, [join(root, "tools", "build-site.mjs"), "--restamp", dir]);
}

// The built site's layouts (layouts.json, written by the build from layout_dump): each screen's
// { layout, start, running, opens }, by name. The tests take the facts of the layouts from here
// instead of stating them again.
let entries = null;
export function layouts() {
  entries ??= new Map(JSON.parse(readFileSync(join(site, "layouts.json"), "utf8")).screens.map((e) => [e.layout.name, e]));
  return entries;
}

// The action of the menu's buttons that open a screen.
export function navigateAction() {
  return layouts().get("menu").layout.widgets.find((w) => w.role === "navigate").action;
}

// What each article button opens: { ACTION: "/N?category=C" }, from every screen.
export function articleAddresses() {
  return Object.assign({}, ...[...layouts().values()].map((e) => e.opens));
}

// One served site and one browser for a test file, started before its tests and stopped after
// them, and `withPage(options, body)`: `body(page, context)` on a fresh page of a fresh context,
// which must leave the console clean.
export function pageSession() {
  const session = { server: null, browser: null };
  before(async () => {
    session.server = await startServer();
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    session.server?.stop();
  });
  session.withPage = async (options, body) => {
    const context = await session.browser.newContext(options);
    try {
      const page = await newPage(context);
      await body(page, context);
      assert.deepEqual(page.problems, [], "console errors or warnings");
    } finally {
      await context.close();
    }
  };
  return session;
}

// Once the service worker of `page` controls it (its copy of the site is kept).
export async function untilControlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    }
  });
}

// The hydraulic cylinder of the scripted case, field by field: 10 cm bore, 5 cm rod, 70 kgf/cm²,
// 30 cm stroke, 4 strokes a minute, 0.9 and 0.85 efficient.
export const HYDRAULIC_FIELDS = [["IDInput", "10"], ["RDInput", "5"], ["PressInput", "70"], ["StrokeLengthInput", "30"],
                                 ["StrokePerMinInput", "4"], ["CylinderEfficiencyInput", "0.9"], ["PumpEfficiencyInput", "0.85"]];

export async function fillFields(page, fields) {
  for (const [name, text] of fields) await page.fill(`[data-widget="${name}"]`, text);
}
