// Fit for daily use on a phone and a desk: the main answers of the steam screens in view while
// typing, the precision setting, favourites and the group index on the menu, units named after
// the steam fields' captions with a gauge pressure's absolute value, and the layout: preset
// groups within the column, one primary action, a way back at the top, two columns from 900 px,
// sketch labels clear of their leader lines.
import { test } from "node:test";
import assert from "node:assert/strict";
import { openApp, pageSession, layouts, runEngcalc, parsePrint } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const NARROW = { ...PHONE, viewport: { width: 320, height: 740 } };
const DESK = { viewport: { width: 1280, height: 800 } };

const session = pageSession();
const { withPage } = session;

async function openScreen(page, screen = "menu") {
  await openApp(page, session.server.url, screen);
  await page.waitForFunction(() => document.getElementById("screen").hasAttribute("data-everyday"));
}

// The names of a screen's main answers, as its layout marks them.
const mainAnswers = (screen) => layouts().get(screen).layout.widgets.filter((w) => w.main).map((w) => w.name);

// Whether a box lies wholly within the viewport.
function inViewport(box, viewport) {
  return box && box.y >= -0.5 && box.x >= -0.5 && box.y + box.height <= viewport.height + 0.5 &&
    box.x + box.width <= viewport.width + 0.5;
}

// What each main answer's row says, as its caption would read it: the text and the unit beside it.
function shownAnswers(page, names) {
  return page.evaluate((names) => Object.fromEntries(names.map((n) => {
    const output = document.querySelector(`output[data-widget="${n}"]`);
    const units = [...output.closest(".value").querySelectorAll(":scope > .unit")].map((u) => u.textContent.trim());
    return [n, [output.textContent.trim(), ...units].filter(Boolean).join(" ")];
  })), names);
}

// ---- Answers in view ---------------------------------------------------------------------------

const STEAM = [
  // screen, what to type, the field edited with the keyboard up, the answers the layout must mark
  ["steam-properties", [["select", "PressureUnitDropdown", 5], ["fill", "PressureInput", "40"], ["fill", "TemperatureInput", "400"]],
   "TemperatureInput", ["PhaseAnswer", "EnthalpyAnswer", "EntropyAnswer"], ["TemperatureAnswer", "PressureAnswer"]],
  ["steam-saturation", [["select", "PressureUnitDropdown", 3], ["fill", "PressureInput", "10"]],
   "PressureInput", ["LiquidEnthalpyAnswer", "VapourEnthalpyAnswer"], ["TemperatureAnswer", "PressureAnswer"]],
  // The steam system: the flows and powers a balance is for.
  ["flash-steam", [["fill", "PressureInput", "1.1"], ["fill", "FlowInput", "1000"], ["fill", "VesselPressureInput", "0.2"]],
   "VesselPressureInput", ["FlashFractionAnswer", "FlashSteamAnswer", "CondensateAnswer"], ["FlashSteamAnswer"]],
  ["steam-turbine", [["fill", "PressureInput", "4"], ["fill", "TemperatureInput", "400"], ["fill", "OutletPressureInput", "0.4"],
                     ["fill", "EfficiencyInput", "75"], ["fill", "FlowInput", "10000"], ["fill", "GeneratorInput", "95"]],
   "OutletPressureInput", ["OutletTemperatureAnswer", "ShaftPowerAnswer", "ElectricPowerAnswer"], ["OutletTemperatureAnswer"]],
  ["pipe-flow", [["select", "StateDropdown", 1], ["fill", "PressureInput", "0.8"], ["fill", "FlowInput", "5000"],
                 ["fill", "DiameterInput", "102.3"], ["fill", "LengthInput", "100"]],
   "LengthInput", ["VelocityAnswer", "PressureDropAnswer", "OutletPressureAnswer"], ["OutletPressureAnswer"]],
];

for (const [screen, steps, edited, always, either] of STEAM) {
  test(`${screen}: the main answers are in view once typed, and above the keyboard while a field is edited`, () =>
    withPage(PHONE, async (page) => {
      const names = mainAnswers(screen);
      for (const n of always) assert.ok(names.includes(n), `${screen}: ${n} is a main answer of the layout`);
      assert.ok(either.some((n) => names.includes(n)), `${screen}: one of ${either.join(", ")} is a main answer`);
      await openScreen(page, screen);
      const order = () => page.locator("main output[data-widget]").evaluateAll((os) => os.map((o) => o.dataset.widget));
      const layoutOrder = layouts().get(screen).layout.widgets.filter((w) => w.kind === "label").map((w) => w.name);
      for (const [how, name, value] of steps) {
        if (how === "select") await page.selectOption(`[data-widget="${name}"]`, { index: value });
        else await page.fill(`[data-widget="${name}"]`, value);
      }
      await page.evaluate(() => window.scrollTo(0, 0));
      const check = async (viewport, what) => {
        const shown = await shownAnswers(page, names);
        for (const n of names) {
          assert.notEqual(shown[n], "", `${what}: ${n} has an answer`);
          const item = page.locator(`main [data-answer="${n}"]`);
          assert.ok(inViewport(await item.boundingBox(), viewport), `${what}: ${n} in view`);
          assert.equal((await item.locator(".ev-answer-value").textContent()).replace(/\s+/g, " ").trim(), shown[n],
                       `${what}: ${n} as its row shows it`);
          assert.ok(await item.evaluate((e) => {
            const r = e.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + 2, r.top + r.height / 2);
            return e.contains(hit);
          }), `${what}: ${n} not covered`);
        }
      };
      await check(PHONE.viewport, `${screen} at 360 × 740`);

      // The keyboard up: the viewport 400 px high, a field focused and typed into.
      const short = { width: 360, height: 400 };
      await page.setViewportSize(short);
      const field = page.locator(`[data-widget="${edited}"]`);
      await field.focus();
      await page.keyboard.press("End");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("5");
      await page.waitForTimeout(100);
      await check(short, `${screen} at 360 × 400 typing into ${edited}`);
      const fieldBox = await field.boundingBox();
      assert.ok(inViewport(fieldBox, short), `${edited} in view while edited`);
      const bar = await page.locator("main .ev-answers").boundingBox();
      assert.ok(fieldBox.y >= bar.y + bar.height - 0.5, `${edited} below the answers kept in view`);

      // The answers' own rows keep the layout's order, and the kept copy is no widget.
      assert.deepEqual(await order(), layoutOrder);
      assert.equal(await page.locator("main .ev-answers [data-widget]").count(), 0);
    }));
}

test("a screen without main answers gets no summary, and the steam screens' summary comes without moving anything", () =>
  withPage(PHONE, async (page) => {
    await page.addInitScript(() => {
      window.__shift = 0;
      new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__shift += e.value; })
        .observe({ type: "layout-shift", buffered: true });
    });
    await openScreen(page, "bolt");
    assert.equal(await page.locator("main .ev-answers").count(), 0);
    for (const screen of ["steam-saturation", "steam-properties"]) {
      await page.goto(`${session.server.url}#/${screen}`);
      await page.reload();
      await openScreen(page, screen);
      await page.waitForTimeout(300);
      assert.equal(await page.locator("main .ev-answers").count(), 1, screen);
      assert.equal(await page.evaluate(() => window.__shift), 0, `${screen}: nothing moved`);
    }
  }));

// ---- Steam units -------------------------------------------------------------------------------

test("the steam fields name the unit in force after their captions, and a gauge pressure shows its absolute value", () =>
  withPage(PHONE, async (page) => {
    await openScreen(page, "steam-properties");
    const caption = (name) => page.locator(`label.field:has([data-widget="${name}"])`)
      .evaluate((l) => [...l.childNodes].filter((n) => n.nodeName !== "INPUT").map((n) => n.textContent).join("").replace(/\s+/g, " ").trim());
    const input = (name) => page.locator(`[data-widget="${name}"]`);
    const note = page.locator('main [data-absolute="PressureInput"]');
    assert.equal(await caption("PressureInput"), "Pressure (MPa)");
    assert.equal(await caption("TemperatureInput"), "Temperature (°C)");

    await input("PressureInput").fill("40");
    await input("TemperatureInput").fill("400");
    assert.equal(await note.isVisible(), false, "no note under an absolute unit");
    await page.selectOption('[data-widget="PressureUnitDropdown"]', { index: 5 });
    await page.selectOption('[data-widget="TemperatureUnitDropdown"]', { index: 2 });
    assert.equal(await caption("PressureInput"), "Pressure (kgf/cm² g)");
    assert.equal(await caption("TemperatureInput"), "Temperature (°F)");
    assert.equal(await input("PressureInput").inputValue(), "40", "selecting a unit keeps the field's text");
    assert.equal(await input("TemperatureInput").inputValue(), "400");
    assert.match(await note.textContent(), /^= 41\.03323 kgf\/cm² absolute \(gauge \+ 1\.033227 kgf\/cm² atmosphere, 101\.325 kPa\)$/);

    // The absolute value typed back in the absolute unit is the same state.
    await page.selectOption('[data-widget="PressureUnitDropdown"]', { index: 3 });
    await input("PressureInput").fill("10");
    assert.match(await note.textContent(), /^= 11\.01325 bar absolute \(gauge \+ 1\.01325 bar atmosphere/);
    const gauge = await shownAnswers(page, ["EnthalpyAnswer", "EntropyAnswer", "DensityAnswer"]);
    await page.selectOption('[data-widget="PressureUnitDropdown"]', { index: 2 });
    await input("PressureInput").fill("11.01325");
    assert.equal(await note.isVisible(), false);
    assert.deepEqual(await shownAnswers(page, ["EnthalpyAnswer", "EntropyAnswer", "DensityAnswer"]), gauge);

    // Enthalpy and entropy fields, in their modes, name the energy unit's part that is theirs.
    await page.selectOption('[data-widget="ModeDropdown"]', { index: 1 });
    assert.equal(await caption("EnthalpyInput"), "Specific enthalpy (kJ/kg)");
    await input("EnthalpyInput").fill("767.3");
    await page.selectOption('[data-widget="EnergyUnitDropdown"]', { index: 1 });
    assert.equal(await caption("EnthalpyInput"), "Specific enthalpy (kcal/kg)");
    assert.equal(await input("EnthalpyInput").inputValue(), "767.3");
    await page.selectOption('[data-widget="ModeDropdown"]', { index: 2 });
    assert.equal(await caption("EntropyInput"), "Specific entropy (kcal/(kg·K))");
    await page.selectOption('[data-widget="EnergyUnitDropdown"]', { index: 0 });
    assert.equal(await caption("EntropyInput"), "Specific entropy (kJ/(kg·K))");

    // A mode without the pressure field hides its note with it.
    await page.selectOption('[data-widget="PressureUnitDropdown"]', { index: 7 });
    await page.selectOption('[data-widget="ModeDropdown"]', { index: 0 });
    assert.equal(await note.isVisible(), true);
    await page.selectOption('[data-widget="ModeDropdown"]', { index: 4 });
    assert.equal(await note.isVisible(), false);
  }));

// ---- Precision ---------------------------------------------------------------------------------

const PRECISION_CASES = [
  ["spring", [["SDInput", "0.5"], ["CDInput", "10"], ["NTInput", "12"], ["NEInput", "10"], ["FHInput", "30"], ["PLInput", "10"]],
   { SpringConstantAnswer: ["0.01kg/mm", "0.00625kg/mm"], LoadAnswer: ["0.1kg", "0.0625kg"] }],
  ["hydraulic-cylinder", [["IDInput", "2"], ["RDInput", "1"], ["PressInput", "10"], ["StrokeLengthInput", "5"],
                          ["StrokePerMinInput", "2"], ["CylinderEfficiencyInput", "0.9"], ["PumpEfficiencyInput", "0.8"]],
   { ElectricMotorAnswer: ["0kW", "0.001144792kW"], OilConsumptionAnswer: ["0.05Litter/Min", "0.05495Litter/Min"] }],
];

test("the precision setting is kept on the device and the screens compute as the runner does under it", () =>
  withPage(PHONE, async (page) => {
    const calculate = async (screen, inputs) => {
      await openScreen(page, screen);
      for (const [name, value] of inputs) await page.fill(`[data-widget="${name}"]`, value);
      await page.click('main button[data-role="primary"]');
      const names = layouts().get(screen).layout.widgets.filter((w) => w.kind === "label" && w.name).map((w) => w.name);
      return page.evaluate((names) => Object.fromEntries(names.map((n) => [n, document.querySelector(`[data-widget="${n}"]`).textContent])), names);
    };
    const runner = (screen, inputs, precision) => {
      const run = runEngcalc([`precision ${precision}`, `open ${screen}`, "frame",
                              ...inputs.map(([n, v]) => `type ${n} ${v}`), "press CalculateValues", "print", ""].join("\n"));
      assert.equal(run.status, 0, run.stderr);
      return parsePrint(run.stdout);
    };
    await openScreen(page);
    const setting = page.locator("main select[data-precision]");
    assert.equal(await setting.inputValue(), "standard");
    assert.deepEqual(await setting.locator("option").evaluateAll((os) => os.map((o) => o.value)), ["standard", "all"]);
    for (const [index, precision] of ["standard", "all"].entries()) {
      if (precision === "all") {
        await openScreen(page);
        await setting.selectOption("all");
        await page.reload();
        await openScreen(page);
        assert.equal(await setting.inputValue(), "all", "kept over a reload");
      }
      for (const [screen, inputs, expected] of PRECISION_CASES) {
        const shown = await calculate(screen, inputs);
        for (const [name, texts] of Object.entries(expected)) assert.equal(shown[name], texts[index], `${screen} ${name} (${precision})`);
        const printed = runner(screen, inputs, precision);
        for (const [name, text] of Object.entries(shown)) assert.equal(text, printed.get(name), `${screen} ${name} as the runner (${precision})`);
      }
    }
    await openScreen(page);
    await setting.selectOption("standard");
    const [screen, inputs, expected] = PRECISION_CASES[0];
    assert.equal((await calculate(screen, inputs)).SpringConstantAnswer, expected.SpringConstantAnswer[0], "back to standard");
  }));

test("a precision kept wrongly, or storage refused, leaves the standard precision", () =>
  withPage(PHONE, async (page) => {
    await page.addInitScript(() => localStorage.setItem("engcalc.precision", "everything"));
    await openScreen(page);
    assert.equal(await page.locator("main select[data-precision]").inputValue(), "standard");
    await openScreen(page, "spring");
    for (const [name, value] of PRECISION_CASES[0][1]) await page.fill(`[data-widget="${name}"]`, value);
    await page.click('main button[data-role="primary"]');
    assert.equal(await page.locator('[data-widget="SpringConstantAnswer"]').textContent(), "0.01kg/mm");
  }));

// ---- The menu ----------------------------------------------------------------------------------

test("favourites: a star on each menu button, starred screens first as links, kept on the device", () =>
  withPage(NARROW, async (page) => {
    await page.addInitScript(() => {
      window.__shift = 0;
      new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__shift += e.value; })
        .observe({ type: "layout-shift", buffered: true });
    });
    await openScreen(page);
    const screens = await page.locator('main button[data-role="navigate"]').evaluateAll((bs) => bs.map((b) => b.dataset.arg));
    const stars = await page.locator("main button[data-favourite]").evaluateAll((bs) => bs.map((b) => [b.dataset.favourite, b.getAttribute("aria-pressed")]));
    assert.deepEqual(stars, screens.map((s) => [s, "false"]), "one star per screen, none pressed");
    const links = () => page.locator("main a[data-favourite-link]").evaluateAll((as) => as.map((a) => a.getAttribute("href")));
    assert.deepEqual(await links(), []);

    await page.click('main button[data-favourite="steam-properties"]');
    await page.click('main button[data-favourite="bolt"]');
    assert.deepEqual(await links(), ["#/steam-properties", "#/bolt"]);
    assert.equal(await page.locator('main button[data-favourite="bolt"]').getAttribute("aria-pressed"), "true");
    assert.ok(await page.evaluate(() => {
      const link = document.querySelector("main a[data-favourite-link]");
      const group = document.querySelector('main > h2, main button[data-role="navigate"]');
      return (link.compareDocumentPosition(group) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
    }), "the favourites stand above the groups");
    assert.deepEqual(await page.locator('main button[data-role="navigate"]').evaluateAll((bs) => bs.map((b) => b.dataset.arg)),
                     screens, "each screen keeps exactly one menu button");
    await page.evaluate(() => window.scrollTo(0, 0));
    for (const link of await page.locator("main a[data-favourite-link]").all()) {
      assert.ok(inViewport(await link.boundingBox(), NARROW.viewport), "a favourite in view and whole");
    }

    // Kept over a reload, drawn without moving the menu; a favourite opens its screen in place.
    await page.evaluate(() => { window.__shift = 0; });
    await page.reload();
    await openScreen(page);
    await page.waitForTimeout(300);
    assert.deepEqual(await links(), ["#/steam-properties", "#/bolt"]);
    assert.equal(await page.evaluate(() => window.__shift), 0, "favourites come in without moving the menu");
    const entries = await page.evaluate(() => history.length);
    await page.click('main a[data-favourite-link][href="#/bolt"]');
    await page.locator('main[data-screen="bolt"]').waitFor();
    assert.equal(await page.evaluate(() => history.length), entries, "a favourite adds no history entry");
    await page.click('main button[data-role="back"]');
    await openScreen(page);
    await page.click('main button[data-favourite="steam-properties"]');
    assert.deepEqual(await links(), ["#/bolt"], "unstarred");
    assert.equal(await page.locator('main button[data-favourite="steam-properties"]').getAttribute("aria-pressed"), "false");

    // Searching hides a screen's star with its button.
    await page.fill("main input[data-search]", "psi");
    assert.equal(await page.locator('main button[data-favourite="bolt"]').isVisible(), false);
    assert.equal(await page.locator('main button[data-favourite="pressure"]').isVisible(), true);
  }));

test("favourites kept in another shape, or storage refused, leave a working menu", async () => {
  for (const kept of ['{"bolt":1}', '[1, "no-such-screen", "bolt", "bolt"]', "not json", null]) {
    await withPage(PHONE, async (page) => {
      await page.addInitScript((kept) => {
        if (kept === null) {
          Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } });
        } else {
          localStorage.setItem("engcalc.favourites", kept);
        }
      }, kept);
      await openScreen(page);
      const links = await page.locator("main a[data-favourite-link]").evaluateAll((as) => as.map((a) => a.getAttribute("href")));
      assert.deepEqual(links, kept?.includes('"bolt", "bolt"') ? ["#/bolt"] : [], String(kept));
      await page.click('main button[data-favourite="flow"]');
      assert.equal(await page.locator('main button[data-favourite="flow"]').getAttribute("aria-pressed"), "true", String(kept));
      assert.ok((await page.locator("main a[data-favourite-link]").evaluateAll((as) => as.map((a) => a.getAttribute("href")))).includes("#/flow"));
    });
  }
});

test("the group index jumps to each group, recent screens fit at 320 px, Enter opens the first match", () =>
  withPage(NARROW, async (page) => {
    await page.addInitScript(() => localStorage.setItem("engcalc.recent",
      JSON.stringify(["steam-properties", "hydraulic-cylinder", "kinetic-potential"])));
    await openScreen(page);
    const groups = await page.locator("main > h2").evaluateAll((hs) => hs.filter((h) => h.nextElementSibling?.matches("button[data-role='navigate']"))
      .map((h) => [h.textContent, h.nextElementSibling.dataset.arg]));
    const headings = groups.map(([text]) => text);
    const jumps = page.locator("main .ev-groups button");
    assert.deepEqual(await jumps.evaluateAll((bs) => bs.map((b) => b.textContent)), headings);
    for (const jump of await jumps.all()) assert.ok(inViewport(await jump.boundingBox(), NARROW.viewport), "the index in the first view");
    const last = headings[headings.length - 1];
    await page.click(`main .ev-groups button:text-is("${last}")`);
    const box = await page.locator(`main > h2:text-is("${last}")`).boundingBox();
    assert.ok(box.y >= 0 && box.y < 60, `${last} at the top of the view: ${box.y}`);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.arg), groups[groups.length - 1][1], "the group's first screen focused");

    await page.evaluate(() => window.scrollTo(0, 0));
    const nav = await page.locator("main .ev-recent").boundingBox();
    const recents = await page.locator("main a[data-recent]").all();
    assert.equal(recents.length, 3);
    for (const a of recents) {
      const r = await a.boundingBox();
      assert.ok(r.x >= nav.x - 0.5 && r.x + r.width <= nav.x + nav.width + 0.5, `${await a.textContent()} within its row`);
      assert.ok(r.width >= 40, "a recent screen wide enough to read");
    }

    await page.fill("main input[data-search]", "psi");
    const first = await page.locator('main button[data-role="navigate"]:visible').first().getAttribute("data-arg");
    await page.press("main input[data-search]", "Enter");
    await page.locator(`main[data-screen="${first}"]`).waitFor();
    await page.click('main button[data-role="back"]');
    await openScreen(page);
    await page.fill("main input[data-search]", "no such thing at all");
    await page.press("main input[data-search]", "Enter");
    assert.equal(await page.locator("main").getAttribute("data-screen"), "menu", "Enter with no match stays");
  }));

// ---- Layout ------------------------------------------------------------------------------------

const WORKING = () => layouts().get("menu").layout.widgets.filter((w) => w.role === "navigate").map((w) => w.argument);

test("at 320 px the preset groups stay within the column and nothing is wider than the screen", () =>
  withPage(NARROW, async (page) => {
    for (const screen of ["bolt", "spring", "conveyor", "boiler-efficiency", "steam-boiler"]) {
      await openScreen(page, screen);
      const presets = await page.locator("main .preset").evaluateAll((ps) => {
        const main = document.querySelector("main").getBoundingClientRect();
        return ps.map((p) => { const r = p.getBoundingClientRect(); return [r.left - main.left, main.right - r.right]; });
      });
      assert.ok(presets.length > 0 || screen === "steam-boiler", `${screen}: has preset groups`);
      for (const [left, right] of presets) assert.ok(left >= -0.5 && right >= -0.5, `${screen}: a group ${left}, ${right} past the column`);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${screen}: wider than the screen`);
    }
  }));

test("each screen has one primary action, quieter secondary ones, and a way back at its top", () =>
  withPage(PHONE, async (page) => {
    for (const screen of WORKING()) {
      await openScreen(page, screen);
      const buttons = await page.locator("main button:visible").evaluateAll((bs) => bs.filter((b) => !b.matches(".ev-copy")).map((b) => {
        const s = getComputedStyle(b);
        return { primary: b.dataset.role === "primary", background: s.backgroundColor, border: parseFloat(s.borderTopWidth) > 0 ? s.borderTopColor : "none" };
      }));
      const primaries = buttons.filter((b) => b.primary);
      if (primaries.length) {
        const accent = primaries[0].background;
        for (const b of buttons.filter((b) => !b.primary)) {
          assert.notEqual(b.background, accent, `${screen}: a secondary button filled like the primary`);
          assert.notEqual(b.border, accent, `${screen}: a secondary button outlined in the primary's colour`);
        }
      }
      const back = page.locator("main a.top-back");
      assert.equal(await back.count(), 1, `${screen}: a way back at the top`);
      assert.ok(inViewport(await back.boundingBox(), PHONE.viewport), `${screen}: the way back in the first view`);
      const title = await page.locator("main h1").boundingBox();
      assert.ok((await back.boundingBox()).y < title.y + title.height / 2, `${screen}: on the title's first line or above it`);
      assert.equal(await page.locator('main button[data-role="back"]').count(), 1, `${screen}: the Menu button stays`);
    }
    const entries = await page.evaluate(() => history.length);
    await page.click("main a.top-back");
    await page.locator('main[data-screen="menu"]').waitFor();
    assert.equal(await page.evaluate(() => history.length), entries, "the way back adds no history entry, as the button");
  }));

test("from 900 px inputs and answers stand side by side and figures grow", () =>
  withPage(DESK, async (page) => {
    for (const screen of ["conveyor", "bolt", "steam-properties", "spring"]) {
      await openScreen(page, screen);
      const [input, answer] = await Promise.all([page.locator("main input[data-widget]").first().boundingBox(),
                                                 page.locator("main .result").first().boundingBox()]);
      assert.ok(answer.x >= input.x + input.width, `${screen}: the answers beside the inputs`);
      assert.ok(answer.y < DESK.viewport.height, `${screen}: the first answer in the first view`);
    }
    // Below 900 px one column: from 900 px the screen is at most four fifths as tall.
    const tall = async (width) => {
      await page.setViewportSize({ width, height: DESK.viewport.height });
      await openScreen(page, "conveyor");
      return page.evaluate(() => document.documentElement.scrollHeight);
    };
    const [narrow, wide] = [await tall(880), await tall(DESK.viewport.width)];
    assert.ok(wide <= 0.8 * narrow, `conveyor ${wide} px tall at 1280 px, ${narrow} px at 880 px`);
    await openScreen(page, "steam-properties");
    await page.fill('[data-widget="PressureInput"]', "1");
    await page.fill('[data-widget="TemperatureInput"]', "300");
    const diagram = page.locator('main svg[data-figure="ts-diagram"]');
    await diagram.waitFor();
    assert.ok((await diagram.boundingBox()).width >= 480, "the diagram grows with its column");
  }));

test("the sketches' labels stand clear of their leader lines", () =>
  withPage(PHONE, async (page) => {
    for (const screen of ["conveyor", "air-cylinder", "hydraulic-cylinder", "bolt", "pipe", "spring"]) {
      await openScreen(page, screen);
      const sketch = page.locator('main svg[data-figure="sketch"]');
      await sketch.locator("text").first().waitFor();
      const crossings = await sketch.evaluate((svg) => {
        const boxes = [...svg.querySelectorAll("text")].map((t) => [t.textContent, t.getBoundingClientRect()]);
        const found = [];
        for (const line of svg.querySelectorAll("polyline.fig-axis, polyline[class*='axis']")) {
          const m = line.getScreenCTM();
          const points = [...line.points].map((p) => new DOMPoint(p.x, p.y).matrixTransform(m));
          for (let i = 1; i < points.length; i++) {
            const [a, b] = [points[i - 1], points[i]];
            for (const [text, r] of boxes) {
              // A segment crosses a box when one of its sample points falls inside it.
              for (let k = 0; k <= 40; k++) {
                const x = a.x + (b.x - a.x) * k / 40, y = a.y + (b.y - a.y) * k / 40;
                if (x > r.left + 0.5 && x < r.right - 0.5 && y > r.top + 1 && y < r.bottom - 1) { found.push(text); break; }
              }
            }
          }
        }
        return [...new Set(found)];
      });
      assert.deepEqual(crossings, [], `${screen}: lines through labels`);
    }
  }));
