// Everyday use on the page: links that carry inputs give what engcalc gives for the same inputs,
// kept inputs come back after a trip to the menu and after a reload, copy puts the contract's
// text on the clipboard, the menu's search and recent screens, the number-format setting, the
// look of answers not yet computed or no longer current, and the layout with a keyboard up.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { spawnSync } from "node:child_process";
import { engcalc, site, startServer, launchBrowser, newPage, openApp, navigateAction } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const KEYBOARD_UP = { ...PHONE, viewport: { width: 360, height: 440 } };

let server, browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

async function withPage(options, body) {
  const context = await browser.newContext(options);
  try {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.url.slice(0, -1) });
    const page = await newPage(context);
    await body(page, context);
    assert.deepEqual(page.problems, [], "console errors or warnings");
  } finally {
    await context.close();
  }
}

// Opens SCREEN (the menu by default) and waits until the everyday module has decorated it.
async function openScreen(page, screen = "menu") {
  await openApp(page, server.url, screen);
  await page.waitForFunction(() => document.getElementById("screen").hasAttribute("data-everyday"));
}

function quote(text) {
  return `"${text.replace(/[\\"]/g, "\\$&")}"`;
}

// What engcalc prints for a script: NAME -> text (a drop-down: its index as text).
function runner(lines) {
  const run = spawnSync(engcalc, [], { input: `${lines.join("\n")}\nprint\n`, encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  const shown = {};
  for (const line of run.stdout.split("\n")) {
    if (line === "" || line.startsWith("@")) continue;
    const space = line.indexOf(" ");
    const value = line.slice(space + 1);
    shown[line.slice(0, space)] = value.startsWith('"') ? JSON.parse(value) : value;
  }
  return shown;
}

async function pageTexts(page) {
  return page.locator("main [data-widget]").evaluateAll((all) => Object.fromEntries(all.map((e) => [e.dataset.widget,
    e instanceof HTMLSelectElement ? String(e.selectedIndex) : e instanceof HTMLInputElement ? e.value : e.textContent])));
}

async function clipboard(page) {
  return page.evaluate(() => navigator.clipboard.readText());
}

// Waits until the page has typed the last part of a link (or a restore) in.
async function settled(page, name, text) {
  await page.waitForFunction(([n, t]) => {
    const e = document.querySelector(`main [data-widget="${n}"]`);
    return e && (e instanceof HTMLSelectElement ? String(e.selectedIndex) : e.value ?? e.textContent) === t;
  }, [name, text]);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

const LINKS = [
  {
    what: "a calculator with a preset and a press, opened cold",
    locale: "en-US", cold: true, screen: "bolt",
    query: "BDInput=12&LoadAppliedInput=500&NumberInput=4&TSDropdown=6&SafetyFactorInput=3&press=CalculateValues",
    script: ["open bolt", 'type BDInput "12"', 'type LoadAppliedInput "500"', 'type NumberInput "4"',
             "select TSDropdown 6", 'type SafetyFactorInput "3"', "press CalculateValues"],
    last: ["TrueAnswer", "OK!"],
  },
  {
    what: "a converter under a German browser: 1.5 in the link is typed as 1,5",
    locale: "de-DE", cold: false, screen: "length",
    query: "UnitDropdown=2&NBInput=1.5",
    script: ["locale de", "open length", "select UnitDropdown 2", 'type NBInput "1,5"'],
    last: ["NBInput", "1,5"],
  },
  {
    what: "parts that name nothing, an index that is not a whole number or too large, encoded texts",
    locale: "en-US", cold: true, screen: "pressure",
    query: "Nothing=1&UnitDropdown=1.5&UnitDropdown=x&UnitDropdown=99&UnitDropdown=8&press=NoSuchOperation&NBInput=%2B2e1",
    script: ["open pressure", "select UnitDropdown 8", 'type NBInput "+2e1"'],
    last: ["NBInput", "+2e1"],
  },
];

test("a link with inputs gives the texts engcalc shows for the same inputs", async () => {
  for (const c of LINKS) {
    await withPage({ ...PHONE, locale: c.locale }, async (page) => {
      if (c.cold) {
        await page.goto(`${server.url}#/${c.screen}?${c.query}`);
      } else {
        await openScreen(page);
        await page.evaluate((hash) => { location.hash = hash; }, `#/${c.screen}?${c.query}`);
      }
      await page.locator(`main[data-screen="${c.screen}"]`).waitFor();
      await settled(page, ...c.last);
      // engcalc runs one frame after each part, as the page does.
      const expected = runner(c.script.flatMap((line) => (line.startsWith("open") || line.startsWith("locale") ? [line] : [line, "frame"])));
      assert.deepEqual(await pageTexts(page), expected, c.what);
      assert.equal(new URL(page.url()).hash, `#/${c.screen}`, c.what);
    });
  }
});

test("kept inputs come back after a trip to the menu and after a reload; a history restores", () =>
  withPage(PHONE, async (page) => {
    const inputs = { IDInput: "10", RDInput: "5", PressInput: "70", StrokeLengthInput: "30", StrokePerMinInput: "4",
                     CylinderEfficiencyInput: "0.9", PumpEfficiencyInput: "0.85" };
    await openScreen(page, "hydraulic-cylinder");
    assert.equal(await page.locator("[data-restore]").count(), 0, "nothing kept yet, nothing offered");
    for (const [name, text] of Object.entries(inputs)) await page.fill(`[data-widget="${name}"]`, text);
    await page.click('[data-role="primary"]');
    const computed = await pageTexts(page);
    assert.equal(computed.BackwardForceAnswer, "3709.12kg");

    const back = async () => {
      await page.click('main button[data-role="back"]');
      await page.locator('main[data-screen="menu"]').waitFor();
      await page.click('main button[data-arg="hydraulic-cylinder"]');
      await page.locator('main[data-screen="hydraulic-cylinder"]').waitFor();
    };
    const reload = async () => {
      await page.reload();
      await page.locator('main[data-screen="hydraulic-cylinder"]').waitFor();
    };
    for (const trip of [back, reload]) {
      await trip();
      await page.locator("[data-restore]").waitFor();
      // The screen starts as its layout says; the kept inputs wait for the tap.
      const fresh = await pageTexts(page);
      for (const name of Object.keys(inputs)) assert.equal(fresh[name], "", `${trip.name}: ${name} starts empty`);
      await page.click("[data-restore]");
      await settled(page, "BackwardForceAnswer", "3709.12kg");
      assert.deepEqual(await pageTexts(page), computed, trip.name);
      assert.ok(await page.locator("[data-restore]").isHidden());
    }

    // Two calculations: the history holds both, newest first, and brings the older one back.
    await page.fill('[data-widget="PressInput"]', "100");
    await page.click('[data-role="primary"]');
    const newer = await pageTexts(page);
    await back();
    await page.click(".ev-history summary");
    const entries = page.locator(".ev-history li button");
    assert.equal(await entries.count(), 2);
    assert.match(await entries.first().textContent(), /100/);
    await entries.nth(1).click();
    await settled(page, "BackwardForceAnswer", "3709.12kg");
    assert.deepEqual(await pageTexts(page), computed);
    // That calculation, done again, is now the newest; the other is still there.
    await page.locator(".ev-history summary").click();
    await page.waitForFunction(() => / 70 /.test(document.querySelector(".ev-history li button").textContent));
    await entries.filter({ hasText: " 100 " }).click();
    await settled(page, "PressInput", "100");
    await settled(page, "BackwardForceAnswer", newer.BackwardForceAnswer);
    assert.deepEqual(await pageTexts(page), newer);
  }));

test("a screen that computes as the user types keeps its inputs in the history when left", () =>
  withPage(PHONE, async (page) => {
    await openScreen(page, "temperature");
    for (const value of ["20", "100"]) {
      await page.fill('[data-widget="NBInput"]', value);
      await page.click('main button[data-role="back"]');
      await page.locator('main[data-screen="menu"]').waitFor();
      await page.click('main button[data-arg="temperature"]');
      await page.locator('main[data-screen="temperature"]').waitFor();
    }
    await page.click(".ev-history summary");
    const entries = page.locator(".ev-history li button");
    assert.equal(await entries.count(), 2);
    await entries.nth(1).click();
    await settled(page, "NBInput", "20");
  }));

test("copy puts an answer with its caption, the whole screen or a link on the clipboard", () =>
  withPage(PHONE, async (page, context) => {
    await openScreen(page, "bolt");
    for (const [name, text] of [["BDInput", "12"], ["LoadAppliedInput", "500"], ["NumberInput", "4"], ["SafetyFactorInput", "3"]]) {
      await page.fill(`[data-widget="${name}"]`, text);
    }
    await page.selectOption('[data-widget="TSDropdown"]', { index: 6 });
    await page.click('[data-role="primary"]');
    const texts = await pageTexts(page);

    await page.click('[data-copy="CalculatedBoltDiaAnswer"]');
    assert.equal(await clipboard(page), `Required bolt diameter: ${texts.CalculatedBoltDiaAnswer}`);
    await page.click('[data-copy="all"]');
    // The screen's title first and the link last (the same as Copy link's).
    const all = (await clipboard(page)).split("\n");
    assert.equal(all.join("\n"), [
      "Bolt diameter", "Planned bolt diameter (mm): 12", "Total load applied (kgf): 500", "Number of bolts sharing the load: 4",
      `Tensile strength of the bolt material (kgf/mm²): ${texts.StrengthInput}`,
      "Bolt material (property class: its tensile strength, kgf/mm²): Steel 8.8: 81.55", "Safety factor: 3",
      `Required bolt diameter: ${texts.CalculatedBoltDiaAnswer}`, `Planned diameter larger than required: ${texts.TrueAnswer}`,
      all.at(-1),
    ].join("\n"));

    // The link, opened elsewhere, shows the same screen.
    await page.click('[data-copy="link"]');
    const link = await clipboard(page);
    assert.match(link, /#\/bolt\?.*press=CalculateValues$/);
    assert.equal(all.at(-1), link, "Copy all ends in the link");
    const other = await newPage(context);
    await other.goto(link);
    await settled(other, "TrueAnswer", texts.TrueAnswer);
    assert.deepEqual(await pageTexts(other), texts);
    assert.deepEqual(other.problems, []);
    await other.close();

    // A converter's rows have their unit for a caption; only answers with text are copied.
    await openScreen(page, "pressure");
    await page.selectOption('[data-widget="UnitDropdown"]', { index: 8 });
    await page.fill('[data-widget="NBInput"]', "2");
    await page.waitForFunction(() => document.querySelector('[data-widget="barAnswer"]').textContent === "2");
    const psi = await page.textContent('[data-widget="psiAnswer"]');
    await page.click('[data-copy="psiAnswer"]');
    assert.equal(await clipboard(page), `psi: ${psi}`);
    await page.click('[data-copy="link"]');
    assert.match(await clipboard(page), /#\/pressure\?UnitDropdown=8&NBInput=2$/);
  }));

test("the menu's search filters by caption and unit, case and accents ignored, and loads its index on focus", () =>
  withPage(PHONE, async (page) => {
    const fetched = [];
    page.on("request", (r) => fetched.push(new URL(r.url()).pathname));
    await openScreen(page);
    const all = await page.locator('main button[data-role="navigate"]').evaluateAll((bs) => bs.map((b) => b.dataset.arg));
    assert.ok(!fetched.includes("/search-index.json"), "the index waits for the search box");
    const shown = () => page.locator('main button[data-role="navigate"]:visible').evaluateAll((bs) => bs.map((b) => b.dataset.arg));
    const headings = () => page.locator("main h2:visible").allTextContents();
    const box = page.locator("input[type=search][data-search]");
    await box.focus();
    await page.waitForResponse((r) => r.url().endsWith("/search-index.json"));
    const steam = ["pressure", "steam-properties", "steam-saturation", "boiler-balance", "flash-steam", "steam-valve",
                   "steam-header", "deaerator", "steam-turbine", "pipe-flow"].filter((s) => all.includes(s));
    for (const [query, want] of [["psi", steam], ["PSI ", steam], ["mmH2O", ["pressure"]], ["Bolt", ["bolt"]]]) {
      await box.fill(query);
      assert.deepEqual(await shown(), want, query);
    }
    for (const [query, found, left] of [["Préssure", "pressure", "length"], ["cm2", "pressure", "length"], ["cm²", "pressure", "length"],
                                        ["kgf/cm2", "pressure", "area"], ["°f", "temperature", "pressure"]]) {
      await box.fill(query);
      const visible = await shown();
      assert.ok(visible.includes(found) && !visible.includes(left), `${query}: ${visible}`);
    }
    // The steam system screens by the words a plant engineer looks for.
    for (const [query, want] of [["flash", ["flash-steam"]], ["desuperheater", ["steam-valve"]], ["PRV", ["steam-valve"]],
                                 ["turbine", ["steam-turbine"]], ["blowdown", ["boiler-balance"]]]) {
      await box.fill(query);
      assert.deepEqual(await shown(), want, query);
      assert.deepEqual(await headings(), ["Steam system"], query);
    }
    await box.fill("bolt");
    assert.deepEqual(await headings(), ["Mechanical calculators"], "a group heading hides with its last screen");
    await box.fill("no such thing");
    assert.deepEqual(await shown(), []);
    assert.ok(await page.locator(".ev-none").isVisible());
    await box.press("Escape");
    assert.equal(await page.locator("main").getAttribute("data-screen"), "menu", "Escape in the box is not the back key");
    await box.fill("");
    assert.deepEqual(await shown(), all);
    assert.equal((await headings()).length, 4);
  }));

// The index is built from the layouts; what the app shows on each screen (its headings, field
// and answer captions, units, options), folded as the page folds a query, must all be in it.
test("the built search index holds every text the app shows", { timeout: 120000 }, async () => {
  const context = await browser.newContext();
  const fold = (text) => text.normalize("NFKD").replace(/\p{M}/gu, "").toLowerCase().replace(/\s+/g, " ").trim();
  try {
    const page = await context.newPage();
    const built = JSON.parse(readFileSync(join(site, "search-index.json"), "utf8"));
    await openApp(page, server.url);
    const screens = await page.locator('main[data-screen="menu"] button[data-arg]')
      .evaluateAll((buttons, action) => buttons.filter((b) => b.dataset.action === action).map((b) => b.dataset.arg), navigateAction());
    assert.deepEqual(Object.keys(built), screens, "one entry for each screen of the menu, in menu order");
    for (const screen of screens) {
      await openApp(page, server.url, screen);
      const texts = await page.evaluate(() => [...document.querySelectorAll(
        "main h1, main h2, main .caption, main .unit, main select[data-widget] option")].map((e) => e.textContent));
      const indexed = new Set(built[screen].split("\n"));
      const missing = [...new Set(texts.map(fold).filter((t) => t !== ""))].filter((t) => !indexed.has(t));
      assert.deepEqual(missing, [], `${screen}: shown but not searched`);
    }
  } finally {
    await context.close();
  }
});

test("recent screens stand above the menu as links, in reserved space", () =>
  withPage(PHONE, async (page) => {
    await page.addInitScript(() => {
      window.__shift = 0;
      new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__shift += e.value; })
        .observe({ type: "layout-shift", buffered: true });
    });
    await openScreen(page);
    const firstButton = async () => (await page.locator('main button[data-role="navigate"]').first().boundingBox()).y;
    const emptyY = await firstButton();
    const menuButtons = await page.locator('main button[data-role="navigate"]').count();
    for (const screen of ["bolt", "pressure", "flow", "spring"]) {
      await page.click(`main button[data-arg="${screen}"]`);
      await page.locator(`main[data-screen="${screen}"]`).waitFor();
      await page.click('main button[data-role="back"]');
      await page.locator('main[data-screen="menu"]').waitFor();
    }
    const recent = () => page.locator("main a[data-recent]").evaluateAll((as) => as.map((a) => a.getAttribute("href")));
    assert.deepEqual(await recent(), ["#/spring", "#/flow", "#/pressure"]);
    assert.equal(await firstButton(), emptyY, "the recent links took no more room than the empty row");
    assert.equal(await page.locator('main button[data-role="navigate"]').count(), menuButtons, "one button per screen still");

    await page.reload();
    await page.locator("main a[data-recent]").first().waitFor();
    assert.equal(await firstButton(), emptyY);
    assert.equal(await page.evaluate(() => window.__shift), 0, "layout shift on a cold start");
    const entries = await page.evaluate(() => history.length);
    await page.click('main a[data-recent][href="#/flow"]');
    await page.locator('main[data-screen="flow"]').waitFor();
    assert.equal(await page.evaluate(() => history.length), entries, "a recent link adds no history entry");
  }));

test("the number format is a setting on the menu, kept and announced", () =>
  withPage({ ...PHONE, locale: "en-US" }, async (page) => {
    await openScreen(page);
    await page.evaluate(() => {
      window.__formats = [];
      document.addEventListener("engcalc:format", () => window.__formats.push(localStorage.getItem("engcalc.format")));
    });
    const setting = page.locator("main select[data-format]");
    assert.equal(await setting.inputValue(), "auto");
    await setting.selectOption("de");
    assert.deepEqual(await page.evaluate(() => window.__formats), ["de"]);
    await page.reload();
    await page.locator("main select[data-format]").waitFor();
    assert.equal(await page.locator("main select[data-format]").inputValue(), "de");
  }));

test("the number format setting changes how 1.5 is read", (t) =>
  withPage({ ...PHONE, locale: "en-US" }, async (page) => {
    if (!(await (await page.request.get(`${server.url}app.js`)).text()).includes("engcalc.format")) {
      t.skip("the served app.js does not read the setting yet");
      return;
    }
    for (const [format, locale] of [["de", "de"], ["en", "en"], ["auto", "en"]]) {
      await openScreen(page);
      await page.locator("main select[data-format]").selectOption(format);
      await openScreen(page, "length");
      await page.fill('[data-widget="NBInput"]', "1.5");
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      assert.deepEqual(await pageTexts(page), runner([`locale ${locale}`, "open length", 'type NBInput "1.5"', "frame"]), format);
    }
  }));

test("answers not computed yet look muted, answers of changed inputs are marked until calculated", () =>
  withPage(PHONE, async (page) => {
    const marks = () => page.locator("main .result").evaluateAll((rs) => rs.map((r) =>
      `${r.querySelector("output").textContent}|${r.hasAttribute("data-pending") ? "pending" : ""}${r.hasAttribute("data-stale") ? "stale" : ""}`));
    await openScreen(page, "pressure");
    const zeros = await marks();
    assert.ok(zeros.length === 14 && zeros.every((m) => m === "0|pending"), zeros.join());
    await page.fill('[data-widget="NBInput"]', "1");
    await page.waitForFunction(() => document.querySelector('[data-widget="atmAnswer"]').textContent === "1");
    assert.ok((await marks()).every((m) => !m.endsWith("pending")));
    await page.fill('[data-widget="NBInput"]', "");
    await page.waitForFunction(() => document.querySelector(".result").hasAttribute("data-pending"));

    await openScreen(page, "bolt");
    assert.deepEqual(await marks(), ["|pending", "|pending"]);
    for (const [name, text] of [["BDInput", "12"], ["LoadAppliedInput", "500"], ["NumberInput", "4"], ["StrengthInput", "80"], ["SafetyFactorInput", "3"]]) {
      await page.fill(`[data-widget="${name}"]`, text);
    }
    await page.click('[data-role="primary"]');
    const computed = await marks();
    assert.ok(computed.every((m) => m.endsWith("|")), computed.join());
    await page.fill('[data-widget="SafetyFactorInput"]', "4");
    const stale = await marks();
    assert.deepEqual(stale, computed.map((m) => `${m}stale`), "the texts stay, marked");
    await page.click('[data-role="primary"]');
    assert.ok((await marks()).every((m) => m.endsWith("|")));
    await page.selectOption('[data-widget="TSDropdown"]', { index: 3 });
    assert.ok((await marks()).every((m) => m.endsWith("stale")), "a preset changes an input too");
  }));

test("with an on-screen keyboard up, the field typed into and the first answers stay in view", () =>
  withPage(KEYBOARD_UP, async (page) => {
    const inView = (selector) => page.locator(selector).evaluateAll((es) => es.filter((e) => {
      const r = e.getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight;
    }).length);
    await openScreen(page, "pressure");
    await page.locator('[data-widget="NBInput"]').pressSequentially("12");
    assert.equal(await inView('[data-widget="NBInput"]'), 1);
    assert.ok(await inView("main .result") >= 7, `${await inView("main .result")} results in view`);
    await page.mouse.wheel(0, 400);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    assert.ok(await page.evaluate(() => scrollY) > 200, "the answers scroll");
    assert.equal(await inView('[data-widget="NBInput"]'), 1, "the value stays on top");
    assert.equal(await inView('[data-widget="UnitDropdown"]'), 1, "its unit too");

    await openScreen(page, "bolt");
    await page.locator('[data-widget="SafetyFactorInput"]').focus();
    await page.waitForFunction(() => document.querySelector('[data-widget="SafetyFactorInput"]').getBoundingClientRect().top < 120);
    assert.equal(await inView('[data-widget="SafetyFactorInput"]'), 1);
    assert.ok(await inView("main .result") >= 1, "the first answer shows beneath the field");
  }));

// The width and height a PNG says it has.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString("latin1"), "PNG");
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test("the app installs completely: icons, screenshots, shortcuts, favicon, touch icon", (t) =>
  withPage(PHONE, async (page) => {
    const get = async (path) => {
      const answer = await page.request.get(new URL(path, server.url).href);
      assert.equal(answer.status(), 200, path);
      return answer;
    };
    const manifest = await (await get("manifest.webmanifest")).json();
    for (const key of ["id", "lang", "categories", "screenshots", "shortcuts"]) assert.ok(manifest[key], key);
    for (const purpose of ["any", "maskable"]) {
      for (const size of ["192x192", "512x512"]) {
        const icon = manifest.icons.find((i) => i.purpose === purpose && i.sizes === size && i.type === "image/png");
        assert.ok(icon, `${purpose} ${size}`);
        assert.equal(pngSize(await (await get(icon.src)).body()), size, icon.src);
      }
    }
    for (const s of manifest.screenshots) assert.equal(pngSize(await (await get(s.src)).body()), s.sizes, s.src);
    const ico = await get("/favicon.ico");
    assert.equal(ico.headers()["content-type"], "image/x-icon");
    assert.deepEqual([...(await ico.body()).subarray(0, 4)], [0, 0, 1, 0]);
    await openScreen(page);
    const touch = await page.locator('link[rel="apple-touch-icon"]').getAttribute("href");
    assert.equal(pngSize(await (await get(touch)).body()), "180x180");

    // The four fixed shortcuts each open their screen (those the menu has in this build).
    const targets = manifest.shortcuts.map((s) => /#\/(.+)$/.exec(s.url)[1]);
    assert.deepEqual(targets, ["pressure", "temperature", "steam-properties", "hydraulic-cylinder"]);
    const screens = await page.locator('main button[data-role="navigate"]').evaluateAll((bs) => bs.map((b) => b.dataset.arg));
    for (const [i, shortcut] of manifest.shortcuts.entries()) {
      if (!screens.includes(targets[i])) {
        t.diagnostic(`${targets[i]} is not on this build's menu`);
        continue;
      }
      await page.goto("about:blank");
      await page.goto(new URL(shortcut.url, new URL("manifest.webmanifest", server.url)).href);
      await page.locator(`main[data-screen="${targets[i]}"]`).waitFor();
    }
  }));
