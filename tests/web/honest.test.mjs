// What leaves the phone says what the screen says: Copy all and Copy link never pass answers of
// earlier inputs off as current, Copy all is tidy (title, the fields shown with their units, the
// answers, the link), a live screen's history keeps the results paused on, with captions and the
// main answer, and a field that makes the inputs invalid is marked with the screen's sentence.
import { test } from "node:test";
import assert from "node:assert/strict";
import { newPage, openApp, pageSession } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// The server and the browser, started once for the file.
const session = pageSession();

async function withPage(body) {
  const context = await session.browser.newContext(PHONE);
  try {
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.server.url.slice(0, -1) });
    const page = await newPage(context);
    await body(page, context);
    assert.deepEqual(page.problems, [], "console errors or warnings");
  } finally {
    await context.close();
  }
}

async function openScreen(page, screen) {
  await openApp(page, session.server.url, screen);
  await page.waitForFunction(() => document.getElementById("screen").hasAttribute("data-everyday"));
}

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const text = (page, name) => page.textContent(`main [data-widget="${name}"]`);
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function fill(page, values) {
  for (const [name, value] of Object.entries(values)) await page.fill(`main [data-widget="${name}"]`, value);
}

test("a stale answer is not copied as current, and a link presses only current calculations", () =>
  withPage(async (page, context) => {
    await openScreen(page, "bolt");
    await fill(page, { BDInput: "12", LoadAppliedInput: "5000", NumberInput: "4", StrengthInput: "80", SafetyFactorInput: "3" });
    await page.click('main [data-role="primary"]');
    const at5000 = await text(page, "CalculatedBoltDiaAnswer");
    await page.fill('main [data-widget="LoadAppliedInput"]', "20000");

    await page.click('[data-copy="all"]');
    const all = await clipboard(page);
    assert.match(all, /^Total load applied \(kgf\): 20000$/m);
    assert.ok(!all.includes(at5000), `the answer for 5000 kgf is not copied with 20000:\n${all}`);
    assert.ok(!/^Planned diameter larger than required:/m.test(all), all);
    assert.match(all, /left out/);

    await page.click('[data-copy="CalculatedBoltDiaAnswer"]');
    assert.match(await clipboard(page), new RegExp(`^Required bolt diameter: ${at5000} \\(for the earlier inputs`));

    await page.click('[data-copy="link"]');
    const stale = await clipboard(page);
    assert.match(stale, /LoadAppliedInput=20000/);
    assert.ok(!stale.includes("press="), stale);
    assert.equal(all.split("\n").at(-1), stale, "Copy all ends in the same link");

    // Calculated again: current, pressed by the link, and the colleague sees the sender's answer.
    await page.click('main [data-role="primary"]');
    const at20000 = await text(page, "CalculatedBoltDiaAnswer");
    await page.click('[data-copy="link"]');
    const current = await clipboard(page);
    assert.match(current, /LoadAppliedInput=20000.*&press=CalculateValues$/);
    await page.click('[data-copy="all"]');
    assert.match(await clipboard(page), new RegExp(`^Required bolt diameter: ${at20000}$`, "m"));
    const other = await newPage(context);
    await other.goto(current);
    await other.waitForFunction((t) => document.querySelector('main [data-widget="CalculatedBoltDiaAnswer"]')?.textContent === t, at20000);
    await other.close();
  }));

test("on a screen of several calculations, an edit makes only the calculation that reads it stale", () =>
  withPage(async (page) => {
    await openScreen(page, "kinetic-potential");
    await fill(page, { WEInput: "2", SPInput: "3", WE2Input: "2", GRInput: "9.8", HEInput: "10" });
    for (const b of await page.locator('main [data-role="primary"]').all()) await b.click();
    await page.fill('main [data-widget="SPInput"]', "4");
    const marks = await page.locator("main .result").evaluateAll((rs) => rs.map((r) => r.hasAttribute("data-stale")));
    assert.deepEqual(marks, [true, false]);
    await page.click('[data-copy="link"]');
    const link = await clipboard(page);
    assert.ok(link.endsWith("&press=Calculate2Values") && !link.includes("press=CalculateValues&"), link);
  }));

test("Copy all: the title, the fields shown with their units, the answers, the link", () =>
  withPage(async (page) => {
    await openScreen(page, "steam-properties");
    await page.selectOption('main [data-widget="PressureUnitDropdown"]', { label: "kgf/cm² g" });
    await fill(page, { PressureInput: "40", TemperatureInput: "400" });
    await frames(page);
    await page.click('[data-copy="all"]');
    const lines = (await clipboard(page)).split("\n");
    assert.deepEqual(lines.slice(0, 6), [
      "Steam and water properties",
      "Known properties: Pressure and temperature",
      "Pressure: 40 kgf/cm² g",
      "Temperature: 400 °C",
      "Energy unit: kJ/kg and kJ/(kg·K)",
      `Phase: ${await text(page, "PhaseAnswer")}`,
    ]);
    assert.ok(lines.includes(`Specific enthalpy: ${await text(page, "EnthalpyAnswer")}`), lines.join("\n"));
    assert.ok(!lines.some((l) => /^(Specific enthalpy|Specific entropy|Dryness fraction[^:]*|Pressure unit[^:]*|Temperature unit):\s*$/.test(l)),
      `no hidden field, no unit list of its own:\n${lines.join("\n")}`);
    assert.ok(!lines.some((l) => l.startsWith("Note:") || l.startsWith("Dryness fraction (wet")), "empty answers left out");
    assert.match(lines.at(-1), /#\/steam-properties\?.*PressureInput=40.*TemperatureInput=400$/);

    // A converter: its rows under the value and unit they came from.
    await openScreen(page, "pressure");
    await page.selectOption('main [data-widget="UnitDropdown"]', { index: 1 });
    await page.fill('main [data-widget="NBInput"]', "150");
    await page.waitForFunction(() => document.querySelector('[data-widget="psiAnswer"]').textContent === "150");
    await page.click('[data-copy="all"]');
    const rows = (await clipboard(page)).split("\n");
    assert.deepEqual(rows.slice(0, 2), ["Pressure", "150 psi"]);
    assert.ok(rows.includes(`bar: ${await text(page, "barAnswer")}`), rows.join("\n"));
    assert.equal(rows.length, 2 + 14 + 1, rows.join("\n"));
  }));

test("a live screen keeps the results paused on in its history, with captions and the main answer", () =>
  withPage(async (page) => {
    await page.clock.install();
    await openScreen(page, "steam-properties");
    await fill(page, { PressureInput: "4", TemperatureInput: "400" });
    await frames(page);
    const h400 = await text(page, "EnthalpyAnswer");
    await page.clock.runFor(2500);
    // A result with a message is not kept, however long it stands.
    await page.fill('main [data-widget="TemperatureInput"]', "4000");
    await page.clock.runFor(2500);
    await page.fill('main [data-widget="TemperatureInput"]', "450");
    await frames(page);
    const h450 = await text(page, "EnthalpyAnswer");
    // Changed again before the pause is over: 450 is kept on leaving.
    await page.clock.runFor(500);
    await page.click('main button[data-role="back"]');
    await page.locator('main[data-screen="menu"]').waitFor();
    await page.click('main button[data-arg="steam-properties"]');
    await page.locator('main[data-screen="steam-properties"] .ev-history').waitFor({ state: "attached" });
    await page.click(".ev-history summary");
    const entries = await page.locator(".ev-history li button span").allTextContents();
    assert.deepEqual(entries, [
      `Pressure 4 MPa · Temperature 450 °C → Specific enthalpy ${h450}`,
      `Pressure 4 MPa · Temperature 400 °C → Specific enthalpy ${h400}`,
    ]);
  }));

test("the field that makes the inputs invalid is marked, with the sentence beside it", () =>
  withPage(async (page) => {
    const marks = () => page.locator("main input[data-widget]").evaluateAll((is) => Object.fromEntries(is.map((i) =>
      [i.dataset.widget, i.getAttribute("aria-invalid") === "true" ? i.closest(".field").querySelector(".hint:not([hidden])")?.textContent ?? "no hint" : ""])));
    await openScreen(page, "steam-properties");
    await fill(page, { PressureInput: "4", TemperatureInput: "4000" });
    await frames(page);
    const message = await text(page, "MessageAnswer");
    assert.equal(message, "The temperature must be from 0 °C to 2000 °C.");
    assert.deepEqual(await marks(), { PressureInput: "", TemperatureInput: message, EnthalpyInput: "", EntropyInput: "", QualityInput: "" });
    const hint = await page.locator('main [data-widget="TemperatureInput"]').evaluate((i) =>
      document.getElementById(i.getAttribute("aria-describedby")).textContent);
    assert.equal(hint, message, "the sentence describes the field");
    await page.fill('main [data-widget="TemperatureInput"]', "400");
    await frames(page);
    assert.ok(Object.values(await marks()).every((m) => m === ""), "marked no longer");

    // The field at fault is the one the sentence is about: the pressure, and on steam-saturation too.
    await page.fill('main [data-widget="PressureInput"]', "200");
    await frames(page);
    assert.equal((await marks()).PressureInput, await text(page, "MessageAnswer"));
    assert.equal((await marks()).TemperatureInput, "");
    await openScreen(page, "steam-saturation");
    await page.fill('main [data-widget="PressureInput"]', "30");
    await frames(page);
    assert.match((await marks()).PressureInput, /^The pressure must be/);

    // The steam system screens and pipe-flow mark the field their sentence names, an inlet's too.
    for (const [screen, typed, field] of [
      ["flash-steam", { PressureInput: "1", FlowInput: "1000", VesselPressureInput: "2" }, "VesselPressureInput"],
      ["steam-header", { HeaderPressureInput: "1", Inlet1PressureInput: "2", Inlet1TemperatureInput: "300",
                         Inlet1FlowInput: "1000", Inlet2PressureInput: "2", Inlet2TemperatureInput: "5000" },
       "Inlet2TemperatureInput"],
      ["pipe-flow", { PressureInput: "1", TemperatureInput: "20", FlowInput: "1000", DiameterInput: "0" }, "DiameterInput"],
    ]) {
      await openScreen(page, screen);
      await fill(page, typed);
      await frames(page);
      const sentence = await text(page, "MessageAnswer");
      assert.notEqual(sentence, "", `${screen}: a message`);
      const marked = Object.entries(await marks()).filter(([, m]) => m !== "");
      assert.deepEqual(marked, [[field, sentence]], `${screen}: ${field} marked with the sentence`);
    }
  }));
