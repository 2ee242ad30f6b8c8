// Accessibility of every screen and article as a phone shows them, in the light and the dark
// scheme: axe-core finds no violation on a screen's start state, with its inputs typed (and the
// calculation pressed), with answers gone stale, in each mode that shows other fields and with a
// field that cannot be read; on the menu also with recent screens and with a search. The screens
// are taken from the built site's layouts, so a new screen is checked without being named here.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { openApp, pageSession, layouts, articleAddresses } from "./support.mjs";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };

// A state every steam screen takes as valid in each of its modes (at 1 MPa, 200 °C, 2800 kJ/kg and
// 6.6 kJ/(kg·K) are superheated steam; 0.5 is wet steam); any other field gets 1.
const VALUES = { PressureInput: "1", TemperatureInput: "200", EnthalpyInput: "2800", EntropyInput: "6.6",
                 QualityInput: "0.5" };

const session = pageSession();

async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const step = () => (--left > 0 ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
    setTimeout(done, 5000);
  }), n);
}

// Types the whole text into a field as one paste.
async function type(page, name, text) {
  await page.locator(`main [data-widget="${name}"]`).evaluate((e, t) => {
    e.value = t;
    e.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// Presses each calculation the screen shows, so its answers appear.
async function calculate(page, widgets) {
  for (const w of widgets.filter((w) => w.kind === "button" && w.role === "primary")) {
    const button = page.locator(`main [data-action="${w.action}"]`);
    if (await button.isVisible()) await button.click();
  }
  await frames(page, 3);
}

// The texts of the screen's answers.
function answers(page, widgets) {
  const names = widgets.filter((w) => w.kind === "label").map((w) => w.name);
  return page.evaluate((all) => all.map((n) => document.querySelector(`main [data-widget="${n}"]`)?.textContent), names);
}

// axe-core's violations on the page as lines "id (impact): help" and their targets. Each answer
// row is covered by its own transparent copy button, behind which axe cannot tell the text's
// background; a second pass with those buttons hidden checks the contrast of the rows' text.
async function violations(page) {
  if (!(await page.evaluate(() => typeof window.axe === "object"))) await page.evaluate(AXE);
  const found = await page.evaluate(async () => {
    const seen = new Set();
    const why = (n) => [...n.any, ...n.all, ...n.none].slice(0, 1).map((c) => ` [${c.message}]`).join("");
    const list = (result, pass) => result.violations.map((v) => ({
      id: v.id, impact: v.impact, help: `${v.help}${pass}`,
      targets: v.nodes.map((n) => `${n.target.join(" ")}${why(n)}`)
        .filter((t) => !seen.has(`${v.id} ${t}`) && seen.add(`${v.id} ${t}`)),
    })).filter((v) => v.targets.length > 0);
    const all = list(await window.axe.run(document, { resultTypes: ["violations"] }), "");
    const covers = [...document.querySelectorAll(".result > button.ev-copy")];
    for (const b of covers) b.style.visibility = "hidden";
    try {
      const rows = await window.axe.run(document, { runOnly: ["color-contrast"], resultTypes: ["violations"] });
      return all.concat(list(rows, " (beneath the copy buttons)"));
    } finally {
      for (const b of covers) b.style.visibility = "";
    }
  });
  return found.map((v) => `${v.id} (${v.impact}): ${v.help}\n      ${v.targets.join("\n      ")}`);
}

// The screens are checked a few at a time, each on its own page.
describe("accessibility", { concurrency: 4 }, () => {
  for (const colorScheme of ["light", "dark"]) {
    for (const [name, { layout }] of layouts()) {
      test(`axe-core finds no violation on ${name} in ${colorScheme}`, () =>
        session.withPage({ ...PHONE, colorScheme }, async (page) => {
          await page.emulateMedia({ colorScheme });
          await openApp(page, session.server.url, name);
          await frames(page, 3);
          const found = [];
          const check = async (state) => {
            for (const line of await violations(page)) found.push(`${name} ${colorScheme}, ${state}: ${line}`);
          };
          await check("start");
          const before = await answers(page, layout.widgets);

          if (name === "menu") {
            // The menu with its recent screens, then filtered by a search, then by one that finds nothing.
            await openApp(page, session.server.url, "bolt");
            await openApp(page, session.server.url, "steam-properties");
            await openApp(page, session.server.url, "menu");
            await frames(page, 3);
            await check("with recent screens");
            for (const text of ["steam", "qqqq"]) {
              await page.locator("main input[data-search]").fill(text);
              await frames(page, 2);
              await check(`searched for "${text}"`);
            }
          }

          const inputs = layout.widgets.filter((w) => w.kind === "input");
          if (inputs.length > 0) {
            for (const w of inputs) await type(page, w.name, VALUES[w.name] ?? "1");
            await frames(page, 2);
            await calculate(page, layout.widgets);
            assert.notDeepEqual(await answers(page, layout.widgets), before, `${name}: the typed inputs show answers`);
            await check("inputs typed");
            // A calculator's answers marked as belonging to the earlier inputs.
            if (layout.widgets.some((w) => w.kind === "button" && w.role === "primary")) {
              await type(page, inputs[0].name, "2");
              await frames(page, 2);
              await check("inputs changed since the calculation");
            }
          }

          // Each mode of a drop-down that shows some fields and hides others.
          const modes = new Set(inputs.map((w) => w.shownWith).filter(Boolean));
          for (const mode of modes) {
            const options = layout.widgets.find((w) => w.name === mode).options;
            for (let index = 1; index < options.length; ++index) {
              await page.locator(`main [data-widget="${mode}"]`).selectOption({ index });
              await frames(page, 2);
              await calculate(page, layout.widgets);
              await check(`${mode} "${options[index]}"`);
            }
          }

          // A field that cannot be read, marked as such.
          const shown = [];
          for (const w of inputs) if (await page.locator(`main [data-widget="${w.name}"]`).isVisible()) shown.push(w.name);
          if (shown.length > 0) {
            await type(page, shown[0], "x");
            await frames(page, 2);
            await calculate(page, layout.widgets);
            await check(`${shown[0]} unreadable`);
          }
          assert.deepEqual(found, [], `axe-core violations:\n${found.join("\n")}`);
        }));
    }

    for (const address of new Set(Object.values(articleAddresses()))) {
      test(`axe-core finds no violation on the article ${address} in ${colorScheme}`, () =>
        session.withPage({ ...PHONE, colorScheme }, async (page) => {
          await page.emulateMedia({ colorScheme });
          await page.goto(`${session.server.url}${address.slice(1)}`);
          await page.locator("h1").waitFor();
          const found = (await violations(page)).map((line) => `${address} ${colorScheme}: ${line}`);
          assert.deepEqual(found, [], `axe-core violations:\n${found.join("\n")}`);
        }));
    }
  }
});
