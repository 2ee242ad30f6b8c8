// The page's safety: the server sends a Content-Security-Policy that the browser enforces, no
// text a user types (or puts in the address) ever becomes markup, and articles open without a
// handle back to the app.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { startServer, launchBrowser, newPage, openApp, navigateAction, articleAddresses } from "./support.mjs";

const PAYLOAD = "<img src=x onerror=alert(1)>";
const GOTO = navigateAction();
// The article buttons, as the layouts list what each opens.
const ARTICLE_ACTIONS = Object.keys(articleAddresses());
// Buttons that leave the screen or open something; every other button is an operation to run.
const NOT_OPERATIONS = new Set([GOTO, "ShowInterstitial", ...ARTICLE_ACTIONS]);

let server, browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// Records, from before any page script runs, every element added anywhere in the document,
// every policy violation and every call of the dialog functions.
function watch() {
  window.__added = [];
  window.__violations = [];
  window.__dialogs = [];
  for (const name of ["alert", "confirm", "prompt"]) {
    const original = window[name];
    window[name] = (...args) => { window.__dialogs.push(`${name}(${args.join()})`); return original.apply(window, args); };
  }
  document.addEventListener("securitypolicyviolation", (e) => window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`));
  // The page's own drawing from the app's texts is no markup of the user's: a figure's content and
  // the mark of a unit inside a result's text (an element holding the layout's unit alone).
  const own = (parent, node) => parent.closest?.("svg[data-figure]") ||
    (parent.matches?.("output") && node.matches(".unit") && node.children.length === 0);
  new MutationObserver((list) => {
    for (const m of list) {
      for (const node of m.addedNodes) {
        if (node.nodeType === Node.ELEMENT_NODE && !own(m.target, node)) window.__added.push(node.outerHTML.slice(0, 80));
      }
    }
  }).observe(document, { subtree: true, childList: true });
}

async function withWatchedPage(body) {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  try {
    await context.addInitScript(watch);
    const page = await newPage(context);
    page.dialogs = [];
    page.on("dialog", (d) => { page.dialogs.push(d.message()); d.dismiss().catch(() => {}); });
    page.fetched = [];
    page.on("request", (r) => page.fetched.push(new URL(r.url()).pathname));
    await body(page, context);
  } finally {
    await context.close();
  }
}

async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const step = () => (--left > 0 ? requestAnimationFrame(step) : done());
    requestAnimationFrame(step);
    setTimeout(done, 5000);  // frames stop when the page is hidden; never wait forever
  }), n);
}

test("the server sends the security policy with every response, and the page carries it too", async () => {
  const context = await browser.newContext();
  try {
    for (const path of ["", "index.html", "app.js", "engcalc.js", "engcalc.wasm", "style.css", "sw.js",
                        "manifest.webmanifest", "13?category=7", "18.html", "no-such-file"]) {
      const answer = await context.request.get(`${server.url}${path}`);
      const policy = answer.headers()["content-security-policy"] || "";
      assert.match(policy, /(^|; )default-src 'self'(;|$)/, path);
      assert.match(policy, /(^|; )script-src 'self' 'wasm-unsafe-eval'(;|$)/, path);
      assert.match(policy, /(^|; )object-src 'none'(;|$)/, path);
      assert.match(policy, /(^|; )base-uri 'none'(;|$)/, path);
      assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*/, path);
      assert.equal(answer.headers()["x-content-type-options"], "nosniff", path);
    }
    const wasm = await context.request.get(`${server.url}engcalc.wasm`);
    assert.equal(wasm.headers()["content-type"], "application/wasm");
    const index = await (await context.request.get(server.url)).text();
    assert.doesNotMatch(index, /<script(?![^>]*\bsrc=)/, "no inline script");
    assert.doesNotMatch(index, /\son[a-z]+=/i, "no inline event handler");
    assert.match(index, /<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self' 'wasm-unsafe-eval';/);
  } finally {
    await context.close();
  }
});

test("the browser enforces the policy: markup put into the page by hand runs no script", () =>
  withWatchedPage(async (page) => {
    await openApp(page, server.url);
    await page.evaluate((html) => {
      document.querySelector("main").insertAdjacentHTML("beforeend", html);
      const s = document.createElement("script");
      s.textContent = "window.__inline = 1";
      document.body.append(s);
    }, PAYLOAD.replace("alert(1)", "window.__ran=1"));
    await page.waitForFunction(() => window.__violations.length >= 2, null, { timeout: 5000 });
    assert.deepEqual(await page.evaluate(() => [window.__ran, window.__inline]), [undefined, undefined]);
    assert.deepEqual(page.dialogs, []);
    const violations = await page.evaluate(() => window.__violations);
    assert.ok(violations.every((v) => v.startsWith("script-src")), violations.join("; "));
  }));

test("text typed into every field of every screen stays text", { timeout: 180000 }, () =>
  withWatchedPage(async (page) => {
    await openApp(page, server.url);
    const screens = await page.locator(`main button[data-action="${GOTO}"]`)
      .evaluateAll((buttons) => buttons.map((b) => b.dataset.arg));
    assert.equal(screens.length, 32);  // every working screen, the steam and water ones and the steam system (pipe-flow too) included
    let fields = 0;
    let held = 0;
    for (const screen of screens) {
      await page.click(`main button[data-action="${GOTO}"][data-arg="${screen}"]`);
      await page.locator(`main[data-screen="${screen}"]`).waitFor();
      await frames(page, 2);
      // The page's own drawing (figures, the unit marks in results) comes and goes with the results.
      const shape = () => page.evaluate(() => [...document.querySelectorAll("*")]
        .filter((e) => !e.matches("output > .unit, svg[data-figure] *")).map((e) => e.tagName).join());
      const before = await shape();
      await page.evaluate(() => { window.__added = []; });
      const inputs = await page.locator("main input").all();
      for (const input of inputs) {
        if (!(await input.isVisible())) {
          // A field another mode of the screen reads: typed in as the page's other modules do.
          await input.evaluate((e, text) => {
            e.value = text;
            e.dispatchEvent(new Event("input", { bubbles: true }));
          }, `${PAYLOAD}9`);
          continue;
        }
        await input.fill(PAYLOAD);
        await input.press("End");
        await input.pressSequentially("9");
      }
      fields += inputs.length;
      // Each field holds the typed text, or the app's own text where a preset refreshes it.
      for (const input of inputs) {
        const value = await input.inputValue();
        if (value === `${PAYLOAD}9`) held += 1;
        else assert.doesNotMatch(value, /[<>]/, `${screen}: ${value}`);
      }
      // Then every operation of the screen runs on those texts (some write fields or results).
      for (const button of await page.locator("main button[data-action]").all()) {
        if (!NOT_OPERATIONS.has(await button.getAttribute("data-action"))) await button.click();
      }
      await frames(page, 3);
      assert.equal(await shape(), before, `${screen}: the same elements after typing`);
      assert.deepEqual(await page.evaluate(() => window.__added), [], `${screen}: elements added`);
      await page.click(`main button[data-action="${GOTO}"][data-arg="menu"]`);
      await page.locator('main[data-screen="menu"]').waitFor();
    }
    assert.ok(fields >= 60 && held >= fields - 10, `${held} of ${fields} fields hold the text`);
    assert.deepEqual(page.dialogs, [], "dialogs");
    assert.deepEqual(await page.evaluate(() => [window.__dialogs, window.__violations]), [[], []]);
    assert.ok(!page.fetched.includes("/x"), "the payload's image was requested");
    assert.deepEqual(page.problems, []);
  }));

test("a screen name in the address is never shown as markup", () =>
  withWatchedPage(async (page) => {
    await page.goto(`${server.url}#/${encodeURIComponent(PAYLOAD)}`);
    await page.locator('main[data-screen="menu"]').waitFor();
    await page.evaluate((name) => { location.hash = `#/${encodeURIComponent(name)}`; }, PAYLOAD);
    await page.waitForFunction(() => location.hash === "#/menu", null, { timeout: 5000 });
    await frames(page, 2);
    assert.equal(await page.locator("img").count(), 0);
    assert.deepEqual(page.dialogs, []);
    assert.deepEqual(await page.evaluate(() => [window.__dialogs, window.__violations]), [[], []]);
    assert.ok(!page.fetched.includes("/x"));
  }));

test("articles open with noopener: the article gets no handle to the app", () =>
  withWatchedPage(async (page, context) => {
    await page.addInitScript(() => {
      window.__opened = [];
      const open = window.open;
      window.open = (...args) => { window.__opened.push(args.map(String)); return open.apply(window, args); };
    });
    await openApp(page, server.url);
    const screens = await page.locator(`main button[data-action="${GOTO}"]`)
      .evaluateAll((buttons) => buttons.map((b) => b.dataset.arg));
    const seen = [];
    for (const screen of screens) {
      await openApp(page, server.url, screen);
      for (const action of await page.locator("main button[data-action]").evaluateAll((bs) => bs.map((b) => b.dataset.action))) {
        if (!ARTICLE_ACTIONS.includes(action)) continue;
        const [popup] = await Promise.all([context.waitForEvent("page", { timeout: 15000 }), page.click(`main [data-action="${action}"]`)]);
        await popup.waitForLoadState();
        assert.equal(await popup.evaluate(() => window.opener), null, `${action}: window.opener`);
        await popup.close();
        seen.push(action);
      }
      const opened = await page.evaluate(() => window.__opened);
      for (const [, target, features] of opened) {
        assert.equal(target, "_blank");
        assert.ok(features.split(",").map((f) => f.trim()).includes("noopener"), features);
      }
    }
    assert.deepEqual(seen.sort(), [...ARTICLE_ACTIONS].sort());
  }));
