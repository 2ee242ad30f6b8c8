// The page's optional modules (platform/web/site/screen-tools.js and figures.js, written beside
// app.js): imported only when the build lists them in index.html, after the first paint or once
// a screen has a figure; one that is listed but missing does not stop the page.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cpSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { startServer, launchBrowser, newPage, openApp, copySite, restamp, removeCopies, untilControlled, HYDRAULIC_FIELDS, fillFields } from "./support.mjs";

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  removeCopies();
});

test("the optional modules the build lists are imported after the first paint; a missing one harms nothing", async () => {
  const dir = copySite();
  const index = join(dir, "index.html");
  writeFileSync(join(dir, "screen-tools.js"), [
    "export function start() {",
    "  window.__everyday = { screen: document.querySelector('main').dataset.screen, painted: performance.getEntriesByType('paint').length > 0, events: [] };",
    "  document.addEventListener('engcalc:screen', (e) => window.__everyday.events.push(e.detail.name));",
    "}",
  ].join("\n"));
  // Only the stand-in: the build lists the modules it finds.
  rmSync(join(dir, "figures.js"));
  restamp(dir);
  assert.match(readFileSync(index, "utf8"), /<meta name="engcalc-modules" content="screen-tools">/, "the build lists what it finds");
  const server = await startServer(dir);
  const context = await browser.newContext();
  try {
    const page = await newPage(context);
    await openApp(page, server.url, "length");
    await page.waitForFunction(() => window.__everyday);
    await page.click('[data-arg="menu"]');
    await page.locator('main[data-screen="menu"]').waitFor();
    assert.deepEqual(await page.evaluate(() => window.__everyday), { screen: "length", painted: true, events: ["menu"] });
    assert.deepEqual(page.problems, []);

    // Listed but gone: the page still starts and computes.
    rmSync(join(dir, "screen-tools.js"));
    const bare = await newPage(await browser.newContext());
    await openApp(bare, server.url, "length");
    await bare.locator('[data-widget="NBInput"]').fill("1000");
    await bare.waitForFunction(() => document.querySelector('[data-widget="mAnswer"]').textContent === "1");
    assert.ok(bare.problems.every((p) => /404/.test(p)), bare.problems.join("\n"));
    await bare.context().close();
  } finally {
    await context.close();
    server.stop();
  }
});

// The figure kind arrives with the screens that draw figures; until then this drives the page's
// side of it by hand: the layout's description of a screen with one figure, then its texts.
test("a figure is an svg drawn by figures.js, loaded once a screen has one, redrawn when its text changes", async () => {
  const dir = copySite();
  const index = join(dir, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace(/<meta name="engcalc-modules" content="[^"]*">/, '<meta name="engcalc-modules" content="figures">'));
  writeFileSync(join(dir, "figures.js"), [
    "window.__drawn = [];",
    "export function drawFigure(svg, text) {",
    "  window.__drawn.push([svg.dataset.figure, text]);",
    "  const t = document.createElementNS('http://www.w3.org/2000/svg', 'text');",
    "  t.textContent = text;",
    "  svg.replaceChildren(t);",
    "}",
  ].join("\n"));
  // The module factory hands the page's side of the host to the test.
  cpSync(join(dir, "engcalc.js"), join(dir, "engcalc-module.js"));
  writeFileSync(join(dir, "engcalc.js"),
    'import create from "./engcalc-module.js";\nexport default (m) => { window.__page = m.page; return create(m); };\n');
  const server = await startServer(dir);
  const context = await browser.newContext();
  try {
    const page = await newPage(context);
    await openApp(page, server.url);
    assert.equal(await page.evaluate(() => window.__drawn), undefined, "no figure, no figures.js");
    await page.evaluate(() => {
      window.__page.showScreen(JSON.stringify({ name: "pictured", title: "Pictured", widgets: [
        { kind: "caption", caption: "Pictured", heading: true },
        { kind: "figure", name: "sketch", caption: "A cylinder with its bore and rod", argument: "view 10 10\nline part 0 0 10 10" },
        { kind: "label", name: "ForceAnswer", caption: "Force" },
      ] }));
    });
    const svg = page.locator('main svg[data-figure="sketch"]');
    assert.deepEqual(await svg.evaluate((e) => [e.getAttribute("role"), e.getAttribute("aria-label"), e.dataset.widget]),
                     ["img", "A cylinder with its bore and rod", undefined]);
    await page.waitForFunction(() => window.__drawn?.length === 1);
    assert.ok(await svg.isVisible());
    await page.evaluate(() => {
      window.__page.showText(1, "view 20 20\ncircle part 10 10 5");
      window.__page.showText(1, "view 20 20\ncircle part 10 10 5");
      window.__page.showText(2, "12kg");
    });
    assert.deepEqual(await page.evaluate(() => window.__drawn), [["sketch", "view 10 10\nline part 0 0 10 10"],
                                                                 ["sketch", "view 20 20\ncircle part 10 10 5"]]);
    assert.equal(await page.textContent('[data-widget="ForceAnswer"]'), "12kg");
    await page.evaluate(() => window.__page.showText(1, ""));
    assert.ok(await svg.isHidden());
    assert.equal(await svg.evaluate((e) => e.childNodes.length), 0);
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
    server.stop();
  }
});

// The steam and water library is a module of its own (steam.wasm): the menu's start does not
// fetch it; a tap on a screen that computes with it waits for it on the menu (a second tap
// meanwhile is dropped) and the screen then computes; without it the screen opens all the same.
test("the steam library module is fetched when a screen that needs it opens, not at start", async () => {
  const server = await startServer();
  // No service worker, so that the page's own requests can be held and counted.
  const context = await browser.newContext({ serviceWorkers: "block" });
  const problems = (page) => page.problems.filter((p) => !/Service Worker registration blocked/.test(p));
  try {
    const page = await newPage(context);
    const requested = [];
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route("**/steam.wasm", async (route) => {
      requested.push(new URL(route.request().url()).pathname);
      await held;
      await route.continue();
    });
    await openApp(page, server.url);
    await page.waitForTimeout(300);
    assert.deepEqual(requested, [], "the menu's start does not fetch it");
    const button = page.locator('main button[data-arg="steam-properties"]');
    await button.click();
    await button.click();
    await page.waitForTimeout(200);
    assert.equal(await page.locator("main").getAttribute("data-screen"), "menu", "the menu stays while it comes");
    assert.equal(await button.getAttribute("aria-busy"), "true", "its button says so");
    assert.deepEqual(requested, ["/steam.wasm"]);
    release();
    await page.locator('main[data-screen="steam-properties"]').waitFor();
    await page.fill('[data-widget="PressureInput"]', "42");
    await page.fill('[data-widget="TemperatureInput"]', "400");
    await page.waitForFunction(() => document.querySelector('[data-widget="EnthalpyAnswer"]').textContent === "1915.97 kJ/kg");
    // Loaded once: the other screen that needs it opens at once.
    await page.click('main button[data-role="back"]');
    await page.click('main button[data-arg="steam-saturation"]');
    await page.locator('main[data-screen="steam-saturation"]').waitFor();
    assert.deepEqual(requested, ["/steam.wasm"]);
    assert.deepEqual(problems(page), []);

    // Unreachable: a tap leaves the menu as it is, a later one tries again; a page opened at
    // such a screen's address shows the menu.
    const bare = await newPage(context);
    await bare.route("**/steam.wasm", (route) => route.abort());
    await openApp(bare, server.url);
    await bare.click('main button[data-arg="steam-saturation"]');
    await bare.waitForTimeout(300);
    assert.equal(await bare.locator("main").getAttribute("data-screen"), "menu");
    await bare.unroute("**/steam.wasm");
    await bare.click('main button[data-arg="steam-saturation"]');
    await bare.locator('main[data-screen="steam-saturation"]').waitFor();
    assert.ok(problems(bare).length > 0 && problems(bare).every((p) => /steam|ERR_FAILED/.test(p)), bare.problems.join("\n"));
    const addressed = await newPage(context);
    await addressed.route("**/steam.wasm", (route) => route.abort());
    await addressed.goto(`${server.url}#/steam-properties`);
    await addressed.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
  } finally {
    await context.close();
    server.stop();
  }
});

// The tools of the screens but the menu are a module of their own (screen-tools-screens.js): the
// menu's start does not fetch it, the first screen opened from the menu asks for it, and that
// screen keeps its tools' room meanwhile (here held, the last inputs kept for one of them), so
// that nothing drawn first moves when they come; after one visit they come offline too.
test("the screens' tools come with the first screen opened from the menu, offline too, and move nothing", async () => {
  const server = await startServer();
  const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
  const nextFrames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  // What a screen other than the menu shows (each element without elements in it) where its first
  // frame paints it: a text the app writes since may widen its element, but nothing may move.
  const boxesAtFirstPaint = () => {
    const shown = () => [...document.querySelectorAll("main *")].filter((e) => !e.firstElementChild).map((element) => {
      const { left, top, right } = element.getBoundingClientRect();
      return { element, text: element.textContent, at: [left, top, right].map(Math.round) };
    });
    document.addEventListener("engcalc:screen", (e) => {
      if (e.detail.name === "menu") return;
      requestAnimationFrame(() => {
        const painted = shown();
        window.__moved = () => {
          const now = new Map(shown().map((s) => [s.element, s]));
          return painted.filter((p) => {
            const n = now.get(p.element);
            if (!n) return false;
            return n.at[1] !== p.at[1] || (n.text === p.text && (n.at[0] !== p.at[0] || n.at[2] !== p.at[2]));
          }).map((p) => `${p.element.outerHTML.slice(0, 80)}: ${p.at} -> ${now.get(p.element).at}`);
        };
      });
    });
  };
  const blocked = await browser.newContext({ ...PHONE, serviceWorkers: "block" });
  try {
    for (const [screen, kept] of [["hydraulic-cylinder", true], ["length", false], ["steam-properties", false]]) {
      const page = await newPage(blocked);
      await page.addInitScript(boxesAtFirstPaint);
      if (kept) {
        await page.addInitScript((name) => localStorage.setItem(`engcalc.kept.${name}`,
          JSON.stringify({ last: [["IDInput", "10"]], history: [{ parts: [["IDInput", "10"]], at: 1 }] })), screen);
      }
      const asked = [];
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route("**/screen-tools-screens.js", async (route) => {
        asked.push(screen);
        await held;
        await route.continue();
      });
      try {
        await openApp(page, server.url);
        await page.locator("main[data-everyday] [data-search]").waitFor();
        await page.waitForTimeout(300);
        assert.deepEqual(asked, [], `${screen}: the menu's start does not fetch the screens' tools`);
        // A press with no pointer before it (a key, a screen reader): nothing fetched them sooner.
        await page.evaluate((name) => document.querySelector(`main button[data-arg="${name}"]`).click(), screen);
        await page.locator(`main[data-screen="${screen}"]`).waitFor();
        await nextFrames(page);
        assert.deepEqual(asked, [screen], `${screen}: asked for once the screen is shown`);
        assert.equal(await page.locator("main [data-copy]").count(), 0, `${screen}: drawn before its tools`);
      } finally {
        release();
      }
      await page.locator('main [data-copy="all"]').waitFor();
      await nextFrames(page);
      assert.equal(await page.locator("main [data-restore]").isVisible(), kept, `${screen}: the last inputs offered`);
      assert.equal(await page.locator("main .ev-history").isVisible(), kept, `${screen}: the earlier calculations`);
      assert.deepEqual(await page.evaluate(() => window.__moved()), [], `${screen}: nothing moved`);
      assert.deepEqual(page.problems.filter((p) => !/Service Worker registration blocked/.test(p)), []);
      await page.close();
    }
    // Not to be had: the screens work without them, and keep no room for them.
    const bare = await newPage(blocked);
    await bare.route("**/screen-tools-screens.js", (route) => route.abort());
    await openApp(bare, server.url);
    await bare.click('main button[data-arg="length"]');
    await bare.locator('main[data-screen="length"][data-everyday]').waitFor();
    await bare.fill('[data-widget="NBInput"]', "1000");
    await bare.waitForFunction(() => document.querySelector('[data-widget="mAnswer"]').textContent === "1");
    await bare.click('main button[data-role="back"]');
    await bare.click('main button[data-arg="hydraulic-cylinder"]');
    await bare.locator('main[data-screen="hydraulic-cylinder"][data-everyday]').waitFor();
    assert.equal(await bare.locator("main [data-copy]").count(), 0);
    assert.ok(bare.problems.every((p) => /Service Worker registration blocked|ERR_FAILED/.test(p)), bare.problems.join("\n"));
  } finally {
    await blocked.close();
  }

  const context = await browser.newContext(PHONE);
  try {
    const page = await newPage(context);
    await openApp(page, server.url);
    await untilControlled(page);
    await context.setOffline(true);
    await page.reload();
    await page.locator('html[data-engcalc] main[data-screen="menu"][data-everyday]').waitFor();
    await page.click('main button[data-arg="hydraulic-cylinder"]');
    await fillFields(page, HYDRAULIC_FIELDS);
    await page.click('[data-action="CalculateValues"]');
    await page.click("main .ev-history summary");
    const entries = page.locator("main .ev-history li button");
    await entries.first().waitFor();
    assert.equal(await entries.count(), 1, "the calculation is kept offline");
    await page.click('main button[data-role="back"]');
    await page.click('main a[data-recent]');
    await page.locator("main [data-restore]").waitFor();
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
    server.stop();
  }
});
