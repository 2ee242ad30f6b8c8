// What a link that carries inputs may do: type its values into the screen it opened, in that
// navigation only, and press that screen's calculations; never an advert, an article or a
// button that leaves the screen.
import { test } from "node:test";
import assert from "node:assert/strict";
import { newPage, openApp, layouts, navigateAction, pageSession } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, locale: "en-US", serviceWorkers: "block" };
const GOTO = navigateAction();

// The server and the browser, started once for the file.
const session = pageSession();

async function withPage(body) {
  const context = await session.browser.newContext(PHONE);
  try {
    const page = await newPage(context);
    page.opened = [];
    context.on("page", (p) => page.opened.push(p.url()));
    await body(page, context);
    // The worker is blocked so that the routes below see every request; Playwright says so.
    assert.deepEqual(page.problems.filter((p) => !/Service Worker registration blocked/.test(p)), [], "console errors or warnings");
  } finally {
    await context.close();
  }
}

const frames = (page, n = 4) => page.evaluate((count) => new Promise((resolve) => {
  const step = (left) => (left ? requestAnimationFrame(() => step(left - 1)) : resolve());
  step(count);
}), n);

const startText = (screen, name) => {
  const entry = layouts().get(screen);
  return entry.start.texts[entry.layout.widgets.findIndex((w) => w.name === name)] ?? "";
};

const HYDRAULIC = "IDInput=10&RDInput=5&PressInput=70&StrokeLengthInput=30&StrokePerMinInput=4" +
                  "&CylinderEfficiencyInput=0.9&PumpEfficiencyInput=0.85";
const article = layouts().get("hydraulic-cylinder").layout.widgets.find((w) => w.role === "article").action;

// Each link, and what it must leave: the screen shown, the answer computed (or none).
const PRESSES = [
  { what: "an advert on the menu", hash: "#/menu?press=ShowInterstitial", screen: "menu" },
  { what: "a navigation on the menu", hash: `#/menu?press=${GOTO}`, screen: "menu" },
  { what: "an article and the way back, beside a calculation",
    hash: `#/hydraulic-cylinder?${HYDRAULIC}&press=${article}&press=${GOTO}&press=CalculateValues&press=ShowInterstitial`,
    screen: "hydraulic-cylinder", answer: ["BackwardForceAnswer", "3709.12kg"] },
  { what: "the way back alone", hash: `#/hydraulic-cylinder?IDInput=10&press=${GOTO}&RDInput=5`,
    screen: "hydraulic-cylinder", answer: ["BackwardForceAnswer", ""] },
];

test("a link presses only the calculations of its screen: no advert, article or navigation", async () => {
  for (const c of PRESSES) {
    for (const cold of [true, false]) {
      const what = `${c.what} (${cold ? "opened cold" : "followed on the menu"})`;
      await withPage(async (page) => {
        if (cold) {
          await page.goto(`${session.server.url}${c.hash}`);
        } else {
          await openApp(page, session.server.url);
          await page.locator("main[data-everyday]").waitFor();
          await page.evaluate((hash) => { location.hash = hash; }, c.hash);
        }
        await page.locator(`html[data-engcalc] main[data-screen="${c.screen}"][data-everyday]`).waitFor();
        await page.waitForFunction((hash) => location.hash === hash, `#/${c.screen}`);
        if (c.answer) {
          await page.waitForFunction(() => document.querySelector('[data-widget="RDInput"]').value === "5");
        }
        await frames(page, 12);
        assert.equal(await page.locator("main").getAttribute("data-screen"), c.screen, what);
        assert.equal(await page.evaluate(() => document.getElementById("interstitial").open), false, `${what}: no advert`);
        assert.deepEqual(page.opened, [], `${what}: nothing opened`);
        if (c.answer) {
          const [name, text] = c.answer;
          assert.equal(await page.textContent(`[data-widget="${name}"]`), text, what);
        }
      });
    }
  }
});

// A steam link followed while the steam module is still on its way, and left for the menu before
// it came: its screen does not open, and opened later by hand it starts as its layout says.
test("a link whose screen is left before it opened is never applied later", () =>
  withPage(async (page) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    let asked;
    const seen = new Promise((resolve) => { asked = resolve; });
    await page.route("**/steam.wasm", async (route) => {
      asked();
      await held;
      await route.continue();
    });
    await openApp(page, session.server.url);
    await page.locator("main[data-everyday]").waitFor();
    await page.evaluate(() => { location.hash = "#/steam-properties?PressureInput=7&TemperatureInput=300"; });
    await seen;
    await page.evaluate(() => { location.hash = "#/menu"; });
    release();
    await page.waitForFunction(() => location.hash === "#/menu");
    await frames(page, 8);
    assert.equal(await page.locator("main").getAttribute("data-screen"), "menu");

    await page.click('main button[data-arg="steam-properties"]');
    await page.locator('main[data-screen="steam-properties"][data-everyday]').waitFor();
    await frames(page, 12);
    const fields = await page.evaluate(() => ["PressureInput", "TemperatureInput"]
      .map((n) => document.querySelector(`[data-widget="${n}"]`).value));
    assert.deepEqual(fields, [startText("steam-properties", "PressureInput"), startText("steam-properties", "TemperatureInput")]);
  }));

// A link of many parts, its screen left after the first of them: the rest is not typed into
// that screen when it is opened again.
test("a link whose screen is left while its parts are typed in stops there", () =>
  withPage(async (page) => {
    const parts = Array.from({ length: 60 }, (_, i) => `IDInput=${i + 1}`).join("&");
    await openApp(page, session.server.url);
    await page.locator("main[data-everyday]").waitFor();
    // The value the field held when the screen was left.
    await page.evaluate(() => document.addEventListener("click", (e) => {
      if (e.target.closest('button[data-role="back"]')) window.__left = document.querySelector('[data-widget="IDInput"]').value;
    }, true));
    await page.evaluate((hash) => { location.hash = hash; }, `#/hydraulic-cylinder?${parts}`);
    await page.waitForFunction(() => document.querySelector('main[data-screen="hydraulic-cylinder"] [data-widget="IDInput"]')?.value);
    await page.click('main button[data-role="back"]');
    assert.ok(Number(await page.evaluate(() => window.__left)) < 60, "left before the last part");
    await page.locator('main[data-screen="menu"]').waitFor();
    await page.click('main button[data-arg="hydraulic-cylinder"]');
    await page.locator('main[data-screen="hydraulic-cylinder"][data-everyday]').waitFor();
    await frames(page, 70);
    assert.equal(await page.inputValue('[data-widget="IDInput"]'), "");
  }));
