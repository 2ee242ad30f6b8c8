// What the page does when a file it needs cannot be had: the app's module (engcalc.js or
// engcalc.wasm answering 404, cut short or garbage), a kept copy damaged on the device behind
// its real ETag, or the steam library (steam.wasm) for a menu tap or a link. The page says so
// in plain words in an alert where the user is looking, never looks alive while dead, and its
// Retry loads the file again; a link's inputs come with the retry and never later by hand.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { site, newPage, openApp, layouts, pageSession, untilControlled } from "./support.mjs";

const PHONE = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
const NO_WORKER = { ...PHONE, serviceWorkers: "block" };

// The server and the browser, started once for the file.
const session = pageSession();

const bytes = (file) => readFileSync(join(site, file));
// Each way a file may fail, as a route's answer.
const FAULTS = {
  missing: () => ({ status: 404, contentType: "text/plain", body: "not found" }),
  truncated: (file, type) => ({ status: 200, contentType: type, body: bytes(file).subarray(0, bytes(file).length >> 1) }),
  garbage: (file, type) => ({ status: 200, contentType: type, body: Buffer.from("this is not what was asked for\n".repeat(40)) }),
};
const TYPES = { "engcalc.js": "text/javascript", "engcalc.wasm": "application/wasm", "steam.wasm": "application/wasm" };

async function failing(page, file, fault) {
  const pattern = `**/${file}`;
  await page.route(pattern, (route) => route.fulfill(FAULTS[fault](file, TYPES[file])));
  return () => page.unroute(pattern);
}

const alertText = async (page) => (await page.getByRole("alert").textContent()).replace(/\s+/g, " ").trim();

for (const [file, fault] of [["engcalc.js", "missing"], ["engcalc.js", "truncated"], ["engcalc.wasm", "missing"],
                             ["engcalc.wasm", "truncated"], ["engcalc.wasm", "garbage"]]) {
  test(`${file} ${fault}: the page says the calculator could not be loaded, and Retry loads it`, async () => {
    const context = await session.browser.newContext(NO_WORKER);
    try {
      const page = await newPage(context);
      const heal = await failing(page, file, fault);
      await page.goto(session.server.url);
      const alert = page.getByRole("alert");
      await alert.waitFor();
      assert.match(await alertText(page), /^The calculator could not be loaded\. Check the connection, then try again\. Retry$/);
      // Dead, and looking it: dimmed, taking no input, not live; a tap queues nothing.
      assert.equal(await page.evaluate(() => document.documentElement.dataset.failed), "app");
      assert.equal(await page.evaluate(() => document.getElementById("screen").inert), true);
      assert.equal(await page.locator("html[data-engcalc]").count(), 0);
      assert.ok(await page.locator("main").evaluate((m) => Number(getComputedStyle(m).opacity) < 0.6));
      assert.ok(page.problems.some((p) => /calculator's module could not be loaded/.test(p)), page.problems.join("\n"));

      await heal();
      await page.getByRole("button", { name: "Retry" }).click();
      await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
      assert.equal(await alert.count(), 0, "the alert is gone");
      assert.equal(await page.evaluate(() => document.documentElement.hasAttribute("data-failed")), false);
      await page.click('main button[data-arg="length"]');
      await page.locator('main[data-screen="length"]').waitFor();
      await page.fill('[data-widget="NBInput"]', "1000");
      await page.waitForFunction(() => document.querySelector('[data-widget="mAnswer"]').textContent === "1");
    } finally {
      await context.close();
    }
  });
}

// A kept engcalc.wasm replaced by garbage that keeps the real ETag: the update check cannot see
// it, the page fails to compile it, and Retry has the service worker drop it against the
// build's content hash and fetch it again; the next start uses the repaired copy.
test("a kept copy that does not compile is dropped and fetched again", async () => {
  const context = await session.browser.newContext(PHONE);
  try {
    const page = await newPage(context);
    await openApp(page, session.server.url);
    await untilControlled(page);
    const size = await page.evaluate(async () => {
      const cache = await caches.open("engcalc-site");
      const url = new URL("engcalc.wasm", location.href).href;
      const kept = await cache.match(url);
      await cache.put(url, new Response("garbage, not a module", { headers: kept.headers }));
      return (await (await cache.match(url)).arrayBuffer()).byteLength;
    });
    assert.equal(size, 21);
    await page.reload();
    await page.getByRole("alert").waitFor();
    assert.match(await alertText(page), /The calculator could not be loaded/);
    await page.getByRole("button", { name: "Retry" }).click();
    await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
    const repaired = await page.evaluate(async () =>
      (await (await (await caches.open("engcalc-site")).match(new URL("engcalc.wasm", location.href).href)).arrayBuffer()).byteLength);
    assert.equal(repaired, bytes("engcalc.wasm").length);
    await page.reload();
    await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
    assert.equal(await page.getByRole("alert").count(), 0);
    assert.ok(page.problems.every((p) => /could not be loaded|compile|instantiation|Aborted/i.test(p)), JSON.stringify(page.problems));
  } finally {
    await context.close();
  }
});

test("a menu tap on a screen whose library cannot be had says so, and Retry opens it", async () => {
  for (const fault of ["missing", "garbage"]) {
    const context = await session.browser.newContext(NO_WORKER);
    try {
      const page = await newPage(context);
      const heal = await failing(page, "steam.wasm", fault);
      await openApp(page, session.server.url);
      const button = page.locator('main button[data-arg="steam-properties"]');
      const title = await button.textContent();
      await button.click();
      await page.getByRole("alert").waitFor();
      assert.equal(await alertText(page), `“${title}” could not be opened: its part of the calculator (steam) did not load. ` +
                   "Check the connection, then try again. Retry", fault);
      assert.equal(await page.locator("main").getAttribute("data-screen"), "menu");
      assert.equal(await button.getAttribute("aria-busy"), null, "the button is not left busy");
      assert.equal(await page.evaluate(() => document.getElementById("screen").inert), false, "the menu works on");
      await heal();
      await page.getByRole("button", { name: "Retry" }).click();
      await page.locator('main[data-screen="steam-properties"]').waitFor();
      assert.equal(await page.getByRole("alert").count(), 0);
      assert.ok(page.problems.every((p) => /steam|404|ERR_FAILED|Service Worker/.test(p)), page.problems.join("\n"));
    } finally {
      await context.close();
    }
  }
});

// A steam link whose library answers 503: the menu says so and keeps the link; its Retry opens
// the screen with the link's values, and the screen opened by hand later has none of them.
test("a link to a screen whose library cannot be had keeps its inputs for the retry only", async () => {
  const start = layouts().get("steam-properties");
  const startText = (name) => start.start.texts[start.layout.widgets.findIndex((w) => w.name === name)] ?? "";
  const fields = (page) => page.evaluate(() => ["PressureInput", "TemperatureInput"]
    .map((n) => document.querySelector(`[data-widget="${n}"]`).value));
  for (const retry of [true, false]) {
    const context = await session.browser.newContext(NO_WORKER);
    try {
      const page = await newPage(context);
      await page.route("**/steam.wasm", (route) => route.fulfill({ status: 503, body: "busy" }));
      await page.goto(`${session.server.url}#/steam-properties?PressureInput=7&TemperatureInput=300`);
      await page.locator('html[data-engcalc] main[data-screen="menu"][data-everyday]').waitFor();
      await page.getByRole("alert").waitFor();
      assert.match(await alertText(page), /could not be opened/);
      await page.unroute("**/steam.wasm");
      if (retry) {
        await page.getByRole("button", { name: "Retry" }).click();
        await page.locator('main[data-screen="steam-properties"][data-everyday]').waitFor();
        await page.waitForFunction(() => document.querySelector('[data-widget="TemperatureInput"]').value === "300");
        assert.deepEqual(await fields(page), ["7", "300"]);
      } else {
        await page.click('main button[data-arg="steam-properties"]');
        await page.locator('main[data-screen="steam-properties"][data-everyday]').waitFor();
        await page.waitForTimeout(300);
        assert.deepEqual(await fields(page), [startText("PressureInput"), startText("TemperatureInput")],
                         "a screen opened by hand gets no inputs of a link that failed");
      }
      assert.equal(await page.getByRole("alert").count(), 0);
    } finally {
      await context.close();
    }
  }
});
