// The page's script, in parts (this folder), joined in one script by the build
// (tools/build-site.mjs, PAGE_PARTS) so that the first paint waits for one file. The page side
// of the browser host (web_host.cpp): it draws each screen from its layout document, forwards
// input, drop-down, button, key and frame events to the app, and writes to the DOM only the
// texts the app reports as changed. It knows widgets by their kind and buttons by their role,
// both named by the layout, and no screen or operation. No framework; the DOM hooks
// (data-screen, data-widget, data-action, data-arg, data-role, #/SCREEN) and the events
// engcalc:screen and engcalc:update are what tests and the page's other modules rely on.
//
// This part: the page's state, kept in one object, and the facts the parts and the screen
// tools (screen-tools.js) share: the elements, storage, the number format, the address.
// The build puts BUILT before the parts: the menu's entry of the layouts (layout_dump.cpp).

const screenElement = document.getElementById("screen");
const bannerSlot = document.getElementById("banner-slot");
const interstitial = document.getElementById("interstitial");

// Everything the page keeps about itself, in one place.
const state = {
  app: null,            // the WebAssembly module, once live
  current: "",          // name of the screen shown
  widgets: [],          // DOM element of each widget of the current screen, by layout index
  early: null,          // the screen drawn before the module: { screen, widgets, entries, banners, queue, touched }
  taking: null,         // that screen while the app takes it over: its first texts skip what the user set
  ahead: new Map(),     // answers drawn early as the app's first frame writes them: index -> output
  quitting: false,
  firstDrawn: false,
  shown: null,          // { name, title } of a screen drawn during the current call into the app
  written: false,       // whether the current call into the app wrote a text
  addressQuery: "",     // the "?…" part of the address that asked for the screen being loaded
  rewritten: new Set(), // input fields to mark again once the current call returns
  format: [".", ","],   // the decimal and group separators sent last
  formatSent: false,
  modal: [],            // what follows a drop-down: widgets shown for some modes only { node, list, bits },
                        // units named after a caption { unit, list, units }
  // Advice on fields and answers (advice.js).
  problems: new Map(),  // output -> { fields, message }
  lastEdited: null,     // the input edited last on this screen
  pressComputes: false, // whether the screen computes its answers when a button is pressed
  judgeAll: false,      // whether the next call judges every answer
  changed: new Set(),   // outputs written in the current call
  // The frame loop and the back key (frames.js).
  frameAsked: false,    // a frame is asked for
  quietFrames: 0,       // frames in a row that wrote nothing since the last event
  calledWrote: false,   // whether the last call into the app wrote a text or drew a screen
  escapeDown: false,    // Escape is held
  escapeLatched: false, // the back key was pressed since the last frame
  entry: 0,             // the history entry the page is on (the Android back gesture)
  // Library modules (library.js).
  libraries: new Map(), // name -> the module's exports, once loaded
  libraryWait: null,    // an open waiting for its library module
  failure: null,        // what could not be loaded and how to try again (failure.js)
  startAddress: null,   // the address the page was opened with, while its screen is still to open
  // The optional modules this site holds, as its build lists them.
  modules: new Set((document.querySelector('meta[name="engcalc-modules"]')?.content || "").split(" ")),
};

// Where the browser can share, the screen tools give a screen a Share row, whose room is kept
// from the first paint on (screen-tools.css).
if (state.modules.has("screen-tools") && typeof navigator.share === "function") document.documentElement.dataset.canShare = "";

// ---- Storage ---------------------------------------------------------------------------------
// Every read and write of localStorage goes through here: where storage is refused (a private
// window, a policy, a full quota) nothing throws; a read gives the fallback, a write is dropped.
const storage = {
  text(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  read(key, fallback) {
    try {
      const value = JSON.parse(localStorage.getItem(key));
      return value === null ? fallback : value;
    } catch {
      return fallback;
    }
  },
  // Whether it was kept.
  write(key, value, raw = false) {
    try {
      localStorage.setItem(key, raw ? value : JSON.stringify(value));
      return true;
    } catch {
      return false;
    }
  },
};

// ---- Number format ---------------------------------------------------------------------------
// The user's choice in localStorage["engcalc.format"] ("en": 1,234.5; "de": 1.234,5), otherwise
// the browser's language: its decimal and group separators, as its own number formatting writes
// them. The browser's first number format costs the main thread about as much as the whole rest
// of the start (its locale data is loaded then), so a start on the menu, which shows no number,
// draws first and asks for it just after; every event sends it before the app sees it.
const FORMAT_KEY = "engcalc.format";
const FORMATS = { en: [".", ","], de: [",", "."] };

// The choice made where storage would not keep it: it holds for the session.
let unkeptFormat = null;

// "en", "de" or "auto" (the browser's language).
function formatChoice() {
  const choice = unkeptFormat ?? storage.text(FORMAT_KEY);
  return choice && Object.hasOwn(FORMATS, choice) ? choice : "auto";
}

function chooseFormat(choice) {
  unkeptFormat = storage.write(FORMAT_KEY, choice, true) ? null : choice;
}

let languageFormat = { language: "", value: null };
function preferredFormat() {
  const choice = formatChoice();
  if (choice !== "auto") return FORMATS[choice];
  if (languageFormat.language === navigator.language) return languageFormat.value;
  const parts = new Intl.NumberFormat(navigator.language, { useGrouping: true }).formatToParts(1234567.5);
  const part = (type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
  const decimal = part("decimal", ".");
  let group = part("group", decimal === "," ? "." : ",");
  if (group === decimal) group = decimal === "," ? "." : ",";  // never read one symbol two ways
  languageFormat = { language: navigator.language, value: [decimal, group] };
  return languageFormat.value;
}

// ---- Precision -------------------------------------------------------------------------------
// The user's choice in localStorage["engcalc.precision"]: "standard" (the screens' roundings to
// hundredths, the start) or "all" (those roundings skipped); the app is told it when it starts
// and on engcalc:precision, which the setting sends when it has changed it.
const PRECISION_KEY = "engcalc.precision";
const PRECISIONS = ["standard", "all"];

function precisionChoice() {
  const choice = storage.text(PRECISION_KEY);
  return PRECISIONS.includes(choice) ? choice : "standard";
}

// ---- The address -----------------------------------------------------------------------------
// "#/SCREEN?NAME=VALUE&…": the screen's name (null when it cannot be decoded, "" when the
// address names none), the "?…" part as it stands, and its parts decoded, [NAME, VALUE] each
// (a part that does not decode, or is longer than any field needs, is left out; a link longer
// than any screen needs is cut).
const MAX_PARTS = 64;
const MAX_TEXT = 200;
function decoded(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

function readAddress(hash) {
  const text = hash || "";
  if (!text.startsWith("#/")) return { name: "", query: "", parts: [] };
  const mark = text.indexOf("?");
  const name = decoded(mark < 0 ? text.slice(2) : text.slice(2, mark));
  if (name === null) return { name: null, query: "", parts: [] };
  const query = mark < 0 ? "" : text.slice(mark);
  const parts = [];
  for (const piece of query.slice(1).split("&")) {
    const equals = piece.indexOf("=");
    if (equals <= 0) continue;
    const key = decoded(piece.slice(0, equals));
    const value = decoded(piece.slice(equals + 1));
    if (key === null || value === null || value.length > MAX_TEXT) continue;
    parts.push([key, value]);
    if (parts.length === MAX_PARTS) break;
  }
  return { name, query, parts };
}

const address = () => readAddress(location.hash);

// Runs `f` once the page is idle, within `within` ms at most when given: work that no keystroke
// is to wait for (the warm-up, the screen tools' storage).
function whenIdle(f, within = 0) {
  if (!window.requestIdleCallback) return setTimeout(f, within ? 50 : 1);
  return requestIdleCallback(() => f(), within ? { timeout: within } : undefined);
}

// What the screen tools read of the page (screen-tools.js, start): they work out none of it again.
const shared = {
  whenIdle,
  storage,
  formatChoice,
  formatKey: FORMAT_KEY,
  chooseFormat,
  precisionChoice,
  precisionKey: PRECISION_KEY,
  // The separators numbers are read and written with now: { decimal, group }.
  separators() {
    const [decimal, group] = preferredFormat();
    return { decimal, group };
  },
  readAddress,
  fold,
  // The link the page was opened with, { screen, parts }, while it is still the page's to
  // apply: null once its screen could not be opened (the failure notice keeps it then).
  startLink() {
    const link = state.startAddress;
    state.startAddress = null;
    return link && link.name && link.query && !state.failure ? { screen: link.name, parts: link.parts } : null;
  },
};
