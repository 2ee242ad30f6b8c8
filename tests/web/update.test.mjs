// Updates of the installed page: a copy of the site is served and loaded until its service
// worker keeps it; then a file changes on the server, with the worker re-stamped as the build
// does it, or without (a build that forgot to). Either way the next start tells the user that a
// new version is ready, their word takes it, and a start with no page open takes it too.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { appendFileSync } from "node:fs";
import { join } from "node:path";
import { startServer, launchBrowser, newPage, openApp, copySite, restamp, removeCopies, untilControlled } from "./support.mjs";

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  removeCopies();
});

// A visible change of the site: the stylesheet names its build.
function setBuild(dir, build) {
  appendFileSync(join(dir, "style.css"), `\n:root { --site-build: "${build}"; }\n`);
}

const shownBuild = (page) =>
  page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--site-build").trim());

for (const restamped of [true, false]) {
  test(`a new version ${restamped ? "with" : "without"} a new service worker stamp is offered, then taken`, async () => {
    const dir = copySite();
    setBuild(dir, 1);
    restamp(dir);
    const server = await startServer(dir);
    const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
    try {
      let page = await newPage(context);
      await openApp(page, server.url);
      await untilControlled(page);
      assert.equal(await shownBuild(page), '"1"');
      const notice = page.locator("#update");
      assert.ok(await notice.isHidden(), "no update offered while the site is unchanged");

      // Version 2: told at the next start; the page runs the copy it started from until the user says.
      setBuild(dir, 2);
      if (restamped) restamp(dir);
      await page.reload();
      await page.locator('main[data-screen="menu"]').waitFor();
      await notice.waitFor({ state: "visible" });
      assert.match(await notice.textContent(), /new version/i);
      assert.equal(await shownBuild(page), '"1"');
      await Promise.all([page.waitForEvent("load"), page.click("#update-take")]);
      await page.locator('main[data-screen="menu"]').waitFor();
      assert.equal(await shownBuild(page), '"2"');
      assert.ok(await notice.isHidden());
      assert.deepEqual(page.problems, []);

      // Version 3, offered and left: the next start with no page of the app open takes it.
      setBuild(dir, 3);
      if (restamped) restamp(dir);
      await page.reload();
      await notice.waitFor({ state: "visible" });
      assert.deepEqual(page.problems, []);
      await page.close();
      page = await newPage(context);
      await openApp(page, server.url);
      assert.equal(await shownBuild(page), '"3"');
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      server.stop();
    }
  });
}

const fetchedText = (page, file) => page.evaluate((f) => fetch(f).then((r) => r.text()), file);
const cacheNames = (page) => page.evaluate(() => caches.keys());

// Resolves once `ready()` (run in the page, maybe async) is true; fails after `timeout` ms.
async function until(page, ready, arg, timeout = 20000) {
  const end = Date.now() + timeout;
  while (!(await page.evaluate(ready, arg))) {
    if (Date.now() > end) throw new Error(`not so after ${timeout} ms: ${ready}`);
    await page.waitForTimeout(200);
  }
}

// Two tabs of one browser: the update taken in one leaves the other on the files it started
// with until it reloads (its later requests too: the layouts, the steam module, the page),
// and the copy it ran on goes once no tab runs on it.
test("after an update taken in one tab, another open tab keeps its own version's files until it reloads", async () => {
  const dir = copySite();
  setBuild(dir, 1);
  restamp(dir);
  const server = await startServer(dir);
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  try {
    const first = await newPage(context);
    await openApp(first, server.url);
    await untilControlled(first);
    const other = await newPage(context);
    await openApp(other, server.url);
    await untilControlled(other);
    const files = ["./layouts.json", "./steam.wasm", "./", "./style.css"];
    const before = await Promise.all(files.map((f) => fetchedText(other, f)));

    setBuild(dir, 2);
    for (const file of ["layouts.json", "index.html"]) appendFileSync(join(dir, file), "\n");
    // A custom section of one byte's name: the module still compiles.
    appendFileSync(join(dir, "steam.wasm"), Buffer.from([0x00, 0x02, 0x01, 0x78]));
    restamp(dir);
    await first.reload();
    await first.locator("#update").waitFor({ state: "visible" });
    await Promise.all([first.waitForEvent("load"), first.click("#update-take")]);
    await first.locator('main[data-screen="menu"]').waitFor();
    assert.equal(await shownBuild(first), '"2"');

    assert.equal(await shownBuild(other), '"1"');
    const after = await Promise.all(files.map((f) => fetchedText(other, f)));
    files.forEach((f, i) => assert.equal(after[i].length, before[i].length, `${f} is the tab's own version's`));
    assert.ok(after[3].includes('--site-build: "1"'));
    // The steam screen still opens there, with the steam module of its version.
    await other.click('main button[data-arg="steam-properties"]');
    await other.locator('main[data-screen="steam-properties"]').waitFor();

    await other.reload();
    await other.locator('html[data-engcalc] main[data-screen="steam-properties"]').waitFor();
    assert.equal(await shownBuild(other), '"2"');
    assert.ok((await fetchedText(other, "./style.css")).includes('--site-build: "2"'));
    // No tab runs on the old copy any more: the next check drops it.
    await until(other, async () => (await caches.keys()).join() === "engcalc-site");
    assert.deepEqual(first.problems, []);
    assert.deepEqual(other.problems, []);
  } finally {
    await context.close();
    server.stop();
  }
});

// The browser clears the site's caches (storage pressure, the user's setting): the next start
// fills the copy again from the server, and offers no update, as nothing changed.
test("a cleared cache is filled again and not taken for an update", async () => {
  const dir = copySite();
  restamp(dir);
  const server = await startServer(dir);
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  try {
    const page = await newPage(context);
    await openApp(page, server.url);
    await untilControlled(page);
    const held = async () => page.evaluate(async () => (await (await caches.open("engcalc-site")).keys()).length);
    const files = await held();
    await page.evaluate(async () => { for (const name of await caches.keys()) await caches.delete(name); });
    await page.reload();
    await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
    // Until the worker has checked: the copy is whole again, or an update is offered.
    await until(page, async (n) => !document.getElementById("update").hidden ||
      (await caches.has("engcalc-site") && (await (await caches.open("engcalc-site")).keys()).length === n), files);
    await page.waitForTimeout(500);
    assert.ok(await page.locator("#update").isHidden(), "no update offered");
    assert.equal(await held(), files);
    assert.deepEqual(await cacheNames(page), ["engcalc-site"]);

    await context.setOffline(true);
    await page.reload();
    await page.locator('html[data-engcalc] main[data-screen="menu"]').waitFor();
    assert.deepEqual(page.problems, []);
  } finally {
    await context.close();
    server.stop();
  }
});
