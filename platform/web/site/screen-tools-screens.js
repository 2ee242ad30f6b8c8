// The screen tools of every screen but the menu (screen-tools.js imports this part when the first
// of them is shown): links that carry inputs, the last inputs and a short history kept on the
// device, copy of one answer, of the whole screen or of a link, and the look of answers not yet
// computed or no longer current. Like the menu's tools it works only through the page's DOM
// hooks (data-screen, data-widget, data-action, data-role, .field, .result) and the events that
// screen-tools.js hands on to it; it never talks to the app itself, and names no screen.

import { linkFor } from "./screen-tools/links.js";
import { applyParts, computesAsTyped, inputs, partsOf, results, summaryOf } from "./screen-tools/screen-parts.js";
import { Currency } from "./screen-tools/calculations.js";
import { answerLine, captionOf, entryText, screenText, unitOf } from "./screen-tools/screen-text.js";
import { RECENT_SIZE } from "./screen-tools/kept-store.js";
import { HISTORY_SIZE, keptInputs } from "./screen-tools/kept-inputs.js";
import { answersInView, keepFieldInView } from "./screen-tools/answers-in-view.js";
import { gaugeNotes } from "./screen-tools/gauge.js";
import { button, make } from "./screen-tools/dom.js";
import { copy } from "./screen-tools/copy.js";
// The looks of these tools, as text (the site's build bundles them in): adopted with the tools,
// so that they are there as the first screen is decorated.
import looks from "./screen-tools/screens.css";

const main = document.getElementById("screen");
const PAUSE = 2000;                // ms without an edit on a live screen's valid result: kept in the history
const KEEP_WITHIN = 500;           // ms at most before what was typed is kept on the device

// The screen shown and what this module knows of it (`text`: what its history entry would say,
// taken for the inputs `textParts`; `textDue`: to be taken again).
const viewOf = (name) => ({ name, parts: [], text: "", textParts: null, textDue: false, live: false, typed: false, first: null, currency: null, pause: 0 });
let view = viewOf("");
let page = null;          // what the page shares (screenTools)
// What is kept on the device, each key read in its own shape: the menu's store (kept-store.js)
// and each screen's inputs on it (kept-inputs.js). Storage full or refused (private mode): the
// page works on without keeping anything.
let store = null;
let inputsKept = null;
let inView = null;        // the main answers kept in view (screenTools)
let gauges = null;        // the absolute values beside gauge pressures (screenTools)

// ---- Number format: the separators the app is using now, as the page chooses them --------

const separators = () => page.separators();

// ---- What the screen shows (screen-parts.js) ------------------------------------------------

const currentParts = () => partsOf(main, separators(), view.currency);

// Types kept or linked parts into the screen shown, stopping if it is left meanwhile.
function bringBack(parts) {
  const screen = view;
  return applyParts(main, parts, separators(), () => view !== screen);
}

// ---- Kept inputs and history -------------------------------------------------------------------

const sameParts = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const kept = (name) => inputsKept.kept(name);

// The inputs of the screen shown, taken whenever they may have changed: when the screen is left
// its DOM is already gone. They are kept on the device once the page is idle (no keystroke
// waits for storage), and at once when the screen is left or the page hidden.
let lastDue = null;  // { name, parts } not kept yet
function snapshot() {
  if (!view.name || view.name === "menu") return;
  const parts = currentParts();
  if (sameParts(parts, view.parts)) return;
  view.parts = parts;
  if (parts.length === 0) return;
  const due = lastDue !== null;
  lastDue = { name: view.name, parts };
  if (!due) page.whenIdle(keepLast, KEEP_WITHIN);
}

function keepLast() {
  if (!lastDue) return;
  const { name, parts } = lastDue;
  lastDue = null;
  const k = kept(name);
  k.last = parts;
  inputsKept.keep(name, k);
}

// What a history entry of a live screen says, taken while the screen is there to read, once the
// page is idle after its answers changed, with the inputs it was taken for.
function takeTextLater() {
  if (view.textDue) return;
  view.textDue = true;
  const screen = view;
  page.whenIdle(() => {
    if (view !== screen) return;
    takeText();
  }, KEEP_WITHIN);
}

function takeText() {
  view.textDue = false;
  view.text = entryText(main);
  view.textParts = view.parts;
}

// One calculation into the screen's history (newest first, the same inputs twice in a row once),
// with its text (screen-text.js) when it was taken on the screen.
function keepInHistory(name, parts, text = "") {
  if (!name || name === "menu" || !parts.some(([key]) => key !== "press")) return;
  keepLast();
  const k = kept(name);
  if (k.history.length && sameParts(k.history[0].parts, parts)) return;
  k.history = [{ parts, at: Date.now(), ...(text ? { text } : {}) }, ...k.history].slice(0, HISTORY_SIZE);
  k.last = parts;
  // Where nothing can be kept there is no history to show.
  if (!inputsKept.keep(name, k)) return;
  const details = name === view.name && main.querySelector(".ev-history");
  if (details) {
    details.hidden = false;
    if (details.open) fillHistory(details);
  }
}

function keepCalculation() {
  snapshot();
  takeText();
  keepInHistory(view.name, view.parts, view.text);
}

function fillHistory(details) {
  const list = details.querySelector("ol");
  const time = new Intl.DateTimeFormat(navigator.language, { dateStyle: "short", timeStyle: "short" });
  list.replaceChildren(...kept(view.name).history.map((entry) => {
    const item = make("li");
    const restore = button("", { class: "ev-tool ev-entry" });
    restore.append(make("time", { datetime: new Date(entry.at).toISOString() }, time.format(entry.at)),
                   make("span", {}, typeof entry.text === "string" && entry.text ? entry.text : summaryOf(main, entry.parts, separators())));
    restore.addEventListener("click", () => {
      details.open = false;
      bringBack(entry.parts);
    });
    item.append(restore);
    return item;
  }));
}

// ---- Decorating a screen -----------------------------------------------------------------------

function markAnswers() {
  const live = computesAsTyped(main);
  // A screen without fields (a look-up) shows answers from its lists alone.
  const fields = inputs(main);
  const nothingTyped = fields.length > 0 && fields.every((i) => i.value === "");
  for (const result of results(main)) {
    const output = result.querySelector("output[data-widget]");
    const pending = output.textContent === "" || (live && nothingTyped);
    result.toggleAttribute("data-pending", pending);
    if (pending) result.removeAttribute("data-stale");
  }
}

function decorateScreen() {
  const heading = main.querySelector("h1");
  const fields = [...main.querySelectorAll(":scope > .field")];
  const answers = results(main);
  main.toggleAttribute("data-live", computesAsTyped(main));

  // A screen that computes as the user types one value: that value and its unit stay on top.
  if (computesAsTyped(main) && inputs(main).length === 1 && fields.length && fields.length <= 2 &&
      fields.every((f, i) => i === 0 || f.previousElementSibling === fields[i - 1])) {
    const head = make("div", { class: "ev ev-head" });
    fields[0].before(head);
    head.append(...fields);
  }

  if (fields.length) {
    const last = kept(view.name).last;
    if (last.length) {
      const offer = button("Bring back the last inputs", { class: "ev ev-tool ev-restore", "data-restore": "" });
      offer.append(make("span", { class: "ev-summary" }, summaryOf(main, last, separators())));
      offer.addEventListener("click", () => {
        offer.hidden = true;
        bringBack(last);
      });
      (heading || main.firstChild).after(offer);
    }
  }

  for (const result of answers) {
    const output = result.querySelector("output[data-widget]");
    const name = output.dataset.widget;
    const control = button("", { class: "ev-copy", "data-copy": name, "aria-label": `Copy ${captionOf(output) || unitOf(result) || name}` });
    control.addEventListener("click", () => {
      if (view.live) keepCalculation();
      // An answer whose inputs changed since says so.
      const stale = result.hasAttribute("data-stale") ? " (for the earlier inputs: not calculated again since)" : "";
      copy(main, answerLine(result) + stale, control);
    });
    result.append(control);
  }

  if (answers.length) {
    const tools = make("div", { class: "ev ev-tools", role: "group", "aria-label": "Copy and share" });
    const all = button("Copy all", { "data-copy": "all" });
    all.addEventListener("click", () => {
      if (view.live) keepCalculation();
      copy(main, screenText(main, linkFor(view.name, currentParts())), all);
    });
    const link = button("Copy link", { "data-copy": "link" });
    link.addEventListener("click", () => copy(main, linkFor(view.name, currentParts()), link));
    tools.append(all, link);
    // Where the page found sharing and kept the row for it (page/state.js, data-can-share).
    if (document.documentElement.hasAttribute("data-can-share")) {
      const share = button("Share", { "data-share": "" });
      share.addEventListener("click", () => {
        const url = linkFor(view.name, currentParts());
        navigator.share({ title: document.title, text: screenText(main, url), url }).catch((error) => {
          // The user closing the share sheet is no failure.
          if (error?.name === "AbortError") return;
          const status = main.querySelector(".ev-status");
          if (status) status.textContent = "Could not share: copy the link instead.";
        });
      });
      tools.append(share);
    }
    const details = make("details", { class: "ev-history" });
    details.append(make("summary", {}, "Earlier calculations"), make("ol"));
    details.hidden = kept(view.name).history.length === 0;
    if (!details.hidden) fillHistory(details);
    // Refilled when opened: calculations made since the screen was drawn are added then.
    details.addEventListener("toggle", () => { if (details.open) fillHistory(details); });
    tools.append(details, make("p", { class: "ev-status", role: "status" }));
    // After the last answer and a figure drawn from the answers right under it.
    let last = answers[answers.length - 1];
    while (last.nextElementSibling?.matches("svg[data-figure]")) last = last.nextElementSibling;
    last.after(tools);
  }
  markAnswers();
}

// ---- Events ---------------------------------------------------------------------------------

// The screen left: on a screen that computes as the user types, its inputs are a calculation.
function leaveScreen() {
  clearTimeout(view.pause);
  keepLast();
  if (!view.live || !view.typed) return;
  // The screen still shown (the page is being hidden): its text as it is now. Otherwise the text
  // last taken, when it was taken for these inputs.
  if (view.first && view.first === main.firstElementChild) takeText();
  keepInHistory(view.name, view.parts, sameParts(view.textParts, view.parts) ? view.text : "");
}

// A live screen's result the user has paused on: shown, current and without a problem (no field
// marked, no note from the screen's MessageAnswer).
function validResult() {
  if (main.querySelector('input[aria-invalid="true"]')) return false;
  const note = main.querySelector('output[data-widget="MessageAnswer"]');
  if (note && note.textContent !== "") return false;
  return results(main).some((r) => !r.hasAttribute("data-pending") && r.querySelector("output[data-widget]").textContent !== "");
}

function pauseLater() {
  clearTimeout(view.pause);
  const screen = view;
  view.pause = setTimeout(() => {
    if (view !== screen || !validResult()) return;
    keepCalculation();
  }, PAUSE);
}

function onScreen(name) {
  if (!name || (view.first && view.first === main.firstElementChild)) return;
  leaveScreen();
  view = viewOf(name);
  // The menu is screen-tools.js's own.
  if (name !== "menu") {
    store.keepRecent([name, ...store.recent().filter((n) => n !== name)].slice(0, RECENT_SIZE));
    view.live = computesAsTyped(main);
    view.currency = new Currency(main);
    decorateScreen();
    view.parts = currentParts();
    main.dataset.everyday = "";
  }
  inView.screen();
  gauges.screen();
  view.first = main.firstElementChild;
}

function onEdit(e) {
  const target = e.target;
  if (!(target instanceof Element) || !target.matches("[data-widget]") || !main.contains(target)) return;
  view.typed = true;
  const offer = main.querySelector("[data-restore]");
  if (offer) offer.hidden = true;
  if (!view.live) view.currency?.edited(target);
  else pauseLater();
  markAnswers();
  snapshot();
}

function onClick(e) {
  const target = e.target instanceof Element ? e.target.closest('button[data-role="primary"][data-action]') : null;
  if (!target || !main.contains(target)) return;
  view.currency?.pressed(target);
  markAnswers();
  keepCalculation();
}

// The tools on the page's state (`shared` of page/state.js) and the menu's store, as the events
// screen-tools.js hears, which it hands on: screen(name) after a screen is drawn, the menu's too
// (the screen left is done with then), update() after texts were written, edit(event) and
// click(event) as the document hears them, focus() when a field may need bringing into view,
// leave() when the page is hidden, and apply(parts) for the inputs of a link to the screen shown,
// typed in as a user would.
export function screenTools(shared, kept) {
  page = shared;
  store = kept;
  inputsKept = keptInputs(store);
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(looks);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  inView = answersInView(main);
  gauges = gaugeNotes(main, page);
  return {
    screen: onScreen,
    update() {
      inView.update();
      gauges.update();
      markAnswers();
      snapshot();
      if (view.live && view.name && view.name !== "menu") takeTextLater();
    },
    edit: onEdit,
    click: onClick,
    focus() { keepFieldInView(main); },
    leave() {
      snapshot();
      leaveScreen();
    },
    apply(parts) { bringBack(parts); },
  };
}
