// The page against hostile or odd input, and what it offers the page's other modules: texts of
// any length and with NUL characters reach the app whole (the runner's texts are the reference),
// addresses that cannot be read open the menu, only the real back gesture is the back key, an
// unreadable field is marked, buttons carry their role, and the page's events and format
// preference work as the page's modules expect.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { root, openApp, runEngcalc, parsePrint, ANDROID_UA, pageSession, navigateAction } from "./support.mjs";

const GOTO = navigateAction();

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
const LONG = "9".repeat(35000) + "x".repeat(35000) + "1";  // 70,001 characters, no number

const session = pageSession();
const { withPage } = session;

async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const step = () => (--left > 0 ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
    setTimeout(done, 5000);
  }), n);
}

// Types `text` into a field as a user's paste does: the whole text, then one input event.
async function type(page, name, text) {
  const held = await page.locator(`main [data-widget="${name}"]`).evaluate((e, t) => {
    e.value = t;
    e.dispatchEvent(new Event("input", { bubbles: true }));
    return e.value === t;
  }, text);
  assert.ok(held, `the field ${name} holds the text`);
}

// Every widget's text on the page, as `print` reads them.
async function pageTexts(page) {
  return new Map(await page.locator("main [data-widget]").evaluateAll((all) => all.map((e) => [e.dataset.widget,
    e instanceof HTMLSelectElement ? String(e.selectedIndex) : e instanceof HTMLInputElement ? e.value : e.textContent])));
}

// What engcalc shows after `lines` (a script without its final print).
function runnerTexts(lines) {
  const run = runEngcalc(`${lines.join("\n")}\nprint\n`);
  assert.equal(run.status, 0, run.stderr);
  return parsePrint(run.stdout);
}

const quoted = (text) => `"${text.replace(/[\\"]/g, "\\$&")}"`;

test("a text of 70,000 characters is a failed parse; the page computes on afterwards", () =>
  withPage(PHONE, async (page) => {
    // A converter (computes in its frame) and a calculator (computes on a press).
    await openApp(page, session.server.url, "length");
    await frames(page, 2);
    await type(page, "NBInput", "3");
    await frames(page, 2);
    await type(page, "NBInput", LONG);
    await frames(page, 2);
    assert.deepEqual(await pageTexts(page), runnerTexts(["open length", "frame", "type NBInput 3", "frame",
      `type NBInput ${quoted(LONG)}`, "frame"]));
    await type(page, "NBInput", "25.4");
    await frames(page, 2);
    const expected = runnerTexts(["open length", "frame", "type NBInput 25.4", "frame"]);
    assert.equal(expected.get("inchAnswer"), "1");
    assert.deepEqual(await pageTexts(page), expected);

    await openApp(page, session.server.url, "air-cylinder");
    const script = ["open air-cylinder"];
    const values = [["IDInput", "10"], ["RDInput", "4"], ["PressInput", LONG], ["PressInput", "5"], ["StrokeLengthInput", "20"],
                    ["StrokePerMinInput", "10"], ["CylinderEfficiencyInput", LONG + LONG], ["CylinderEfficiencyInput", "0.9"]];
    for (const [name, text] of values) {
      await type(page, name, text);
      script.push(`type ${name} ${quoted(text)}`);
      await page.click('[data-action="CalculateValues"]');
      script.push("press CalculateValues");
    }
    const calculated = runnerTexts(script);
    assert.equal(calculated.get("ForwardForceAnswer"), "353.25kg");
    assert.deepEqual(await pageTexts(page), calculated);
  }));

test("a long name in the address opens the menu, and the screens work after it", () =>
  withPage(PHONE, async (page) => {
    await page.goto(`${session.server.url}#/${"length".repeat(12000)}`);
    await page.locator('main[data-screen="menu"]').waitFor();
    await page.click('[data-arg="pressure"]');
    await page.locator('main[data-screen="pressure"]').waitFor();
    await page.evaluate((name) => { location.hash = `#/${name}`; }, "p".repeat(70000));
    await page.waitForFunction(() => location.hash === "#/pressure");
    await type(page, "NBInput", "1");
    await frames(page, 2);
    assert.deepEqual(await pageTexts(page), runnerTexts(["open pressure", "frame", "type NBInput 1", "frame"]));
  }));

test("an address that does not decode opens the menu at start, and leaves a screen shown as it is", () =>
  withPage(PHONE, async (page) => {
    for (const address of ["#/%", "#/%E0%A4%A", "#/length%", "#/%FF", "#/%00"]) {
      await page.goto("about:blank");
      await page.goto(`${session.server.url}${address}`);
      await page.locator('main[data-screen="menu"]').waitFor();
      assert.equal(new URL(page.url()).hash, "#/menu", address);
    }
    // What follows the name after a "?" is left on the address for the page's other modules
    // (read when the app announces the screen); the everyday module then types the link's inputs
    // in, and the address is plain again.
    await page.goto("about:blank");
    await page.addInitScript(() => document.addEventListener("engcalc:screen", () => { window.__hash ??= location.hash; }));
    await page.goto(`${session.server.url}#/length?NBInput=3`);
    await page.locator('html[data-engcalc] main[data-screen="length"]').waitFor();
    assert.equal(await page.evaluate(() => window.__hash), "#/length?NBInput=3");
    await page.waitForFunction(() => location.hash === "#/length" &&
                               document.querySelector('[data-widget="NBInput"]').value === "3");
    for (const address of ["#/%", "#/length%", "#/%E0%A4%A"]) {
      await page.evaluate((a) => { location.hash = a; }, address);
      await page.waitForFunction(() => location.hash === "#/length");
    }
    await type(page, "NBInput", "1000");
    await frames(page, 2);
    assert.equal(await page.textContent('[data-widget="mAnswer"]'), "1");
  }));

test("a NUL inside a typed text reaches the app: the page shows the runner's texts", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "length");
    const script = ["open length", "frame"];
    for (const text of ["7", "1\u00002", "2\u0000", "\u00003"]) {
      await type(page, "NBInput", text);
      await frames(page, 2);
      script.push(`type NBInput ${quoted(text)}`, "frame");
      const expected = runnerTexts(script);
      assert.equal(expected.get("mmAnswer"), "7", "no text with a NUL reads");
      assert.deepEqual(await pageTexts(page), expected, JSON.stringify(text));
    }
  }));

test("on Android, following a #/SCREEN link is no back key; the back gesture still is", () =>
  withPage({ ...PHONE, userAgent: ANDROID_UA }, async (page) => {
    await openApp(page, session.server.url);
    await page.evaluate(() => {
      const link = document.createElement("a");
      link.href = "#/pipe";
      link.textContent = "pipe";
      link.id = "link";
      document.body.append(link);
    });
    await page.click("#link");
    await page.locator('main[data-screen="pipe"]').waitFor();
    await frames(page, 5);
    await page.evaluate(() => { location.hash = "#/spring"; });
    await page.locator('main[data-screen="spring"]').waitFor();
    await frames(page, 5);
    assert.equal(new URL(page.url()).hash, "#/spring");
    assert.equal(await page.evaluate(() => document.documentElement.dataset.quitting), undefined);
    await page.goBack();  // the back gesture
    await page.waitForURL("about:blank");
  }));

test("a field whose text does not read is marked with a hint; the results stay as the app leaves them", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url, "air-cylinder");
    const field = page.locator('[data-widget="IDInput"]');
    const hint = async () => field.evaluate((e) => {
      const h = document.getElementById(e.getAttribute("aria-describedby"));
      return [e.getAttribute("aria-invalid"), h.hidden ? "" : h.textContent, e.closest("label").contains(h)];
    });
    const script = ["open air-cylinder"];
    for (const [text, invalid, shows] of [["10", null, ""], ["1x", "true", "Not a number"], ["", null, ""],
                                          ["1e99", "true", "Too large"], [LONG, "true", "Not a number"],
                                          ["-", "true", "Not a number"], ["12.5", null, ""]]) {
      await type(page, "IDInput", text);
      await page.click('[data-action="CalculateValues"]');
      script.push(`type IDInput ${quoted(text)}`, "press CalculateValues");
      assert.deepEqual(await hint(), [invalid, shows, true], JSON.stringify(text.slice(0, 10)));
      assert.deepEqual(await pageTexts(page), runnerTexts(script));
    }
  }));

test("buttons carry their role, and the page's script names no operation of any screen", () =>
  withPage(PHONE, async (page) => {
    await openApp(page, session.server.url);
    const menu = await page.locator("main button[data-action]").evaluateAll((bs) => bs.map((b) => [b.dataset.action, b.dataset.role]));
    assert.ok(menu.filter(([a]) => a === GOTO).every(([, r]) => r === "navigate"));
    assert.deepEqual(menu.filter(([a]) => a === "ShowInterstitial"), [["ShowInterstitial", "advert"]]);
    const actions = new Set(menu.map(([a]) => a));
    for (const screen of ["air-cylinder", "projectile", "length"]) {
      await openApp(page, session.server.url, screen);
      const buttons = await page.locator("main button[data-action]").evaluateAll((bs) => bs.map((b) => [b.dataset.action, b.dataset.arg, b.dataset.role]));
      for (const [action, arg, role] of buttons) {
        actions.add(action);
        const wanted = action === GOTO && arg === "menu" ? "back"
          : /^CalculateValues\d?$/.test(action) ? "primary" : "article";
        assert.equal(role, wanted, `${screen} ${action}`);
      }
    }
    const parts = join(root, "platform", "web", "site", "page");
    for (const part of readdirSync(parts)) {
      const source = readFileSync(join(parts, part), "utf8");
      for (const action of actions) assert.ok(!source.includes(action), `page/${part} names ${action}`);
    }
  }));

test("the page's events and the format preference", () =>
  withPage(PHONE, async (page) => {
    await page.addInitScript(() => {
      window.__events = [];
      for (const type of ["engcalc:screen", "engcalc:update"]) {
        document.addEventListener(type, (e) => window.__events.push([type, e.detail.name,
          e.detail.title ?? null, document.querySelector("main").dataset.screen]));
      }
      localStorage.setItem("engcalc.format", "de");
    });
    await openApp(page, session.server.url, "air-cylinder");
    const screenEvents = await page.evaluate(() => window.__events.filter(([type]) => type === "engcalc:screen"));
    assert.deepEqual(screenEvents, [["engcalc:screen", "air-cylinder", "Air cylinder", "air-cylinder"]]);
    const values = { IDInput: "10", RDInput: "4", PressInput: "5", StrokeLengthInput: "20", StrokePerMinInput: "10",
                     CylinderEfficiencyInput: "0,9" };
    for (const [name, text] of Object.entries(values)) await type(page, name, text);
    await page.evaluate(() => { window.__events = []; });
    await page.click('[data-action="CalculateValues"]');
    assert.equal(await page.textContent('[data-widget="ForwardForceAnswer"]'), "353,25kg");
    assert.deepEqual(await page.evaluate(() => window.__events), [["engcalc:update", "air-cylinder", null, "air-cylinder"]]);
    // Another module may type and press through the DOM from the events' listeners.
    await page.evaluate(() => {
      localStorage.setItem("engcalc.format", "en");
      document.dispatchEvent(new Event("engcalc:format"));
      const field = document.querySelector('[data-widget="CylinderEfficiencyInput"]');
      field.value = "0.9";
      field.dispatchEvent(new Event("input", { bubbles: true }));
      document.querySelector('[data-action="CalculateValues"]').click();
    });
    assert.equal(await page.textContent('[data-widget="ForwardForceAnswer"]'), "353.25kg");
  }));
