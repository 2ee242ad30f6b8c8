// The screen tools, on top of the screens: the menu's search, recent screens, favourites and
// number-format and precision settings here, and on every other screen (screen-tools-screens.js,
// imported when the first of them is shown) links that carry inputs, the last inputs and a short
// history kept on the device, copy of one answer, of the whole screen or of a link, and the look
// of answers not yet computed or no longer current. It works only through the page's DOM hooks
// (data-screen, data-widget, data-action, data-role, .field, .result) and events (engcalc:screen,
// engcalc:update); it never talks to the app itself, and names no screen: everything is found on
// the screen shown. What it needs of the page (storage, the number format, the address) it reads
// from the page's state (page/state.js, `shared`), handed to start(), and never works out again.

import { keptStore } from "./screen-tools/kept-store.js";
import { decorateMenu } from "./screen-tools/menu.js";

const main = document.getElementById("screen");
let page = null;          // what the page shares (start)
// What is kept on the device, each key read in its own shape (kept-store.js). Storage full or
// refused (private mode): the page works on without keeping anything.
let store = null;
let first = null;         // the first element of the screen last decorated
let pendingLink = null;   // { screen, parts } waiting for its screen to be drawn

// The screens' tools: their module, imported once it is wanted (a start at a screen's address,
// or the user at work on the menu, which is about to open one), then started once a screen that
// is not the menu is shown; what the page announced since they were asked for is handed to them
// once they are there. Until then the screen keeps their room (screen-tools.css: data-everyday
// not yet on <main>), so nothing moves when they arrive.
let part = null;
let tools = null;
let asked = false;
let failed = false;       // they could not be had: the screens go without them and their room
let held = [];

const importPart = () => (part ||= import(new URL("screen-tools-screens.js", import.meta.url).href));

function ask() {
  if (asked) return;
  asked = true;
  importPart().then((module) => {
    tools = module.screenTools(page, store);
    for (const [what, argument] of held.splice(0)) tools[what](argument);
  }, (error) => {
    failed = true;
    held = [];
    main.dataset.everyday = "";
    console.info("engcalc: the screen tools could not be loaded; the screens work without them", error);
  });
}

// `what` of the screens' tools (screen-tools-screens.js, screenTools), now or once they are
// there; nothing while they were not asked for: the menu needs none of it. What happened before
// a screen was drawn belongs to a screen they never decorated.
function tell(what, argument) {
  if (tools) {
    tools[what](argument);
  } else if (asked && !failed) {
    if (what === "screen") held = [];
    held.push([what, argument]);
  }
}

function onScreen(name) {
  if (!name || main.firstElementChild === first) return;
  if (name === "menu") {
    tell("screen", name);
    decorateMenu(main, page, store);
    main.dataset.everyday = "";
  } else {
    if (!tools && !failed) {
      delete main.dataset.everyday;
      ask();
    }
    tell("screen", name);
  }
  first = main.firstElementChild;
  if (pendingLink) {
    const link = pendingLink;
    pendingLink = null;
    if (link.screen === name) {
      history.replaceState(history.state, "", `#/${link.screen}`);
      tell("apply", link.parts);
    }
  }
}

// "#/SCREEN?A=1&B=2" as { screen, parts }; null for an address without inputs.
function parseLink(hash) {
  const { name, query, parts } = page.readAddress(hash);
  return name && query ? { screen: name, parts } : null;
}

// A link's inputs are typed in by the screens' tools once its screen is shown.
function openLink(link) {
  if (!link) return;
  ask();
  if (main.dataset.screen === link.screen) {
    history.replaceState(history.state, "", `#/${link.screen}`);
    tell("apply", link.parts);
    return;
  }
  pendingLink = link;
  location.replace(`#/${encodeURIComponent(link.screen)}`);
}

// A press, a touch or a key on the menu: a screen is likely to be opened next, and its tools
// are fetched meanwhile.
function onMenuUse() {
  if (main.dataset.screen === "menu") importPart().catch(() => {});
}

// Starts the tools on the page's state (`shared` of page/state.js). The page loads this module
// after the first screen is drawn: it decorates that screen now, and takes the inputs of the
// address the page was opened with (the page has put plain #/SCREEN there).
export function start(shared) {
  page = shared;
  store = keptStore(page.storage);
  document.addEventListener("engcalc:screen", (e) => onScreen(e.detail && e.detail.name));
  document.addEventListener("engcalc:update", () => tell("update"));
  // A screen a link asked for could not be opened: the link is the page's notice's now, and
  // never typed into that screen when it is opened later by hand.
  document.addEventListener("engcalc:unopened", () => { pendingLink = null; });
  document.addEventListener("input", (e) => tell("edit", e));
  document.addEventListener("change", (e) => tell("edit", e));
  document.addEventListener("click", (e) => tell("click", e));
  for (const type of ["pointerdown", "focusin", "keydown"]) document.addEventListener(type, onMenuUse, { passive: true });
  document.addEventListener("focusin", () => setTimeout(() => tell("focus"), 0));
  window.visualViewport?.addEventListener("resize", () => tell("focus"));
  window.addEventListener("hashchange", (e) => {
    const hash = new URL(e.newURL).hash;
    // A link waiting for its screen belongs to its own navigation: an address that moves on to
    // another screen drops it, so that it is never typed into a screen opened later.
    if (pendingLink && page.readAddress(hash).name !== pendingLink.screen) pendingLink = null;
    openLink(parseLink(hash));
  });
  window.addEventListener("pagehide", () => tell("leave"));
  onScreen(main.dataset.screen);
  openLink(page.startLink());
}

// A start at a screen's address: its tools are fetched beside this module.
if (main.dataset.screen && main.dataset.screen !== "menu") importPart().catch(() => {});
