// The web app as a phone user meets it: navigation and addresses, the back key, articles, the
// browser language's number format, adverts, offline use, a phone-sized layout, a DOM that is
// written only where something changed, and how fast and small the page is.
import { test } from "node:test";
import assert from "node:assert/strict";
import { openApp, ANDROID_UA, pageSession, navigateAction, articleAddresses, untilControlled, HYDRAULIC_FIELDS, fillFields } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const GOTO = navigateAction();
// Each article button's article, as the layouts say its press opens it ("/13?category=7").
const ARTICLES = articleAddresses();

const session = pageSession();
const { withPage } = session;

async function menuTargets(page) {
  return page.locator(`main[data-screen="menu"] button[data-action="${GOTO}"]`)
    .evaluateAll((buttons) => buttons.map((b) => b.dataset.arg));
}

async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const step = () => (--left > 0 ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
  }), n);
}

test("menu reaches every screen and each screen's menu button comes back", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url);
    const targets = await menuTargets(page);
    assert.ok(targets.length >= 2, `menu buttons: ${targets}`);
    const entries = await page.evaluate(() => history.length);
    for (const screen of targets) {
      await page.click(`main button[data-action="${GOTO}"][data-arg="${screen}"]`);
      await page.locator(`main[data-screen="${screen}"]`).waitFor();
      assert.equal(new URL(page.url()).hash, `#/${screen}`);
      assert.ok(await page.locator("h1").textContent());
      await page.click(`main button[data-action="${GOTO}"][data-arg="menu"]`);
      await page.locator('main[data-screen="menu"]').waitFor();
      assert.equal(new URL(page.url()).hash, "#/menu");
    }
    assert.equal(await page.evaluate(() => history.length), entries, "loading a screen adds no history entry");
  }));

test("the address #/SCREEN opens that screen; an unknown name falls back to the menu", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "hydraulic-cylinder");
    assert.equal(await page.locator("main [data-widget]").count(), 11);
    await page.evaluate(() => { location.hash = "#/air-cylinder"; });
    await page.locator('main[data-screen="air-cylinder"]').waitFor();
    await page.evaluate(() => { location.hash = "#/no-such-screen"; });
    await page.waitForFunction(() => location.hash === "#/air-cylinder");
    assert.equal(await page.locator("main").getAttribute("data-screen"), "air-cylinder");
    await page.goto("about:blank");
    await page.goto(`${session.server.url}#/no-such-screen`);
    await page.locator('main[data-screen="menu"]').waitFor();
    assert.equal(new URL(page.url()).hash, "#/menu");
  }));

test("widgets carry the hooks, labels and keyboard a phone needs", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "air-cylinder");
    const inputs = page.locator("main input[data-widget]");
    assert.equal(await inputs.count(), 6);
    for (const input of await inputs.all()) {
      assert.equal(await input.getAttribute("inputmode"), "decimal");
      const label = await input.evaluate((e) => e.labels[0]?.textContent.trim());
      assert.ok(label, "each input field has a label");
    }
    await page.getByLabel("Bore diameter (cm)").fill("10");
    const result = page.locator('[data-widget="ForwardForceAnswer"]');
    assert.equal(await result.evaluate((e) => e.tagName), "OUTPUT");
    assert.equal(await page.getByRole("status", { name: "Forward (extending) force" }).count(), 1);
    assert.equal(await page.locator('button[data-action="CalculateValues"]').count(), 1);
    assert.equal(await page.locator('button[data-action="CalculateValues"][data-arg]').count(), 0);
  }));

// The steam screens show only the inputs their mode reads, from the first paint on; what was
// typed in a field stays while another mode hides it.
test("a steam screen shows the inputs of its mode only, from the first paint on", () =>
  withPage(PHONE, async (page) => {
    const shown = () => page.locator("main input[data-widget]")
      .evaluateAll((all) => all.filter((e) => e.checkVisibility()).map((e) => e.dataset.widget));
    await page.goto(`${session.server.url}#/steam-properties`);
    await page.locator('main[data-screen="steam-properties"] [data-widget="PressureInput"]').waitFor();
    assert.deepEqual(await shown(), ["PressureInput", "TemperatureInput"], "drawn before the module");
    await page.locator('html[data-engcalc] main[data-screen="steam-properties"]').waitFor();
    await page.fill('[data-widget="TemperatureInput"]', "400");
    for (const [mode, inputs] of [[1, ["PressureInput", "EnthalpyInput"]], [2, ["PressureInput", "EntropyInput"]],
                                  [3, ["PressureInput", "QualityInput"]], [4, ["TemperatureInput", "QualityInput"]],
                                  [0, ["PressureInput", "TemperatureInput"]]]) {
      await page.selectOption('[data-widget="ModeDropdown"]', { index: mode });
      assert.deepEqual(await shown(), inputs, `mode ${mode}`);
    }
    assert.equal(await page.inputValue('[data-widget="TemperatureInput"]'), "400");
    await page.click('main button[data-role="back"]');
    await page.click('[data-arg="steam-saturation"]');
    await page.locator('main[data-screen="steam-saturation"]').waitFor();
    assert.deepEqual(await shown(), ["PressureInput"]);
    await page.selectOption('[data-widget="ModeDropdown"]', { index: 1 });
    assert.deepEqual(await shown(), ["TemperatureInput"]);
  }));

test("the back key quits only under an Android user agent", async () => {
  await withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "air-cylinder");
    await page.keyboard.press("Escape");
    await frames(page, 5);
    assert.equal(await page.locator("main").getAttribute("data-screen"), "air-cylinder");
  });
  await withPage({ ...PHONE, userAgent: ANDROID_UA }, async (page) => {
    await openApp(page, session.server.url, "air-cylinder");
    await page.keyboard.press("Escape");
    await page.waitForURL("about:blank");
  });
  await withPage({ ...PHONE, userAgent: ANDROID_UA }, async (page) => {
    await openApp(page, session.server.url);
    await page.goBack();  // the Android back gesture
    await page.waitForURL("about:blank");
  });
});

test("every article button opens its shipped article in a new browsing context", () =>
  withPage(PHONE, async (page, context) => {
    await openApp(page, session.server.url);
    const seen = new Set();
    for (const screen of await menuTargets(page)) {
      await openApp(page, session.server.url, screen);
      const buttons = page.locator("main button[data-action]");
      for (const action of await buttons.evaluateAll((bs) => bs.map((b) => b.dataset.action))) {
        if (!(action in ARTICLES)) continue;
        const [popup] = await Promise.all([context.waitForEvent("page"), page.click(`main [data-action="${action}"]`)]);
        await popup.waitForLoadState();
        const url = new URL(popup.url());
        assert.equal(`${url.pathname}${url.search}`, ARTICLES[action]);
        assert.ok((await popup.locator("h1").textContent()).length > 10);
        await popup.close();
        seen.add(action);
      }
    }
    assert.ok(seen.has("aircylinder") && seen.has("oilcylinder"), [...seen].join());
    assert.equal(new Set(Object.values(ARTICLES)).size, 6, "six articles, one for each button");
    for (const address of Object.values(ARTICLES)) {
      const answer = await page.request.get(`${session.server.url}${address.slice(1)}`);
      assert.equal(answer.status(), 200);
      assert.match(await answer.text(), /<h1>[^<]{10,}<\/h1>[\s\S]*formula/);
    }
  }));

test("a German browser reads a decimal comma and writes results with one", () =>
  withPage({ ...PHONE, locale: "de-DE" }, async (page) => {
    await openApp(page, session.server.url, "air-cylinder");
    const values = { IDInput: "10", RDInput: "4", PressInput: "5", StrokeLengthInput: "20",
                     StrokePerMinInput: "10", CylinderEfficiencyInput: "0,9" };
    for (const [name, text] of Object.entries(values)) await page.locator(`[data-widget="${name}"]`).pressSequentially(text);
    await page.click('[data-action="CalculateValues"]');
    assert.equal(await page.textContent('[data-widget="ForwardForceAnswer"]'), "353,25kg");
    assert.equal(await page.textContent('[data-widget="AirConsumptionAnswer"]'), "168,71Litter/Min");
    // 1,5 is one and a half here: bore 1.5, pressure 1, efficiency 1 gives 1.76625 kg, shown 1,77kg.
    await page.fill('[data-widget="IDInput"]', "1,5");
    await page.fill('[data-widget="PressInput"]', "1");
    await page.fill('[data-widget="CylinderEfficiencyInput"]', "1");
    await page.click('[data-action="CalculateValues"]');
    assert.equal(await page.textContent('[data-widget="ForwardForceAnswer"]'), "1,77kg");
  }));

test("per-frame refreshes leave the DOM, the caret and the focus alone", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "hydraulic-cylinder");
    await page.fill('[data-widget="PressInput"]', "70");
    await page.fill('[data-widget="CylinderEfficiencyInput"]', "0.9");
    const field = page.locator('[data-widget="IDInput"]');
    await field.pressSequentially("1234");
    await field.evaluate((e) => e.setSelectionRange(2, 2));
    await page.click('[data-action="CalculateValues"]');
    await field.focus();
    await field.evaluate((e) => e.setSelectionRange(2, 2));
    await page.evaluate(() => {
      window.mutations = 0;
      // The everyday module's marks on answers (not computed yet, inputs changed since) are
      // meant to change with an edit; every other write counts.
      const mark = (m) => m.type === "attributes" && ["data-stale", "data-pending"].includes(m.attributeName);
      new MutationObserver((list) => { window.mutations += list.filter((m) => !mark(m)).length; })
        .observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    });
    await frames(page, 30);
    assert.equal(await page.evaluate(() => window.mutations), 0);
    assert.deepEqual(await field.evaluate((e) => [document.activeElement === e, e.selectionStart]), [true, 2]);
    // An edit writes nothing back into the field being typed in, and only the pressed result changes.
    await field.pressSequentially("5");
    await frames(page, 5);
    assert.equal(await page.evaluate(() => window.mutations), 0);
    await page.click('[data-action="CalculateValues"]');
    assert.ok(await page.evaluate(() => window.mutations) > 0);
  }));

// Frames run while something may change: on a screen left alone the page asks for none, and the
// next edit or back key wakes it (the edit's answers come in its next frame).
test("the frame loop rests on an idle screen and wakes on the next event", () =>
  withPage({ ...PHONE, userAgent: ANDROID_UA }, async (page) => {
    await page.addInitScript(() => {
      window.__asked = 0;
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => { window.__asked += 1; return raf(callback); };
    });
    await openApp(page, session.server.url, "length");
    await page.waitForTimeout(300);
    const rested = await page.evaluate(() => window.__asked);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__asked), rested, "no frame asked for on an idle screen");
    await page.fill('[data-widget="NBInput"]', "1000");
    await page.waitForFunction(() => document.querySelector('[data-widget="mAnswer"]').textContent === "1");
    await page.waitForTimeout(300);
    const again = await page.evaluate(() => window.__asked);
    assert.ok(again > rested, "the edit woke it");
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.__asked), again, "and it rests again");
    await page.keyboard.press("Escape");  // the back key, which quits under Android
    await page.waitForURL("about:blank");
  }));

test("adverts: a banner below the menu and an interstitial the user asks for and closes", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url);
    const banner = page.locator("#banner-slot aside.banner");
    assert.equal(await banner.count(), 1);
    assert.ok(await banner.isVisible());
    const last = await page.locator("main > :last-child").boundingBox();
    const box = await banner.boundingBox();
    assert.ok(box.y >= last.y + last.height, "the banner is below everything on the screen");
    await page.click('[data-action="ShowInterstitial"]');
    const dialog = page.locator("dialog#interstitial");
    assert.ok(await dialog.isVisible());
    await page.keyboard.press("Escape");  // closes the advert, is not the back key
    assert.ok(!(await dialog.isVisible()));
    await page.click('[data-action="ShowInterstitial"]');
    await page.click("#interstitial-close");
    assert.ok(!(await dialog.isVisible()));
    await openApp(page, session.server.url, "air-cylinder");
    assert.equal(await page.locator("#banner-slot > *").count(), 0, "calculator screens carry no advert");
  }));

test("after one visit the app and its articles work offline", () =>
  withPage(PHONE, async (page, context) => {
    await openApp(page, session.server.url);
    await untilControlled(page);
    await context.setOffline(true);
    await page.reload();
    await page.locator('main[data-screen="menu"]').waitFor();
    await page.click('[data-arg="hydraulic-cylinder"]');
    await fillFields(page, HYDRAULIC_FIELDS);
    await page.click('[data-action="CalculateValues"]');
    assert.equal(await page.textContent('[data-widget="BackwardForceAnswer"]'), "3709.12kg");
    assert.equal(await page.textContent('[data-widget="ElectricMotorAnswer"]'), "2.26kW");
    const [popup] = await Promise.all([context.waitForEvent("page"), page.click('[data-action="oilcylinder"]')]);
    await popup.waitForLoadState();
    assert.match(await popup.locator("h1").textContent(), /Hydraulic cylinder/);
    await popup.close();
    // The steam and water library, which the first visit never asked for, is there too.
    await page.click('main button[data-role="back"]');
    await page.click('[data-arg="steam-saturation"]');
    await page.fill('[data-widget="PressureInput"]', "1");
    await page.waitForFunction(() => document.querySelector('[data-widget="TemperatureAnswer"]').textContent === "179.8856 °C");
  }));

test("nothing overflows from 320 to 1280 pixels wide", async () => {
  for (const width of [320, 360, 1280]) {
    await withPage({ viewport: { width, height: 800 } }, async (page) => {
      await openApp(page, session.server.url);
      for (const screen of ["menu", ...(await menuTargets(page))]) {
        await openApp(page, session.server.url, screen);
        // Long results (the widest a number gets) must wrap, not widen the page.
        await page.locator("main output").evaluateAll((outs) => outs.forEach((o) => { o.textContent = "-3.402823E+38kcal/Nm³"; }));
        const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
        assert.ok(scroll <= client, `${screen} at ${width}px: ${scroll} > ${client}`);
      }
    });
  }
});

test("the page is small and draws the menu fast", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url);
    const numbers = await page.evaluate(() => {
      const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
      return {
        bytes: entries.reduce((sum, e) => sum + e.transferSize, 0),
        files: entries.length,
        firstScreen: performance.getEntriesByName("engcalc-first-screen")[0].startTime,
      };
    });
    console.log(`# transfer ${numbers.bytes} bytes in ${numbers.files} responses; menu drawn after ${numbers.firstScreen.toFixed(0)} ms`);
    assert.ok(numbers.bytes < 150_000, `${numbers.bytes} bytes`);
    assert.ok(numbers.firstScreen < 3000, `${numbers.firstScreen} ms`);
  }));

test("a custom preset that does not parse is logged once, not in every frame", () =>
  withPage(PHONE, async (page) => {
    const frameLines = [];
    page.on("console", (m) => {
      if (m.type() === "debug" && m.text().startsWith("parse ") && m.text().includes(" in frame:")) frameLines.push(m.text());
    });
    await openApp(page, session.server.url, "conveyor");
    await page.locator('[data-widget="CDropdown"]').selectOption({ index: 4 });  // custom
    await page.fill('[data-widget="ConnectionInput"]', "abc");
    await frames(page, 30);
    assert.equal(frameLines.length, 1, frameLines.join("\n"));
    await page.fill('[data-widget="ConnectionInput"]', "1x");
    await frames(page, 30);
    assert.equal(frameLines.length, 2, frameLines.join("\n"));
  }));
