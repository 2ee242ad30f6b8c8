// The page before the WebAssembly module: every screen is drawn from the build's layouts while
// the module is held back, the module then takes over those very elements with the same texts,
// what the user does meanwhile reaches the app in order, and nothing moves on the way.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { startServer, launchBrowser, newPage, openApp, runEngcalc, parsePrint } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true, serviceWorkers: "block" };

let server, browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// A page whose module script is held until `release()`; at the app's engcalc:screen it notes
// the screen's markup and whether every element drawn early is still the one shown. The paths
// it requests are in page.requested.
async function heldPage(context) {
  const page = await newPage(context);
  page.requested = [];
  page.on("request", (r) => page.requested.push(new URL(r.url()).pathname));
  page.on("console", () => {
    page.problems = page.problems.filter((p) => !/Service Worker registration blocked/.test(p));
  });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route("**/engcalc.js", async (route) => {
    await released;
    await route.continue();
  });
  await page.addInitScript(() => {
    document.addEventListener("engcalc:screen", () => {
      const main = document.querySelector("main");
      window.__taken ??= {
        html: main.outerHTML,
        same: [...main.querySelectorAll("*")].every((e) => e.__early),
      };
    });
  });
  return { page, release };
}

// Every element of the screen, marked, and its markup: what the module must keep.
const markEarly = (page) => page.evaluate(() => {
  const main = document.querySelector("main");
  for (const e of main.querySelectorAll("*")) e.__early = true;
  return { html: main.outerHTML, live: document.documentElement.hasAttribute("data-engcalc"), count: main.querySelectorAll("*").length };
});

function runnerTexts(lines) {
  const run = runEngcalc(`${lines.join("\n")}\nprint\n`);
  assert.equal(run.status, 0, run.stderr);
  return parsePrint(run.stdout);
}

test("every screen is drawn before the module arrives, and the module takes over the same elements", async () => {
  const context = await browser.newContext(PHONE);
  try {
    const { page: first, release: go } = await heldPage(context);
    await first.goto(server.url);
    await first.locator('main[data-screen="menu"] h1').waitFor();
    const screens = await first.locator('main[data-screen="menu"] button[data-role="navigate"]')
      .evaluateAll((all) => all.map((b) => b.dataset.arg));
    go();
    await first.close();
    assert.ok(screens.length >= 20, screens.join(" "));
    for (const screen of ["menu", ...screens]) {
      const { page, release } = await heldPage(context);
      await page.goto(screen === "menu" ? server.url : `${server.url}#/${screen}`);
      await page.locator(`main[data-screen="${screen}"]`).waitFor();
      // A sketch's drawing is in the layout: drawn early too, once the figures' script is in.
      await page.waitForFunction(() => [...document.querySelectorAll('svg[data-figure="sketch"]')]
        .every((svg) => svg.childElementCount > 0));
      const early = await markEarly(page);
      assert.equal(early.live, false, `${screen}: drawn before the module`);
      assert.ok(early.count > 3, `${screen}: drawn with its widgets`);
      release();
      await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
      await page.waitForFunction(() => window.__taken);
      const taken = await page.evaluate(() => window.__taken);
      assert.ok(taken.same, `${screen}: the module built new elements`);
      assert.equal(taken.html, early.html, `${screen}: the module changed what was shown`);
      assert.deepEqual(page.problems, [], screen);
      // The other screens' layouts are no part of the menu's load.
      if (screen === "menu") assert.ok(!page.requested.includes("/layouts.json"), page.requested.join(" "));
      await page.close();
    }
  } finally {
    await context.close();
  }
});

// The menu is in index.html, written by the build from the same layout: the browser draws it as
// it reads the page, the page takes over those elements (no script builds them), and they are
// the ones the page builds when it shows the menu again.
test("the menu is drawn from index.html's own elements, the same as the page builds", async () => {
  const context = await browser.newContext(PHONE);
  try {
    const page = await newPage(context);
    page.on("console", () => {
      page.problems = page.problems.filter((p) => !/Service Worker registration blocked/.test(p));
    });
    await page.addInitScript(() => {
      new MutationObserver(() => {
        window.__firstHeading ??= document.querySelector("main h1");
      }).observe(document, { subtree: true, childList: true });
    });
    await openApp(page, server.url);
    const served = await page.evaluate(async () => {
      const html = await (await fetch("./", { cache: "no-store" })).text();
      const main = new DOMParser().parseFromString(html, "text/html").querySelector("main");
      main.querySelector("noscript").remove();
      return main.innerHTML;
    });
    // The layout's elements only: the page's other modules add their own to the menu.
    const own = () => page.evaluate(() => [...document.querySelectorAll("main > :is(h1, h2, p.note, button[data-action]):not(.ev)")]
      .map((e) => e.outerHTML).join(""));
    const adopted = await own();
    assert.equal(adopted, served, "the menu shown is index.html's");
    assert.ok(await page.evaluate(() => window.__firstHeading === document.querySelector("main h1")), "the menu was rebuilt");
    await page.click('[data-arg="length"]');
    await page.locator('main[data-screen="length"]').waitFor();
    await page.evaluate(() => { location.hash = "#/menu"; });
    await page.locator('main[data-screen="menu"] h1').waitFor();
    assert.ok(await page.evaluate(() => window.__firstHeading !== document.querySelector("main h1")), "built anew");
    assert.equal(await own(), adopted);
    // A press goes to the app from the taken-over elements too.
    await openApp(page, server.url);
    await page.click('[data-arg="pressure"]');
    await page.locator('main[data-screen="pressure"]').waitFor();
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
  }
});

// The other screens' layouts are a file of the site like any other: kept for offline use, so a
// screen opened by its address offline is drawn from them, here with the module gone from the
// kept copy, so that nothing but the page's own data can draw it.
test("offline, a screen opened by its address is drawn from the kept layouts", async () => {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: "allow" });
  try {
    const page = await newPage(context);
    await openApp(page, server.url);
    const removed = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
      }
      return (await caches.open("engcalc-site")).delete(new URL("engcalc.js", location.href).href);
    });
    assert.ok(removed, "the module was in the kept copy");
    await context.setOffline(true);
    await page.goto("about:blank");
    await page.goto(`${server.url}#/pressure`);
    await page.locator('main[data-screen="pressure"] input[data-widget]').first().waitFor();
    assert.equal(await page.locator("html[data-engcalc]").count(), 0, "the module cannot have come");
  } finally {
    await context.close();
  }
});

// A cold start at a screen's address needs no request beyond the menu's: the page's one script
// holds every screen's layout, so the first frame the browser renders already shows that
// screen's fields, with layouts.json refused; the module then takes the screen over and it
// computes as the runner does.
test("a cold start at a screen's address shows that screen at the first paint, with no second request", async () => {
  const context = await browser.newContext(PHONE);
  try {
    for (const [screen, steps] of [
      ["bolt", [["type", "BDInput", "10"], ["type", "LoadAppliedInput", "1000"], ["type", "NumberInput", "4"],
                ["type", "SafetyFactorInput", "3"], ["press", "CalculateValues"]]],
      ["steam-properties", [["type", "PressureInput", "25"], ["type", "TemperatureInput", "380"]]],
    ]) {
      const { page, release } = await heldPage(context);
      await page.route("**/layouts.json", (route) => route.abort());
      await page.addInitScript(() => {
        // The first animation frame is the first rendering of the page (app.js blocks it).
        requestAnimationFrame(() => {
          const main = document.querySelector("main");
          window.__firstFrame = {
            screen: main.dataset.screen,
            fields: [...main.querySelectorAll("input[data-widget], select[data-widget], output[data-widget]")].map((e) => e.dataset.widget),
            html: main.outerHTML,
          };
        });
      });
      await page.goto(`${server.url}#/${screen}`);
      await page.waitForFunction(() => window.__firstFrame);
      const first = await page.evaluate(() => window.__firstFrame);
      assert.equal(first.screen, screen, `${screen}: the first frame shows it`);
      for (const [, name] of steps) {
        if (!/Values$/.test(name)) assert.ok(first.fields.includes(name), `${screen}: ${name} at the first frame (${first.fields.join(" ")})`);
      }
      assert.ok(!page.requested.includes("/layouts.json"), `${screen}: ${page.requested.join(" ")}`);
      const drawn = await markEarly(page);
      assert.equal(drawn.live, false, `${screen}: before the module`);
      release();
      await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
      await page.waitForFunction(() => window.__taken);
      const taken = await page.evaluate(() => window.__taken);
      assert.ok(taken.same, `${screen}: the module built new elements`);
      assert.equal(taken.html, drawn.html, `${screen}: the module changed what was shown`);
      for (const [what, name, text] of steps) {
        if (what === "type") await page.fill(`main [data-widget="${name}"]`, text);
        else await page.click(`main [data-action="${name}"]`);
      }
      const expected = runnerTexts([`open ${screen}`, "frame", ...steps.map((s) => s.join(" ")), "frame", "frame"]);
      for (const [name, text] of expected) {
        if (!/Answer$/.test(name)) continue;
        await page.waitForFunction(([n, t]) => document.querySelector(`main [data-widget="${n}"]`)?.textContent === t, [name, text]);
      }
      assert.deepEqual(page.problems, [], screen);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

test("what the user does before the module arrives reaches the app in order", async () => {
  const context = await browser.newContext(PHONE);
  try {
    // Typed early: kept in the field, computed once the app is live, as the runner computes it.
    const { page, release } = await heldPage(context);
    await page.goto(`${server.url}#/length`);
    await page.locator('main[data-screen="length"] [data-widget="NBInput"]').fill("1000");
    await page.locator('main [data-widget="UnitDropdown"]').selectOption({ index: 1 });
    release();
    await page.locator('html[data-engcalc] main[data-screen="length"]').waitFor();
    const expected = runnerTexts(["open length", "type NBInput 1000", "select UnitDropdown 1", "frame", "frame"]);
    await page.waitForFunction((m) => document.querySelector('[data-widget="mAnswer"]').textContent === m, expected.get("mAnswer"));
    assert.equal(await page.inputValue('[data-widget="NBInput"]'), "1000");
    assert.equal(await page.locator('[data-widget="UnitDropdown"]').evaluate((s) => s.selectedIndex), 1);
    for (const [name, text] of expected) {
      if (!/Answer$/.test(name)) continue;
      assert.equal(await page.textContent(`[data-widget="${name}"]`), text, name);
    }
    assert.deepEqual(page.problems, []);

    // A button pressed early on the menu opens its screen once the app is live; a second press
    // made on the menu is not sent to the screen that the first one opened.
    const menu = await heldPage(context);
    await menu.page.goto(server.url);
    await menu.page.click('main[data-screen="menu"] [data-arg="pressure"]');
    await menu.page.click('main[data-screen="menu"] [data-arg="length"]');
    assert.equal(await menu.page.locator("main").getAttribute("data-screen"), "menu");
    menu.release();
    await menu.page.locator('html[data-engcalc] main[data-screen="pressure"]').waitFor();
    await menu.page.waitForTimeout(100);
    assert.equal(await menu.page.locator("main").getAttribute("data-screen"), "pressure");
    assert.deepEqual(menu.page.problems, []);
  } finally {
    await context.close();
  }
});

// Until the app is live nothing moves on any screen; nothing moves after that either, when the
// page's other modules have come in: the menu's search and recent screens have their space
// reserved, and so have a screen's copy controls and tools, a converter's head (its value and
// unit side by side) and muted answers, and a sketch's box until figures.js draws it.
test("nothing moves from the first paint until the app is live, nor once the page's modules are in", async () => {
  const context = await browser.newContext(PHONE);
  try {
    for (const [screen, after] of [["menu", true], ["projectile", true], ["pressure", true], ["temperature", true], ["steam-table", true],
                                    ["steam-properties", true], ["bolt", true], ["spring", true], ["air-cylinder", true], ["pipe", true],
                                    ["conveyor", true]]) {
      const page = await newPage(context);
      await page.addInitScript(() => {
        window.__shift = 0;
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.__shift += e.value;
        }).observe({ type: "layout-shift", buffered: true });
        new MutationObserver(() => {
          if (document.documentElement?.dataset.engcalc) window.__shiftAtLive ??= window.__shift;
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-engcalc"] });
      });
      await page.goto(screen === "menu" ? server.url : `${server.url}#/${screen}`);
      await page.locator(`html[data-engcalc] main[data-screen="${screen}"]`).waitFor();
      await page.waitForTimeout(700);
      const [atLive, total] = await page.evaluate(() => [window.__shiftAtLive, window.__shift]);
      assert.equal(atLive, 0, `${screen}: until the app is live`);
      if (after) assert.equal(total, 0, `${screen}: with the page's modules`);
      await page.close();
    }
  } finally {
    await context.close();
  }
});

// A screen used before on this device gets its last inputs offered under its title, and a screen
// that computes as the user types its earlier calculations after its tools; a browser that can
// share gets a Share row there. Their room is kept from the first paint on: opening such a screen
// by its address, nothing moves when they come in.
test("the last inputs, the earlier calculations and Share come in without moving the screen", async () => {
  for (const share of [false, true]) {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 320, height: 900 } });
    try {
      for (const [screen, history] of [["bolt", false], ["projectile", false], ["temperature", true], ["steam-properties", true]]) {
        const used = await newPage(context);
        await used.goto(`${server.url}#/${screen}`);
        await used.locator(`main[data-screen="${screen}"][data-everyday]`).waitFor();
        await used.locator("main input[data-widget]").first().fill("12");
        await used.goto(`${server.url}#/menu`);
        await used.locator('main[data-screen="menu"]').waitFor();
        await used.close();

        const page = await newPage(context);
        await page.addInitScript((share) => {
          if (share) navigator.share = async () => {};
          window.__shift = 0;
          new PerformanceObserver((list) => {
            for (const e of list.getEntries()) window.__shift += e.value;
          }).observe({ type: "layout-shift", buffered: true });
        }, share);
        await page.goto(`${server.url}#/${screen}`);
        await page.locator(`main[data-screen="${screen}"][data-everyday]`).waitFor();
        await page.waitForTimeout(300);
        const what = `${screen}${share ? " with Share" : ""}`;
        assert.equal(await page.locator("main [data-restore]").isVisible(), true, `${what}: the offer`);
        assert.equal(await page.locator("main .ev-history").isVisible(), history, `${what}: the earlier calculations`);
        assert.equal(await page.locator("main [data-share]").count(), share ? 1 : 0, `${what}: Share`);
        assert.equal(await page.evaluate(() => window.__shift), 0, `${what}: nothing moved`);
        await page.close();
      }
    } finally {
      await context.close();
    }
  }
});
