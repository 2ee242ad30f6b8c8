// What the page reads back from the device's storage: whatever it finds under its keys, an
// entry that does not have the shape the page wrote is dropped and the rest kept, and nothing
// throws; with storage refused altogether, everything that needs no storage works, and the page
// says once that it keeps nothing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { engcalc, newPage, openApp, pageSession } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, locale: "en-US" };
const SCREEN = "hydraulic-cylinder";
const KEY = `engcalc.kept.${SCREEN}`;
const INPUTS = { IDInput: "10", RDInput: "5", PressInput: "70", StrokeLengthInput: "30", StrokePerMinInput: "4",
                 CylinderEfficiencyInput: "0.9", PumpEfficiencyInput: "0.85" };
const GOOD = { parts: [["IDInput", "3"]], at: 1700000000000 };
const UNKEPT = /does not let the page keep anything/;

// The server and the browser, started once for the file.
const session = pageSession();

async function withPage(options, init, body) {
  const context = await session.browser.newContext(options);
  try {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.server.url.slice(0, -1) });
    if (init) await context.addInitScript(init);
    const page = await newPage(context);
    await body(page, context);
    assert.deepEqual(page.problems, [], "console errors or warnings");
  } finally {
    await context.close();
  }
}

// Opens SCREEN afresh with `stored` (key -> the raw text) in the device's storage.
async function openWith(page, stored, screen) {
  await openApp(page, session.server.url);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, text] of entries) localStorage.setItem(key, text);
  }, Object.entries(stored));
  await page.goto("about:blank");
  await openApp(page, session.server.url, screen);
  await page.locator("main[data-everyday]").waitFor();
}

const historyTexts = (page) => page.locator(".ev-history li button span").allTextContents();

async function calculate(page, inputs) {
  for (const [name, text] of Object.entries(inputs)) await page.fill(`[data-widget="${name}"]`, text);
  await page.click('main button[data-role="primary"]');
}

// Each kept value of the screen, and the earlier calculations that survive it (their summaries).
const KEPT = [
  { what: "a null entry before a sound one", kept: { history: [null, GOOD] }, history: ["3"] },
  { what: "a time that is no number", kept: { history: [{ ...GOOD, at: "x" }, GOOD] }, history: ["3"] },
  { what: "a time no date has", kept: { history: [{ ...GOOD, at: 1e20 }, { ...GOOD, at: -1 }, { ...GOOD, at: NaN }] }, history: [] },
  { what: "parts that are not pairs of texts",
    kept: { history: [{ ...GOOD, parts: [["IDInput", 3]] }, { ...GOOD, parts: [["IDInput"]] }, { ...GOOD, parts: "IDInput=3" },
                      { ...GOOD, parts: [["IDInput", "3", "4"]] }, { ...GOOD, parts: [null] }, { parts: [["RDInput", "2"]], at: 1700000000001 }] },
    history: ["2"] },
  { what: "a history that is no list", kept: { history: { 0: GOOD } }, history: [] },
  { what: "last inputs that are not parts", kept: { last: [1, 2], history: [GOOD] }, history: ["3"] },
  { what: "last inputs that are one text", kept: { last: "IDInput", history: [GOOD] }, history: ["3"] },
  { what: "a kept value that is a number", kept: 123, history: [] },
  { what: "a kept value that is a list", kept: [GOOD], history: [] },
];

test("kept inputs and history: an entry of another shape is dropped, the rest kept, the tools work on", async () => {
  for (const c of KEPT) {
    await withPage(PHONE, null, async (page) => {
      await openWith(page, { [KEY]: JSON.stringify(c.kept) }, SCREEN);
      assert.equal(await page.locator("[data-restore]").count(), 0, `${c.what}: no last inputs to offer`);
      assert.equal(await page.locator('[data-copy="link"]').count(), 1, `${c.what}: the screen has its tools`);
      if (c.history.length) {
        await page.click(".ev-history summary");
        assert.deepEqual(await historyTexts(page), c.history, c.what);
      } else {
        assert.ok(await page.locator(".ev-history").isHidden(), `${c.what}: no history shown`);
      }
      // Two calculations go into the history before what survived.
      await calculate(page, INPUTS);
      await calculate(page, { PressInput: "100" });
      if (!(await page.locator(".ev-history").getAttribute("open"))) await page.click(".ev-history summary");
      await page.waitForFunction((n) => document.querySelectorAll(".ev-history li").length === n, c.history.length + 2);
      const texts = await historyTexts(page);
      assert.deepEqual(texts.slice(2), c.history, c.what);
      assert.match(texts[0], / 100 /, c.what);
      // What is kept now has the page's own shape again.
      const kept = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), KEY);
      assert.equal(kept.history.length, c.history.length + 2, c.what);
      assert.ok(kept.history.every((e) => Array.isArray(e.parts) && Number.isFinite(e.at)), c.what);
      // The last inputs come back on the next visit.
      await page.click('main button[data-role="back"]');
      await page.click(`main button[data-arg="${SCREEN}"]`);
      await page.locator("[data-restore]").waitFor();
    });
  }
});

test("recent screens and the number format of another shape turn nothing off", async () => {
  const cases = [
    ["engcalc.recent", "{}"], ["engcalc.recent", '"abc"'], ["engcalc.recent", "123"], ["engcalc.recent", "[1, null, {}]"],
    ["engcalc.recent", "not json"], ["engcalc.format", "fr"], ["engcalc.format", '{"de": 1}'],
  ];
  for (const [key, text] of cases) {
    const what = `${key} = ${text}`;
    await withPage(PHONE, null, async (page) => {
      await openWith(page, { [key]: text, "engcalc.recent": key === "engcalc.recent" ? text : '["flow"]' }, "menu");
      assert.equal(await page.locator("main input[data-search]").count(), 1, `${what}: the search`);
      assert.equal(await page.locator("main select[data-format]").inputValue(), "auto", `${what}: the format setting`);
      assert.equal(await page.locator("main").getByText(UNKEPT).count(), 0, `${what}: storage works`);
      const recent = () => page.locator("main a[data-recent]").evaluateAll((as) => as.map((a) => a.getAttribute("href")));
      assert.deepEqual(await recent(), key === "engcalc.recent" ? [] : ["#/flow"], what);
      await page.fill("main input[data-search]", "psi");
      assert.ok(await page.locator('main button[data-arg="length"]').isHidden(), `${what}: the search filters`);
      await page.fill("main input[data-search]", "");

      // A screen opened has its tools and becomes a recent screen.
      await page.click(`main button[data-arg="${SCREEN}"]`);
      await page.locator(`main[data-screen="${SCREEN}"] [data-copy="link"]`).waitFor();
      await calculate(page, INPUTS);
      await page.click('main button[data-role="back"]');
      await page.locator("main[data-everyday] a[data-recent]").first().waitFor();
      assert.equal((await recent())[0], `#/${SCREEN}`, what);
    });
  }
});

// localStorage refused as a browser that blocks site data refuses it: every use throws.
function refuseStorage() {
  Object.defineProperty(window, "localStorage", {
    configurable: true,
    get() {
      throw new DOMException("The page is not allowed to use storage.", "SecurityError");
    },
  });
}

function runner(lines) {
  const run = spawnSync(engcalc, [], { input: `${lines.join("\n")}\nprint\n`, encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return Object.fromEntries(run.stdout.split("\n").filter((l) => l !== "" && !l.startsWith("@")).map((line) => {
    const space = line.indexOf(" ");
    const value = line.slice(space + 1);
    return [line.slice(0, space), value.startsWith('"') ? JSON.parse(value) : value];
  }));
}

test("with storage refused, links, copy, the format setting and every edit work; the page says once that it keeps nothing", () =>
  withPage(PHONE, refuseStorage, async (page) => {
    const query = Object.entries(INPUTS).map(([k, v]) => `${k}=${v}`).join("&");
    await page.goto(`${session.server.url}#/${SCREEN}?${query}&press=CalculateValues`);
    await page.locator(`main[data-screen="${SCREEN}"][data-everyday]`).waitFor();
    await page.waitForFunction(() => document.querySelector('[data-widget="BackwardForceAnswer"]').textContent === "3709.12kg");
    assert.equal(new URL(page.url()).hash, `#/${SCREEN}`);
    for (const [name, text] of Object.entries(INPUTS)) assert.equal(await page.inputValue(`[data-widget="${name}"]`), text);

    await page.click('[data-copy="link"]');
    const link = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(link, `${session.server.url}#/${SCREEN}?${query}&press=CalculateValues`);
    await page.click('[data-copy="BackwardForceAnswer"]');
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /: 3709\.12kg$/);
    await page.fill('[data-widget="PressInput"]', "100");
    await page.click('main button[data-role="primary"]');
    assert.equal(await page.locator(".ev-history").isHidden(), true, "no history where nothing is kept");

    await page.click('main button[data-role="back"]');
    await page.locator('main[data-screen="menu"][data-everyday]').waitFor();
    const notes = page.locator("main").getByText(UNKEPT);
    assert.equal(await notes.count(), 1, "said once");
    assert.match(await notes.textContent(), /inputs, history and recent screens are not kept/);
    const setting = page.locator("main select[data-format]");
    assert.equal(await setting.inputValue(), "auto");
    await setting.selectOption("de");
    // The choice holds for the session: numbers are read with a decimal comma.
    await page.click('main button[data-arg="length"]');
    await page.locator('main[data-screen="length"][data-everyday]').waitFor();
    await page.fill('[data-widget="NBInput"]', "1.5");
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const shown = await page.locator("main [data-widget]").evaluateAll((all) => Object.fromEntries(all.map((e) => [e.dataset.widget,
      e instanceof HTMLSelectElement ? String(e.selectedIndex) : e instanceof HTMLInputElement ? e.value : e.textContent])));
    assert.deepEqual(shown, runner(["locale de", "open length", 'type NBInput "1.5"', "frame"]));
    await page.click('main button[data-role="back"]');
    await page.locator('main[data-screen="menu"][data-everyday]').waitFor();
    assert.equal(await page.locator("main select[data-format]").inputValue(), "de");
    assert.equal(await notes.count(), 1, "said once, also on the next visit of the menu");
  }));

// The last inputs and a live screen's history entry are kept when the page is idle; a page that
// never is keeps them when the screen is left, and an entry's text is never that of other inputs.
test("a page that is never idle still keeps the last inputs and a live screen's entry when the screen is left", () =>
  withPage(PHONE, () => { window.requestIdleCallback = () => 0; }, async (page) => {
    await openApp(page, session.server.url, "steam-properties");
    await page.locator("main[data-everyday]").waitFor();
    await page.fill('[data-widget="PressureInput"]', "1");
    await page.fill('[data-widget="TemperatureInput"]', "300");
    await page.waitForFunction(() => document.querySelector('[data-widget="DensityAnswer"]').textContent !== "");
    await page.fill('[data-widget="TemperatureInput"]', "350");
    await page.waitForFunction(() => document.querySelector('[data-widget="TemperatureAnswer"]')?.textContent.startsWith("350"));
    assert.equal(await page.evaluate(() => localStorage.getItem("engcalc.kept.steam-properties")), null, "nothing written while typing");
    await page.click('main button[data-role="back"]');
    await page.locator('main[data-screen="menu"]').waitFor();
    const kept = await page.evaluate(() => JSON.parse(localStorage.getItem("engcalc.kept.steam-properties")));
    const parts = [["PressureInput", "1"], ["TemperatureInput", "350"]];
    assert.deepEqual(kept.last, parts);
    assert.deepEqual(kept.history.map((e) => e.parts), [parts]);
    // No text was taken for these inputs while the page was busy: the entry is summarised from them.
    assert.equal(kept.history[0].text, undefined);
  }));
