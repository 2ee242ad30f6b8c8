// Replays an engcalc script (the headless runner's language) on the web page through its DOM
// hooks, so that every scripted case also checks the page. Each command becomes what a user or
// the browser does:
//   open SCREEN      the address #/SCREEN (a reload when that screen is already shown)
//   type F TEXT      F's text set, then one input event
//   select L I       option I chosen (input and change events)
//   press A [ARG]    a click on the button with data-action A (and data-arg ARG)
//   frame [N]        N animation frames, on the page's fake clock (frames run only here)
//   key Escape       an Escape key press, seen by the next frame
//   platform P       the user agent of an Android phone, or the default one
//   locale TAG       the browser's language, with a languagechange event
//   precision P      the menu's precision setting: P kept on the device, engcalc:precision sent
//   expect W TEXT    W's text (a drop-down: its selected index) must be TEXT
//   print, ads loaded   nothing to do (the page's adverts load by themselves)
// What a page cannot do (an index outside the options, a text an input cannot hold, a second
// press while a modal advert is open is handled by closing it first) ends the replay there:
// the commands before it have been checked.

import { ANDROID_UA } from "./support.mjs";

const BLANKS = " \t\r\v\f";
const ESCAPES = { '"': '"', "\\": "\\", t: "\t", n: "\n", r: "\r", v: "\v", f: "\f" };
const MAX_FRAMES = 5000;
const LOCALES = { en: "en-US", de: "de-DE", invariant: "en-US" };

// Splits a script line into words, as engcalc does.
export function splitLine(line) {
  const words = [];
  let i = 0;
  while (i < line.length) {
    if (BLANKS.includes(line[i])) { i += 1; continue; }
    let word = "";
    if (line[i] !== '"') {
      while (i < line.length && !BLANKS.includes(line[i])) word += line[i++];
      words.push(word);
      continue;
    }
    i += 1;
    let closed = false;
    while (i < line.length) {
      const c = line[i++];
      if (c === '"') { closed = true; break; }
      if (c !== "\\" || i >= line.length) { word += c; continue; }
      const e = line[i++];
      word += e in ESCAPES ? ESCAPES[e] : `\\${e}`;
    }
    if (!closed) throw new Error(`unterminated quoted word: ${line}`);
    if (i < line.length && !BLANKS.includes(line[i])) throw new Error(`a quoted word must be followed by a blank: ${line}`);
    words.push(word);
  }
  return words;
}

// The commands of a script: { number, line, words } for each line that is not blank or a comment.
export function parseScript(text) {
  const commands = [];
  text.split("\n").forEach((raw, index) => {
    const line = raw.endsWith("\r") ? raw.slice(0, -1) : raw;
    const trimmed = line.replace(/^[ \t\v\f]+/, "");
    if (trimmed === "" || trimmed.startsWith("#")) return;
    commands.push({ number: index + 1, line, words: splitLine(line) });
  });
  return commands;
}

class CannotDo extends Error {}

function widget(page, name) {
  return page.locator(`main [data-widget="${CSS.escape(name)}"]`);
}

// CSS.escape is a browser function; this is the part of it that widget names can need.
const CSS = { escape: (s) => s.replace(/["\\]/g, "\\$&") };

// What a widget shows, as engcalc's `expect` reads it: an input's or label's text, a drop-down's
// selected index.
export async function shownText(page, name) {
  const w = widget(page, name);
  if ((await w.count()) !== 1) throw new Error(`the page has ${await w.count()} widgets named ${name}`);
  return w.evaluate((e) => (e instanceof HTMLSelectElement ? String(e.selectedIndex)
    : e instanceof HTMLInputElement ? e.value : e.textContent));
}

async function currentScreen(page) {
  return page.locator("main[data-screen]").getAttribute("data-screen");
}

async function closeAdvert(page) {
  const dialog = page.locator("dialog#interstitial[open]");
  if (await dialog.count()) await page.locator("#interstitial-close").click();
}

export class Replayer {
  // `page` shows the app, on a context whose clock is installed; `cdp` is a CDP session of it.
  constructor(page, cdp, defaultUserAgent) {
    this.page = page;
    this.cdp = cdp;
    this.initialAgent = defaultUserAgent;
    this.userAgent = defaultUserAgent;
    this.language = "en-US";
    this.quit = false;
  }

  async overrideAgent() {
    await this.cdp.send("Emulation.setUserAgentOverride", { userAgent: this.userAgent, acceptLanguage: this.language });
  }

  // Runs the commands; returns { done, stoppedAt } (the command the page cannot do, if any).
  // Throws on a mismatch.
  async run(commands) {
    // engcalc starts each run at the standard precision; the page keeps its setting on the device.
    await this.step(["precision", "standard"]);
    for (let i = 0; i < commands.length; i += 1) {
      const command = commands[i];
      try {
        if (process.env.REPLAY_TRACE) console.error(`step ${command.number}: ${command.line}`);
        await this.step(command.words);
        if (process.env.REPLAY_TRACE) console.error(`done ${command.number}`);
      } catch (error) {
        if (error instanceof CannotDo) return { done: i, stoppedAt: command, reason: error.message };
        error.message = `line ${command.number} (${command.line}): ${error.message}`;
        throw error;
      }
      if (this.quit) return { done: i + 1, quit: true };
    }
    return { done: commands.length };
  }

  async step(w) {
    const page = this.page;
    switch (w[0]) {
      case "open": {
        await closeAdvert(page);
        if ((await currentScreen(page)) === w[1]) {
          await page.reload();
        } else {
          await page.evaluate((s) => { location.hash = `#/${s}`; }, w[1]);
        }
        await page.locator(`main[data-screen="${w[1]}"]`).waitFor();
        break;
      }
      case "type": {
        await closeAdvert(page);
        const ok = await widget(page, w[1]).evaluate((e, text) => {
          if (!(e instanceof HTMLInputElement)) throw new Error("not an input field");
          e.value = text;
          if (e.value !== text) return false;
          e.dispatchEvent(new Event("input", { bubbles: true }));
          return true;
        }, w[2]);
        if (!ok) throw new CannotDo(`an input cannot hold ${JSON.stringify(w[2])}`);
        break;
      }
      case "select": {
        await closeAdvert(page);
        const list = widget(page, w[1]);
        const count = await list.locator("option").count();
        const index = Number(w[2]);
        if (!/^\+?-?\d+$/.test(w[2]) || !(index >= 0 && index < count)) {
          throw new CannotDo(`no option ${w[2]} among ${count}`);
        }
        await list.selectOption({ index });
        break;
      }
      case "press": {
        await closeAdvert(page);
        let selector = `main [data-action="${CSS.escape(w[1])}"]`;
        if (w.length > 2) selector += `[data-arg="${CSS.escape(w[2])}"]`;
        await page.locator(selector).first().click({ timeout: 5000 });
        await this.checkQuit();
        break;
      }
      case "frame": {
        const n = w.length > 1 ? Number(w[1]) : 1;
        if (n > MAX_FRAMES) throw new CannotDo(`${n} frames are more than a replay runs (${MAX_FRAMES})`);
        if (n > 0) {
          // A frame may quit the app, which leaves the page while the clock still runs: stop
          // waiting for the clock as soon as the page has gone.
          const left = page.waitForURL("about:blank", { timeout: 60000 }).catch(() => {});
          await Promise.race([page.clock.runFor(16 * n).catch(() => {}), left]);
        }
        await this.checkQuit();
        break;
      }
      case "key":
        await page.keyboard.press(w[1]);
        break;
      case "platform":
        this.userAgent = w[1] === "android" ? ANDROID_UA : this.initialAgent;
        await this.overrideAgent();
        break;
      case "locale": {
        this.language = LOCALES[w[1]] || w[1];
        await this.cdp.send("Emulation.setLocaleOverride", { locale: this.language });
        await this.overrideAgent();
        await page.evaluate(() => window.dispatchEvent(new Event("languagechange")));
        break;
      }
      case "precision": {
        if (!["standard", "all"].includes(w[1])) throw new CannotDo(`no precision ${w[1]}`);
        await page.evaluate((p) => {
          localStorage.setItem("engcalc.precision", p);
          document.dispatchEvent(new CustomEvent("engcalc:precision", { detail: { precision: p } }));
        }, w[1]);
        break;
      }
      case "expect": {
        const found = await shownText(page, w[1]);
        if (found !== w[2]) throw new Error(`expected ${w[1]} ${JSON.stringify(w[2])}, the page shows ${JSON.stringify(found)}`);
        break;
      }
      case "print":
      case "ads":
        break;
      default:
        throw new Error(`unknown command ${w[0]}`);
    }
  }

  // The app marks the page as it quits, then leaves it.
  async checkQuit() {
    if (this.page.url() === "about:blank") {
      this.quit = true;
      return;
    }
    try {
      // The evaluation may already run in the blank page the app left for.
      this.quit = await this.page.evaluate(() =>
        document.documentElement.dataset.quitting === "true" || location.href === "about:blank");
    } catch {
      this.quit = true;  // already gone
    }
  }
}
