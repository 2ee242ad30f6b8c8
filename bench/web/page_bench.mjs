// The web page measured in headless Chromium on loopback, each figure beside its goal:
//   first paint of the menu, cold and warm, against a static page of the same menu;
//   the menu's cold load: what the page requests until it is idle, per file (gzip);
//   idle main-thread time on the power converter against an empty animation-frame loop on a
//   static page of the same screen, and the style recalculations and layouts while idle;
//   on every screen the menu offers, a typical number typed into its first input field, key by
//   key: the frames from each key's event to the one whose answers changed;
//   the same on a phone four times slower (the CPU throttled 4x), into every field of every
//   screen of the build, the steam screens at their heaviest states too: the milliseconds from
//   each key's event to the end of the frame that painted its answers;
//   a cold start at each screen's address: what it loads until it is idle (gzip).
// Both sides of a comparison are served by one server, load the same CSS, run in the same
// browser and alternate run by run; the first runs are warm-up and discarded; each figure is
// the median of the paired ratios.
//   node bench/web/page_bench.mjs [--runs N] [--paint-runs N] [--warmup N] [--only PART,…]
//                                 [--screens NAME,…]   (the screens of the slow phone's keys)
//                                 [--samples]          (each of the slow phone's keys on its own line)
// PART: paint, load, idle, keys, slow-keys, address (all of them unless told).
// A missed goal is printed as MISS and listed at the end; the exit status is not 0 only when
// the measurement itself fails.
import { cpSync, mkdtempSync, rmSync, writeFileSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { get } from "node:http";
import { site, startServer, launchBrowser } from "../../tests/web/support.mjs";

const args = process.argv.slice(2);
function option(name, fallback) {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
}
const only = args.includes("--only") ? new Set(args[args.indexOf("--only") + 1].split(",")) : null;
const measured = (part) => !only || only.has(part);
// The screens whose keys are timed on the slow phone (every screen of the build unless told).
const keyScreens = args.includes("--screens") ? new Set(args[args.indexOf("--screens") + 1].split(",")) : null;
const RUNS = option("--runs", 15);
const WARMUP = option("--warmup", 3);
// First paints vary more from run to run than the other figures: their pairs are taken more often.
const PAINT_RUNS = option("--paint-runs", 2 * RUNS + 1);
const IDLE_MS = 2000;
// Typed into each screen's first input field, one key at a time (the bench's browser writes
// numbers the English way).
const TYPED = "12.5";
// A key after which no answer changes within this many frames changed nothing.
const QUIET_FRAMES = 6;
const PHONE = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const STEP_TIMEOUT = 20000;
// The steam screens' heaviest states, typed key by key on the slow phone: region 3 at 25 MPa,
// from (p, T) as the temperature is typed (3, 38, 380 °C) and from (p, h) as the enthalpy is
// (to 2000 kJ/kg); saturation just below the critical point, by pressure and by temperature.
const steamMode = (mode, inputs = {}) => async (page) => {
  await page.selectOption('main select[data-widget="ModeDropdown"]', { index: mode });
  for (const [name, text] of Object.entries(inputs)) await page.fill(`main input[data-widget="${name}"]`, text);
};
const HEAVIEST = [
  { screen: "steam-properties", prepare: steamMode(0, { PressureInput: "25" }), inputs: ["TemperatureInput"], typed: "380",
    label: "steam (p,T) region 3" },
  { screen: "steam-properties", prepare: steamMode(1, { PressureInput: "25" }), inputs: ["EnthalpyInput"], typed: "2000",
    label: "steam (p,h) region 3" },
  { screen: "steam-saturation", prepare: steamMode(0), inputs: ["PressureInput"], typed: "22.06", label: "saturation near the critical point, by p" },
  { screen: "steam-saturation", prepare: steamMode(1), inputs: ["TemperatureInput"], typed: "373.9", label: "saturation near the critical point, by T" },
];

// The slow phone: its CPU this many times slower than the machine's, and the frame the result of
// a key must be painted within there.
const SLOW_CPU = 4;
const FRAME_MS = 16;

// Nothing here may hang the bench: the whole run has a deadline.
const deadline = setTimeout(() => {
  console.error("page bench: did not finish within 15 minutes");
  process.exit(2);
}, 15 * 60 * 1000);
deadline.unref();

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const fixed = (x, d = 2) => x.toFixed(d);
const results = [];
function report(name, value, goal, met, detail) {
  results.push({ name, met });
  console.log(`${met ? "ok  " : "MISS"} ${name.padEnd(44)} ${value.padStart(12)}   goal ${goal.padEnd(10)} ${detail}`);
}

// Measurement hooks, installed before any page script runs, the same on both sides: the menu's
// heading is marked for Element Timing as soon as it is in the DOM (by the parser on the static
// page, by the app's script on the app), so its render time is the first paint of the menu.
function paintProbe() {
  window.__menuPaint = null;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      if (e.identifier !== "menu" || window.__menuPaint !== null) continue;
      window.__menuPaint = e.renderTime;
      console.log(`engcalc-bench-paint ${e.renderTime}`);
    }
  }).observe({ type: "element", buffered: true });
  new MutationObserver(() => {
    const h = document.querySelector('main[data-screen="menu"] h1');
    if (h && !h.hasAttribute("elementtiming")) h.setAttribute("elementtiming", "menu");
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ["data-screen"] });
}

// A static copy of the DOM the app has drawn: the same markup and stylesheet, no script.
async function snapshot(page, extraScript) {
  return page.evaluate((script) => {
    const doc = document.documentElement.cloneNode(true);
    doc.querySelectorAll("script, link[rel=modulepreload], link[rel=preload], link[rel=manifest]").forEach((e) => e.remove());
    doc.querySelectorAll("input").forEach((e) => e.setAttribute("value", e.value));
    if (script) {
      const s = document.createElement("script");
      s.src = script;
      doc.querySelector("head").append(s);
    }
    return `<!doctype html>\n${doc.outerHTML}\n`;
  }, extraScript || "");
}

function gzipSize(url) {
  return new Promise((resolve, reject) => {
    get(url, { headers: { "accept-encoding": "gzip" } }, (answer) => {
      let bytes = 0;
      answer.on("data", (chunk) => { bytes += chunk.length; });
      answer.on("end", () => resolve({ status: answer.statusCode, bytes, encoding: answer.headers["content-encoding"] }));
    }).on("error", reject).setTimeout(STEP_TIMEOUT, function () { this.destroy(new Error(`timeout: ${url}`)); });
  });
}

async function withContext(browser, options, body) {
  const context = await browser.newContext({ ...PHONE, ...options });
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(STEP_TIMEOUT);
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    const value = await body(page, context);
    if (errors.length) throw new Error(`page errors: ${errors.join("; ")}`);
    return value;
  } finally {
    await context.close();
  }
}

// The browser gives the pages' own paint times in steps of 4 ms, a tenth of a warm start, too
// coarse for the goals; its trace has them to the microsecond. The navigation is traced (its
// loading events only) and the menu's paint is its first contentful paint, from its start,
// taken once the probe has seen the menu's heading painted: the waiting is on its console line
// rather than polling, so that it adds no work to the page while it loads.
async function menuPaint(browser, page, url) {
  await browser.startTracing(page, { categories: ["loading", "blink.user_timing"] });
  let trace;
  try {
    await Promise.all([
      page.waitForEvent("console", { predicate: (m) => m.text().startsWith("engcalc-bench-paint "), timeout: STEP_TIMEOUT }),
      page.goto(url),
    ]);
  } finally {
    trace = JSON.parse((await browser.stopTracing()).toString("utf8")).traceEvents;
  }
  const start = trace.find((e) => e.name === "navigationStart" && e.args?.data?.documentLoaderURL === url);
  const paint = start && trace.find((e) => e.name === "firstContentfulPaint" && e.args?.data?.navigationId === start.args.data.navigationId);
  if (!paint) throw new Error(`no first contentful paint of ${url} in the trace`);
  return (paint.ts - start.ts) / 1000;
}

// Cold: a new context (empty HTTP cache, no service worker). Warm: the same context visiting
// again, with the app's service worker in control.
async function firstPaint(browser, url, isApp) {
  return withContext(browser, {}, async (page) => {
    await page.addInitScript(paintProbe);
    const cold = await menuPaint(browser, page, url);
    if (isApp) {
      await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller || new Promise((r) =>
          navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }))),
        new Promise((_, no) => setTimeout(() => no(new Error("no service worker")), 15000)),
      ]));
    }
    await page.goto("about:blank");
    const warm = await menuPaint(browser, page, url);
    return { cold, warm };
  });
}

// Main-thread time and style/layout counts over IDLE_MS with nothing happening but frames.
async function idle(browser, url, ready) {
  return withContext(browser, {}, async (page) => {
    await page.goto(url);
    await page.locator(ready).waitFor();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
    // Let start-up work settle.
    await page.waitForTimeout(500);
    const read = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    const frames = () => page.evaluate(() => new Promise((done) => {
      let n = 0; const t0 = performance.now();
      const step = () => (performance.now() - t0 < 250 ? (n++, requestAnimationFrame(step)) : done(n));
      requestAnimationFrame(step);
    }));
    const before = await read();
    await page.waitForTimeout(IDLE_MS);
    const after = await read();
    const fps = (await frames()) * 4;
    await cdp.detach();
    const d = (k) => after[k] - before[k];
    return { task: d("TaskDuration") * 1000, script: d("ScriptDuration") * 1000,
             styles: d("RecalcStyleCount"), layouts: d("LayoutCount"), fps };
  });
}

// Keystrokes on one screen: how many animation frames begin between a key's event and the DOM
// write of a changed answer (0: in the input handler, 1: the next frame, the goal), and the
// milliseconds from the key event to that write. A key that changes no answer (a screen that
// computes when a button is pressed, a half-typed number) is measured to the next frame
// instead: the page must still be ready for it then. A screen with no input field has the
// second option of its first drop-down chosen instead.
function frameProbe() {
  const raf = window.requestAnimationFrame.bind(window);
  window.__frames = 0;
  let last = -1;
  window.requestAnimationFrame = (callback) => raf((ts) => {
    if (ts !== last) {
      last = ts;
      window.__frames += 1;
      window.__frameTime = performance.now();
    }
    callback(ts);
  });
}

// `prepare` may set the screen up first (a mode, the other inputs), `input` name the field typed
// in and `typed` the keys.
async function keystrokes(page, url, screen, { prepare = null, input: named = null, typed = TYPED, label = screen } = {}) {
  await page.goto("about:blank");
  await page.goto(`${url}#/${screen}`);
  await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
  if (prepare) await prepare(page);
  const field = await page.evaluate((chosen) => {
    window.__key = null;
    window.__shown = null;
    const answer = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement)
      ?.closest("output, [data-widget]:not(input):not(select), svg[data-figure]");
    new MutationObserver((records) => {
      if (!window.__key || window.__shown || !records.some((r) => answer(r.target))) return;
      window.__shown = { frames: window.__frames - window.__key.frames, ms: performance.now() - window.__key.t, changed: true };
    }).observe(document.querySelector("main"), { subtree: true, childList: true, characterData: true, attributes: true });
    const mark = () => { window.__key = { frames: window.__frames, t: performance.now() }; window.__shown = null; };
    const input = document.querySelector(chosen ? `main input[data-widget="${chosen}"]` : "main input[data-widget]");
    if (input) {
      input.addEventListener("keydown", mark, true);
      return `input[data-widget="${input.dataset.widget}"]`;
    }
    const list = document.querySelector("main select[data-widget]");
    if (!list) return null;
    list.addEventListener("change", mark, true);
    return `select[data-widget="${list.dataset.widget}"]`;
  }, named);
  if (!field) return [];
  const samples = [];
  const settle = async () => {
    await page.waitForFunction((quiet) => window.__shown || window.__frames - window.__key.frames >= quiet, QUIET_FRAMES,
                               { timeout: STEP_TIMEOUT, polling: "raf" });
    return page.evaluate(() => window.__shown || {
      frames: 1, ms: window.__frameTimes.find((t) => t > window.__key.t) - window.__key.t, changed: false });
  };
  await page.evaluate(() => {
    window.__frameTimes = [];
    const raf = window.requestAnimationFrame;
    const note = () => { window.__frameTimes.push(performance.now()); raf(note); };
    raf(note);
  });
  if (field.startsWith("input")) {
    await page.focus(`main ${field}`);
    for (const key of typed) {
      await page.keyboard.press(key);
      samples.push({ screen: label, ...(await settle()) });
      await page.waitForTimeout(30);
    }
  } else {
    await page.selectOption(`main ${field}`, { index: 1 });
    samples.push({ screen: label, ...(await settle()) });
  }
  return samples;
}

// Keystrokes to paint on the slow phone. Installed before any page script runs: every animation
// frame is numbered and its end noted (a message posted from within a frame is handled once that
// frame's rendering, its paint included, is done), and whether a frame callback is running, so
// that an answer written in a frame is painted by that frame and one written in an event
// handler by the next.
function paintedProbe() {
  const raf = window.requestAnimationFrame.bind(window);
  const ends = new MessageChannel();
  let last = -1;
  window.__frame = 0;
  window.__inFrame = false;
  window.__frameEnds = new Map();
  ends.port1.onmessage = ({ data }) => {
    window.__frameEnds.set(data, performance.now());
    window.__frameEnded?.(data);
  };
  window.requestAnimationFrame = (callback) => raf((ts) => {
    if (ts !== last) {
      last = ts;
      window.__frame += 1;
      ends.port2.postMessage(window.__frame);
    }
    window.__inFrame = true;
    try {
      callback(ts);
    } finally {
      // After the callback's own microtasks, the mutation records of its writes among them.
      queueMicrotask(() => { window.__inFrame = false; });
    }
  });
}

// The keys typed on one screen, each timed from its event to the end of the frame that painted
// an answer it changed, or, when it changed none, to the end of the next frame. `prepare` may set
// the screen up first; `inputs` names the fields typed in (each input field shown, when not
// given), `typed` the keys. A screen with no input field has the second option of its first
// drop-down chosen instead.
async function paintedKeys(page, url, screen, { prepare = null, inputs = null, typed = TYPED, label = screen, file = "", cdp = null } = {}) {
  await page.goto("about:blank");
  await page.goto(`${url}${file}#/${screen}`);
  await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
  if (prepare) await prepare(page);
  const fields = await page.evaluate(([named, quiet]) => {
    const answer = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement)
      ?.closest("output, [data-widget]:not(input):not(select), svg[data-figure]");
    new MutationObserver((records) => {
      const key = window.__key;
      if (!key || key.write !== null || !records.some((r) => answer(r.target))) return;
      key.write = window.__inFrame ? window.__frame : window.__frame + 1;
    }).observe(document.querySelector("main"), { subtree: true, childList: true, characterData: true, attributes: true });
    window.__frameEnded = (n) => {
      const key = window.__key;
      if (!key || key.ms !== undefined) return;
      if (key.write !== null && n >= key.write) key.finish(window.__frameEnds.get(key.write) - key.t, true);
      else if (key.write === null && n >= key.frame + quiet) key.finish(window.__frameEnds.get(key.frame + 1) - key.t, false);
    };
    // Each key's event and the end of its frame are marked in the trace too (performance.mark),
    // with how long before the mark the event came, so that its busy time can be read there.
    const mark = (e) => {
      const key = { t: e.timeStamp, frame: window.__frame, write: null };
      const n = (window.__keyMarks = (window.__keyMarks || 0) + 1);
      const marked = performance.mark(`bench-key ${n}`).startTime;
      key.done = new Promise((resolve) => {
        key.finish = (ms, changed) => {
          key.ms = ms;
          performance.mark(`bench-painted ${n}`);
          // The end of the painting frame, as the mark's time less how long after it the mark came.
          resolve({ ms, changed, mark: n, before: marked - key.t, after: performance.now() - (key.t + ms) });
        };
      });
      window.__key = key;
    };
    // Frames run all along, so that each key has a frame to be painted in.
    const loop = () => requestAnimationFrame(loop);
    loop();
    const main = document.querySelector("main");
    main.addEventListener("keydown", mark, true);
    main.addEventListener("change", (e) => { if (e.target.localName === "select") mark(e); }, true);
    const shown = [...main.querySelectorAll("input[data-widget]")].filter((e) => e.checkVisibility());
    const chosen = named ? named.map((n) => main.querySelector(`input[data-widget="${n}"]`)).filter(Boolean) : shown;
    if (chosen.length) return chosen.map((e) => `input[data-widget="${e.dataset.widget}"]`);
    const list = main.querySelector("select[data-widget]");
    return list ? [`select[data-widget="${list.dataset.widget}"]`] : [];
  }, [inputs, QUIET_FRAMES]);
  const samples = [];
  const settle = () => page.evaluate(() => window.__key.done);
  const trace = cdp ? await startTrace(cdp) : null;
  for (const field of fields) {
    if (field.startsWith("select")) {
      await page.selectOption(`main ${field}`, { index: 1 });
      samples.push({ screen: label, field, key: "option 2", ...(await settle()) });
      continue;
    }
    // The field emptied first (a preset may have filled it), unmeasured.
    await page.fill(`main ${field}`, "");
    await page.waitForTimeout(100);
    await page.focus(`main ${field}`);
    for (const key of typed) {
      await page.keyboard.press(key);
      samples.push({ screen: label, field: field.slice(19, -2), key, ...(await settle()) });
      await page.waitForTimeout(30);
    }
  }
  if (trace) busyTimes(samples, await trace.end());
  return samples;
}

// The renderer's trace while keys are typed: its tasks and the keys' marks.
async function startTrace(cdp) {
  const events = [];
  const collect = (d) => events.push(...d.value);
  cdp.on("Tracing.dataCollected", collect);
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: ["toplevel", "blink.user_timing"] }, transferMode: "ReportEvents" });
  return {
    async end() {
      const complete = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
      await cdp.send("Tracing.end");
      await complete;
      cdp.off("Tracing.dataCollected", collect);
      return events;
    },
  };
}

// Each key's busy time: how long the page's main thread ran tasks between the key's event and
// the end of the frame that painted it (the wait for that frame left out), set on its sample.
function busyTimes(samples, events) {
  const marks = new Map(events.filter((e) => e.cat.includes("blink.user_timing") && /^bench-(key|painted) \d+$/.test(e.name))
    .map((e) => [e.name, e]));
  const tasks = new Map();  // each thread's tasks
  for (const e of events) {
    if (e.ph !== "X" || !e.cat.split(",").includes("toplevel")) continue;
    const thread = `${e.pid}:${e.tid}`;
    if (!tasks.has(thread)) tasks.set(thread, []);
    tasks.get(thread).push(e);
  }
  for (const list of tasks.values()) list.sort((a, b) => a.ts - b.ts);
  for (const k of samples) {
    const key = marks.get(`bench-key ${k.mark}`);
    const end = marks.get(`bench-painted ${k.mark}`);
    if (!key || !end) continue;
    const from = key.ts - k.before * 1000;
    const to = end.ts - k.after * 1000;
    // The union of the thread's tasks within the interval (a task may hold others).
    let busy = 0;
    let reached = from;
    for (const t of tasks.get(`${key.pid}:${key.tid}`) ?? []) {
      const start = Math.max(t.ts, reached);
      const stop = Math.min(t.ts + t.dur, to);
      if (stop > start) busy += stop - start;
      reached = Math.max(reached, Math.min(t.ts + t.dur, to));
    }
    k.busy = busy / 1000;
  }
}

// A cold start (empty cache, no service worker) at `hash`: the files it loads until it is idle,
// each with its gzip body's size; the worker, the manifest and the screen's library modules
// (other .wasm files) are told apart.
async function coldLoad(browser, url, hash, ready) {
  const fetched = await withContext(browser, {}, async (page) => {
    const urls = new Set();
    page.on("response", (r) => urls.add(r.url()));
    await page.goto(`${url}${hash}`);
    await page.locator(ready).waitFor();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForLoadState("networkidle");
    return [...urls].filter((u) => u.startsWith(url));
  });
  // The icons are not the app's code or page; headless Chromium does not fetch the manifest.
  const files = new Set([...fetched.map((u) => new URL(u).pathname.slice(1)).filter((p) => !/^icon/.test(p)),
                         "manifest.webmanifest", "sw.js"]);
  const sizes = new Map();
  for (const file of [...files].sort()) {
    const { status, bytes, encoding } = await gzipSize(`${url}${file}`);
    if (status !== 200 || encoding !== "gzip") throw new Error(`${file}: status ${status}, encoding ${encoding}`);
    sizes.set(file, bytes);
  }
  const library = [...sizes].filter(([f]) => f.endsWith(".wasm") && f !== "engcalc.wasm");
  const page = [...sizes].filter(([f]) => !library.some(([l]) => l === f));
  const sum = (list) => list.reduce((a, [, b]) => a + b, 0);
  return { files, sizes, page, library, pageBytes: sum(page), libraryBytes: sum(library) };
}

// Every screen the build has (its layouts), but the menu.
function buildScreens(url) {
  return new Promise((resolve, reject) => {
    get(`${url}layouts.json`, (answer) => {
      let text = "";
      answer.setEncoding("utf8");
      answer.on("data", (chunk) => { text += chunk; });
      answer.on("end", () => {
        try {
          resolve(JSON.parse(text).screens.map((s) => s.layout.name).filter((n) => n !== "menu"));
        } catch (error) {
          reject(error);
        }
      });
    }).on("error", reject);
  });
}

async function main() {
  const dir = mkdtempSync(join(tmpdir(), "engcalc-bench-"));
  let server, browser;
  try {
    cpSync(site, dir, { recursive: true });
    // The reference pages are written into the served copy only after the app has drawn them.
    server = await startServer(dir);
    browser = await launchBrowser();
    await withContext(browser, {}, async (page) => {
      await page.goto(server.url);
      await page.locator('main[data-screen="menu"] h1').waitFor();
      writeFileSync(join(dir, "static-menu.html"), await snapshot(page));
      await page.goto(`${server.url}#/power`);
      await page.locator('main[data-screen="power"]').waitFor();
      writeFileSync(join(dir, "idle-raf.js"), "const loop = () => requestAnimationFrame(loop);\nrequestAnimationFrame(loop);\n");
      writeFileSync(join(dir, "static-power.html"), await snapshot(page, "idle-raf.js"));
      // The browser's own share of a keystroke: the same screen, static, its answers all written
      // with the field's text at each input.
      writeFileSync(join(dir, "echo-keys.js"), "document.addEventListener('input', (e) => {\n" +
        "  for (const o of document.querySelectorAll('main output')) o.textContent = e.target.value;\n});\n");
      writeFileSync(join(dir, "static-keys.html"), await snapshot(page, "echo-keys.js"));
    });
    const staticMenu = `${server.url}static-menu.html`;
    console.log(`page bench: Chromium ${browser.version()}, ${RUNS} runs (${PAINT_RUNS} of the first paints) after ${WARMUP} warm-up runs, medians of paired ratios`);

    // First paint of the menu.
    if (measured("paint")) {
      const paint = { cold: [], warm: [], app: [], ref: [] };
      for (let run = 0; run < WARMUP + PAINT_RUNS; run++) {
        const order = run % 2 ? [false, true] : [true, false];
        const got = {};
        for (const isApp of order) got[isApp] = await firstPaint(browser, isApp ? server.url : staticMenu, isApp);
        if (run < WARMUP) continue;
        paint.cold.push(got[true].cold / got[false].cold);
        paint.warm.push(got[true].warm / got[false].warm);
        paint.app.push(got[true]);
        paint.ref.push(got[false]);
    }
    const ms = (list, k) => fixed(median(list.map((x) => x[k])), 1);
    report("first paint of the menu, cold (app/static)", `${fixed(median(paint.cold))}x`, "<= 1.15x", median(paint.cold) <= 1.15,
           `app ${ms(paint.app, "cold")} ms, static ${ms(paint.ref, "cold")} ms`);
    report("first paint of the menu, warm (app/static)", `${fixed(median(paint.warm))}x`, "<= 1.10x", median(paint.warm) <= 1.10,
           `app ${ms(paint.app, "warm")} ms, static ${ms(paint.ref, "warm")} ms`);
    }

    // The menu's cold load: what a first visit fetches of the app, plus the service worker, gzip
    // bodies; what the worker fetches afterwards for offline use is listed apart.
    if (measured("load")) {
      const menu = await coldLoad(browser, server.url, "", 'main[data-screen="menu"]');
      let restBytes = 0;
      // A file's .gz beside it is the form the server sends of that file, not a file of its own.
      const rest = readdirSync(site).filter((f) => !f.endsWith(".gz") && !menu.files.has(f) && !(f === "index.html" && menu.files.has("")));
      for (const file of rest) restBytes += (await gzipSize(`${server.url}${file}`)).bytes;
      const bytes = menu.pageBytes + menu.libraryBytes;
      report("cold load of the menu (gzip)", `${fixed(bytes / 1024, 1)} KB`, "<= 100 KB", bytes <= 100 * 1024,
             `${[...menu.sizes].map(([f, b]) => `${f || "/"} ${b}`).join(", ")}; the offline copy adds ${fixed(restBytes / 1024, 1)} KB (${rest.join(" ")})`);
    }

    // Idle main-thread time.
    if (measured("idle")) {
      const idleRatio = [], idleApp = [], idleRef = [];
      for (let run = 0; run < WARMUP + RUNS; run++) {
        const order = run % 2 ? [false, true] : [true, false];
        const got = {};
        for (const isApp of order) {
          got[isApp] = await idle(browser, isApp ? `${server.url}#/power` : `${server.url}static-power.html`, 'main[data-screen="power"]');
        }
        if (run < WARMUP) continue;
        idleRatio.push(got[true].task / got[false].task);
        idleApp.push(got[true]);
        idleRef.push(got[false]);
    }
    const med = (list, k, d = 1) => fixed(median(list.map((x) => x[k])), d);
    report("idle main thread, power converter (app/rAF)", `${fixed(median(idleRatio))}x`, "<= 1.2x", median(idleRatio) <= 1.2,
           `task time per ${IDLE_MS} ms: app ${med(idleApp, "task")} ms (script ${med(idleApp, "script")}), ` +
           `empty loop ${med(idleRef, "task")} ms (script ${med(idleRef, "script")}); ${med(idleApp, "fps", 0)} frames/s`);
    const styles = Math.max(...idleApp.map((x) => x.styles));
    const layouts = Math.max(...idleApp.map((x) => x.layouts));
    report("idle style recalculations + layouts (app)", `${styles} + ${layouts}`, "0 + 0", styles === 0 && layouts === 0,
           `most in any run of ${IDLE_MS} ms; the empty loop: ${Math.max(...idleRef.map((x) => x.styles))} + ${Math.max(...idleRef.map((x) => x.layouts))}`);
    }

    // Keystrokes on every screen the menu offers.
    const screens = await withContext(browser, {}, async (page) => {
      await page.goto(server.url);
      await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
      return page.locator('main[data-screen="menu"] button[data-role="navigate"]').evaluateAll((all) => all.map((b) => b.dataset.arg));
    });
    if (measured("keys")) {
      const keys = await withContext(browser, {}, async (page) => {
        await page.addInitScript(frameProbe);
        const all = [];
        for (const screen of screens) all.push(...(await keystrokes(page, server.url, screen)));
        // The heaviest states the steam screen solves: region 3 at 25 MPa, from (p, T) as the
        // temperature is typed (3, 38, 380 °C) and from (p, h) as the enthalpy is (to 2000 kJ/kg).
        const steam = (mode, pressure) => async (p) => {
          await p.selectOption('main select[data-widget="ModeDropdown"]', { index: mode });
          await p.fill('main input[data-widget="PressureInput"]', pressure);
        };
        all.push(...(await keystrokes(page, server.url, "steam-properties",
                                      { prepare: steam(0, "25"), input: "TemperatureInput", typed: "380", label: "steam (p,T) region 3" })));
        all.push(...(await keystrokes(page, server.url, "steam-properties",
                                      { prepare: steam(1, "25"), input: "EnthalpyInput", typed: "2000", label: "steam (p,h) region 3" })));
        return all;
      });
      const region3 = keys.filter((k) => k.screen.includes("region 3") && k.changed);
      const region3Text = region3.length
        ? `; region 3 at 25 MPa: most ${Math.max(...region3.map((k) => k.frames))} frame, slowest ${fixed(Math.max(...region3.map((k) => k.ms)), 1)} ms`
        : "; region 3 at 25 MPa: no answer changed";
      const worst = Math.max(...keys.map((k) => k.frames));
      const slowest = keys.reduce((a, b) => (b.ms > a.ms ? b : a));
      const byScreen = new Map();
      for (const k of keys) byScreen.set(k.screen, Math.max(byScreen.get(k.screen) || 0, k.ms));
      const slowScreens = [...byScreen].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([n, ms]) => `${n} ${fixed(ms, 1)} ms`);
      const unchanged = keys.filter((k) => !k.changed).length;
      const quiet = [...byScreen.keys()].filter((n) => keys.every((k) => k.screen !== n || !k.changed));
      report("keystroke to result, every screen (frames)", `${worst}`, "<= 1", worst <= 1,
             `most of ${keys.length} keys on ${byScreen.size} screens; slowest ${slowest.screen} ${fixed(slowest.ms, 1)} ms from the key ` +
             `event to the DOM write (${slowScreens.join(", ")}); median ${fixed(median(keys.map((k) => k.ms)), 1)} ms; ` +
             `${unchanged} keys changed no answer (such as the "." of ${TYPED}) and were timed to the next frame` +
             `${quiet.length ? `; no key changed one on ${quiet.join(" ")}` : ""}${region3Text}`);
    }

    // The same keys and more on a slow phone: the CPU throttled, every input field of every screen
    // the build has (each typed in its turn, the others as the earlier ones left them), and the
    // steam screens at their heaviest states.
    if (measured("slow-keys")) {
      const all = [...new Set([...screens, ...(await buildScreens(server.url))])].filter((n) => !keyScreens || keyScreens.has(n));
      let keys = await withContext(browser, {}, async (page) => {
        await page.addInitScript(paintedProbe);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: SLOW_CPU });
        const got = [];
        for (const screen of all) got.push(...(await paintedKeys(page, server.url, screen, { cdp })));
        for (const heavy of HEAVIEST.filter((h) => !keyScreens || keyScreens.has(h.screen))) got.push(...(await paintedKeys(page, server.url, heavy.screen, { ...heavy, cdp })));
        const floor = await paintedKeys(page, server.url, "power", { file: "static-keys.html", label: "static power", cdp });
        await cdp.detach();
        return { got, floor };
      });
      const floor = keys.floor;
      keys = keys.got;
      // Each key on its own line when asked (--samples), to see which keys cost.
      if (args.includes("--samples")) {
        for (const k of [...keys, ...floor]) {
          console.log(`  ${k.screen} ${k.field} "${k.key}" ${fixed(k.ms, 1)} ms, busy ${k.busy === undefined ? "?" : fixed(k.busy, 1)} ms` +
                      `${k.changed ? "" : " (no answer changed)"}`);
        }
      }
      const slowest = keys.reduce((a, b) => (b.ms > a.ms ? b : a));
      const byScreen = new Map();
      for (const k of keys) byScreen.set(k.screen, Math.max(byScreen.get(k.screen) || 0, k.ms));
      const slowScreens = [...byScreen].sort((a, b) => b[1] - a[1]).slice(0, 4).map(([n, ms]) => `${n} ${fixed(ms, 1)} ms`);
      const heavy = keys.filter((k) => HEAVIEST.some((h) => h.label === k.screen));
      // How much of each key's time the page's main thread was at work (from the trace): the
      // rest is the wait for the frame.
      const busyOf = (list) => {
        const timed = list.filter((k) => k.busy !== undefined);
        return timed.length ? `${fixed(median(timed.map((k) => (100 * k.busy) / k.ms)), 0)} %` : "?";
      };
      report(`keystroke to paint, CPU ${SLOW_CPU}x slower (slowest)`, `${fixed(slowest.ms, 1)} ms`, `<= ${FRAME_MS} ms`, slowest.ms <= FRAME_MS,
             `slowest on ${slowest.screen}: "${slowest.key}" in ${slowest.field}; of ${keys.length} keys on ${byScreen.size} screens ` +
             `(${all.length} of the build), median ${fixed(median(keys.map((k) => k.ms)), 1)} ms; slowest screens: ${slowScreens.join(", ")}; ` +
             `the heaviest steam states: slowest ${fixed(Math.max(...heavy.map((k) => k.ms)), 1)} ms, ` +
             `median ${fixed(median(heavy.map((k) => k.ms)), 1)} ms; the browser's own share, a static copy of the power ` +
             `converter writing its answers at each key: slowest ${fixed(Math.max(...floor.map((k) => k.ms)), 1)} ms, ` +
             `median ${fixed(median(floor.map((k) => k.ms)), 1)} ms; the main thread at work for ` +
             `${slowest.busy === undefined ? "?" : fixed(slowest.busy, 1)} ms of the slowest, and for a median ${busyOf(keys)} of a ` +
             `key's time (the static copy: ${busyOf(floor)})`);
    }

    // A cold start at each screen's address: what the page loads until it is idle; a steam
    // screen's library module comes with it and is counted apart.
    if (measured("address")) {
      let most = null;
      let library = null;
      for (const screen of await buildScreens(server.url)) {
        const load = await coldLoad(browser, server.url, `#/${screen}`, `html[data-engcalc] main[data-screen="${screen}"]`);
        if (load.files.has("layouts.json")) throw new Error(`a start at #/${screen} requested layouts.json`);
        if (!most || load.pageBytes > most.pageBytes) most = { screen, ...load };
        if (load.libraryBytes && (!library || load.libraryBytes > library.libraryBytes)) library = { screen, ...load };
      }
      report("cold start at a screen's address (gzip)", `${fixed(most.pageBytes / 1024, 1)} KB`, "<= 100 KB", most.pageBytes <= 100 * 1024,
             `the largest, at #/${most.screen}: ${most.page.map(([f, b]) => `${f || "/"} ${b}`).join(", ")}` +
             (library ? `; a steam screen adds its library module (${library.library.map(([f, b]) => `${f} ${b}`).join(", ")}: ` +
                        `${fixed((library.pageBytes + library.libraryBytes) / 1024, 1)} KB in all at #/${library.screen})` : ""));
    }
  } finally {
    await browser?.close();
    server?.stop();
    rmSync(dir, { recursive: true, force: true });
  }
  const missed = results.filter((r) => !r.met).map((r) => r.name);
  console.log(missed.length ? `page bench: goals missed: ${missed.join("; ")}` : "page bench: every goal met");
  return 0;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`page bench failed: ${error.stack || error}`);
  process.exit(2);
});
