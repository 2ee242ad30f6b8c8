// The warm-up of a screen that has opened: while the page is idle, the app runs the screen off
// the page and the steam library its own states, so that the first keystrokes do not pay for
// compiling the code they run. It must run to its end, touch nothing on the page and change no
// answer.
import { test } from "node:test";
import assert from "node:assert/strict";
import { newPage, openApp, fillFields, pageSession } from "./support.mjs";

// The server and the browser, started once for the file.
const session = pageSession();

// Installed before the page's scripts: the steam library's exports, as the page gets them, count
// the warm-up's steps and keep the texts of every call's arguments, and the changes to <main>
// made within idle callbacks are counted.
function spy() {
  window.__warm = { steps: [], calls: [] };
  const instantiate = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = async (...args) => {
    const result = await instantiate.apply(WebAssembly, args);
    const exports = result.instance.exports;
    if (typeof exports.engcalc_call !== "function") return result;
    const wrapped = { ...exports };
    wrapped.engcalc_warm = (step) => {
      const more = exports.engcalc_warm(step);
      window.__warm.steps.push([step, more]);
      return more;
    };
    wrapped.engcalc_call = (call, size) => {
      const bytes = new Uint8Array(exports.memory.buffer, exports.engcalc_input(0), size);
      window.__warm.calls.push(new TextDecoder().decode(bytes));
      return exports.engcalc_call(call, size);
    };
    return { module: result.module, instance: { exports: wrapped } };
  };
  // What an idle callback (the warm-up's steps run in them) changes in <main>.
  window.__idle = { runs: 0, mutations: 0 };
  let observer = null;
  document.addEventListener("DOMContentLoaded", () => {
    observer = new MutationObserver(() => {});
    observer.observe(document.querySelector("main"), { subtree: true, childList: true, characterData: true, attributes: true });
  });
  const idle = window.requestIdleCallback.bind(window);
  window.requestIdleCallback = (callback, options) => idle((deadline) => {
    observer?.takeRecords();
    window.__idle.runs += 1;
    try {
      callback(deadline);
    } finally {
      window.__idle.mutations += observer?.takeRecords().length ?? 0;
    }
  }, options);
}

test("a steam screen's warm-up runs every step while idle, touches nothing shown, and the answers stay the same", async () => {
  const context = await session.browser.newContext();
  const cold = await session.browser.newContext();
  try {
    const page = await newPage(context);
    await page.addInitScript(spy);
    await openApp(page, session.server.url, "steam-properties");
    // The library's steps run to the one that says it was the last, each once, in order.
    await page.waitForFunction(() => window.__warm.steps.some(([, more]) => more === 0));
    const steps = await page.evaluate(() => window.__warm.steps);
    assert.deepEqual(steps.map(([step]) => step), steps.map((_, i) => i));
    assert.ok(steps.length > 1 && steps.slice(0, -1).every(([, more]) => more === 1));
    // The app's own pass ran the screen through the library with its texts, none of them typed.
    const calls = await page.evaluate(() => window.__warm.calls);
    assert.ok(calls.some((c) => c.includes("380")), "the screen was warmed with each of its texts");
    const idle = await page.evaluate(() => window.__idle);
    assert.ok(idle.runs >= steps.length);
    assert.equal(idle.mutations, 0, "the warm-up wrote nothing on the page");
    assert.deepEqual(await page.$$eval('main input[data-widget]', (l) => l.map((i) => i.value).filter(Boolean)), []);

    // The same state typed after the warm-up and on a page that has not warmed (typed at once).
    const state = [["PressureInput", "25"], ["TemperatureInput", "380"]];
    const answers = (p) => p.$$eval("main output[data-widget]", (l) => l.map((o) => `${o.dataset.widget}=${o.textContent}`));
    await fillFields(page, state);
    await page.waitForFunction(() => document.querySelector('main output[data-widget="DensityAnswer"]')?.textContent !== "");
    assert.equal(await page.evaluate(() => window.__warm.steps.length), steps.length, "each step once");
    const other = await newPage(cold);
    // No idle periods there, so no warm-up.
    await other.addInitScript(() => { window.requestIdleCallback = () => 0; });
    await openApp(other, session.server.url, "steam-properties");
    await fillFields(other, state);
    await other.waitForFunction(() => document.querySelector('main output[data-widget="DensityAnswer"]')?.textContent !== "");
    assert.deepEqual(await answers(page), await answers(other));
    assert.deepEqual([...page.problems, ...other.problems], []);
  } finally {
    await context.close();
    await cold.close();
  }
});
