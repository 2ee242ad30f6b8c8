// The page side of the browser host (web_host.cpp): builds each screen's DOM from the layout the
// app describes, forwards input, drop-down, button, key and frame events to the app, and writes
// to the DOM only the texts the app reports as changed. It also supplies what the app asks of
// the browser: the number format, quitting, the Android back gesture and the house adverts. It
// knows widgets by their kind and buttons by their role, both named by the layout, and no
// screen or operation. No framework; the DOM hooks (data-screen, data-widget, data-action,
// data-arg, data-role, #/SCREEN) and the events engcalc:screen and engcalc:update are what tests
// and the page's other modules rely on.
//
// The page does not wait for the module to draw: the build writes each screen's layout and
// start state (from the same layouts as the module), the menu's into app.js in place of the
// import of layouts.js, the other screens' into layouts.json, so the menu is drawn at once; a
// screen the address names is drawn as soon as layouts.json has come, which is fetched beside
// the module's own script. When the module arrives and describes the same
// screen, it takes over those elements as they are. What the user does before then is kept and
// handed to the app in order once it is there.
import layoutData from "./layouts.js";

const screenElement = document.getElementById("screen");
const bannerSlot = document.getElementById("banner-slot");
const interstitial = document.getElementById("interstitial");

let app = null;          // the WebAssembly module
let current = "";        // name of the screen shown
let widgets = [];        // DOM element of each widget of the current screen, by layout index
let building = null;     // the screen being built
let described = null;    // the screen the app is describing
let early = null;        // the screen drawn before the module: { screen, widgets, entries, banners, queue, touched }
let taking = null;       // that screen while the app takes it over: its first texts skip what the user set
let quitting = false;
let firstDrawn = false;
let shown = null;        // { name, title } of a screen drawn during the current call into the app
let written = false;     // whether the current call into the app wrote a text
let addressQuery = "";   // the "?…" part of the address that asked for the screen being loaded
// The optional modules this site holds, as its build lists them.
const modules = new Set((document.querySelector('meta[name="engcalc-modules"]')?.content || "").split(" "));
// Where the browser can share, the everyday module gives a screen's tools a Share row, whose
// room is kept from the first paint on (everyday.css).
if (modules.has("everyday") && typeof navigator.share === "function") document.documentElement.dataset.canShare = "";
const rewritten = new Set();  // input fields to mark again once the current call returns

// The one place that tells an Android phone: the app asks it through page.isAndroid, and the
// back gesture below. Asked each time, since a browser may change its user agent at run time.
function isAndroid() {
  return /Android/i.test(navigator.userAgent);
}

// The back key: held while Escape is down, and for one frame after any press (or Android back
// gesture), so that a quick tap between two frames is still seen.
let escapeDown = false;
let escapeLatched = false;

// ---- Texts into the app ----------------------------------------------------------------------
// Every text goes into the module's heap (its malloc), as UTF-8 with its length in bytes, never
// onto its stack: a text of any length, NUL characters included, reaches the app whole.
const encoder = new TextEncoder();
function withTexts(texts, use) {
  const bytes = texts.map((t) => encoder.encode(t));
  const pointers = bytes.map((b) => app._malloc(Math.max(b.length, 1)));
  try {
    if (pointers.includes(0)) return undefined;  // out of memory: the event is dropped
    const heap = app.HEAPU8;  // read after every allocation: growing the heap replaces it
    pointers.forEach((p, i) => heap.set(bytes[i], p));
    return use(...pointers.flatMap((p, i) => [p, bytes[i].length]));
  } finally {
    for (const p of pointers) if (p) app._free(p);
  }
}

// Calls into the app, then tells the page's other modules what changed: a new screen first,
// then that texts were written. Listeners run after the app has returned, so they may send
// events of their own.
// `arg` is passed on, so that a frame needs no closure of its own: frames are most of the calls.
function call(body, arg, event = null) {
  if (quitting) return undefined;
  let result;
  try {
    result = body(arg);
  } catch (error) {
    shown = null;
    written = false;
    rewritten.clear();
    changed.clear();
    throw error;
  }
  const screen = shown;
  const update = written;
  shown = null;
  written = false;
  calledWrote = update || screen !== null;
  // Advice from the answers: judged again where they changed, all of them on a calculation.
  // A screen that computes as the user types shows an edit's answers in the next frame: they are
  // all judged then, once they are the edit's own.
  const before = [...problems.values()];
  if (event === "edit" && !pressComputes) {
    judgeAll = true;
  } else if (event === "press" || judgeAll) {
    judgeAll = false;
    judge(screenElement.querySelectorAll("output[data-widget]"));
  } else if (changed.size) {
    judge(changed);
  } else if (event === "edit") {
    for (const p of problems.values()) p.fields = p.fields.filter((f) => f !== lastEdited);
  }
  changed.clear();
  const after = [...problems.values()];
  if (after.length !== before.length || after.some((p, i) => p !== before[i]) || event === "edit") {
    for (const input of screenElement.querySelectorAll("input[data-widget]")) rewritten.add(input);
  }
  if (rewritten.size) {
    const fields = [...rewritten];
    rewritten.clear();
    for (const input of fields) if (input.isConnected) markField(input, input.value);
  }
  if (screen) document.dispatchEvent(new CustomEvent("engcalc:screen", { detail: screen }));
  if ((update || screen) && !quitting) document.dispatchEvent(new CustomEvent("engcalc:update", { detail: { name: current } }));
  if (body !== app._engcalc_frame) wake();
  return result;
}

// ---- Number format ---------------------------------------------------------------------------
// The user's choice in localStorage["engcalc.format"] ("en": 1,234.5; "de": 1.234,5), otherwise
// the browser's language: its decimal and group separators, as its own number formatting writes
// them. The browser's first number format costs the main thread about as much as the whole rest
// of the start (its locale data is loaded then), so a start on the menu, which shows no number,
// draws first and asks for it just after; every event sends it before the app sees it.
const FORMATS = { en: [".", ","], de: [",", "."] };
let formatSent = false;
let format = [".", ","];  // the decimal and group separators sent last

function preferredFormat() {
  let choice = null;
  try {
    choice = localStorage.getItem("engcalc.format");
  } catch {
    // storage refused (a private window, a policy): the browser's language
  }
  if (choice && Object.hasOwn(FORMATS, choice)) return FORMATS[choice];
  const parts = new Intl.NumberFormat(navigator.language, { useGrouping: true }).formatToParts(1234567.5);
  const part = (type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
  const decimal = part("decimal", ".");
  let group = part("group", decimal === "," ? "." : ",");
  if (group === decimal) group = decimal === "," ? "." : ",";  // never read one symbol two ways
  return [decimal, group];
}

function sendFormat() {
  formatSent = true;
  format = preferredFormat();
  const [decimal, group] = format;
  withTexts([decimal, group], (d, dn, g, gn) => app._engcalc_set_format(d, dn, g, gn));
}

function ensureFormat() {
  if (!formatSent) sendFormat();
}

// ---- Building a screen -----------------------------------------------------------------------
let nextId = 0;
function uniqueId(prefix) {
  nextId += 1;
  return `${prefix}-${nextId}`;
}

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// Figures: drawn by ./figures.js, loaded only once a screen has one. A text that arrives before
// the module is drawn when it comes; without the module a figure stays empty and hidden.
let figures = null;        // the module, once loaded
let figuresLoading = null;
const figureTexts = new WeakMap();

function loadFigures() {
  if (!modules.has("figures")) return;
  figuresLoading ||= import("./figures.js").then((module) => {
    figures = module;
    for (const svg of screenElement.querySelectorAll("svg[data-figure]")) drawFigure(svg, figureTexts.get(svg) || "");
  }, () => {});
}

function drawFigure(svg, text) {
  figureTexts.set(svg, text);
  if (!text) {
    svg.replaceChildren();
    svg.setAttribute("hidden", "");
    return;
  }
  if (!figures) {
    reserveFigure(svg, text);
    return;
  }
  svg.removeAttribute("hidden");
  figures.drawFigure(svg, text);
}

// Until figures.js has come, a figure takes the box it will be drawn in, so that nothing moves
// when it is: 300 units wide, as high as its `view W H` (with figures.js's 4-unit margin) or its
// `plot` (200 units) makes it.
function reserveFigure(svg, text) {
  const view = /^view (\S+) (\S+)$/m.exec(text);
  const width = view ? Number(view[1]) : 0;
  const height = view ? Number(view[2]) * (292 / width) + 8 : /^plot /m.test(text) ? 200 : 0;
  if (!(height > 0 && height < 3000)) return;
  svg.setAttribute("viewBox", `0 0 300 ${Math.round(height * 100) / 100}`);
  svg.removeAttribute("hidden");
}

// A field's text that the app cannot read as a number is marked (aria-invalid and a hint
// beside it); what the app computes from it is the app's own business. An empty field is not
// marked. The hint element is made with the field, so marking adds no element.
// A text that reads, but perhaps not as the user meant, gets advice in the same element
// (data-advice, no aria-invalid): a group separator where a decimal one was likely meant, or a
// result it leads to that no value can have (infinite, undefined, below absolute zero).
const HINTS = ["", "Not a number", "Too large"];
const hints = new WeakMap();  // each input's hint element
function markField(input, text) {
  const hint = hints.get(input);
  const failure = text === "" ? 0 : withTexts([text], (p, n) => app._engcalc_reads(p, n)) || 0;
  const invalid = failure !== 0;
  const message = invalid ? HINTS[failure] : separatorAdvice(text) || resultAdvice(input);
  if ((input.getAttribute("aria-invalid") === "true") === invalid && hint.textContent === message) return;
  if (invalid) input.setAttribute("aria-invalid", "true");
  else input.removeAttribute("aria-invalid");
  hint.textContent = message;
  hint.toggleAttribute("data-advice", !invalid);
  hint.hidden = message === "";
}

// A group separator that is not followed by exactly three digits was most likely meant as the
// decimal one ("1.5" under 1.234,5 reads as 15). The advice says how the text reads: the app
// drops group separators.
function separatorAdvice(text) {
  const [decimal, group] = format;
  if (!group || !text.includes(group)) return "";
  const whole = text.split(decimal)[0];
  let misplaced = false;
  for (let at = whole.indexOf(group); at >= 0; at = whole.indexOf(group, at + group.length)) {
    if (!/^\d{3}(?!\d)/.test(whole.slice(at + group.length))) misplaced = true;
  }
  if (!misplaced) return "";
  const name = (symbol) => (/^\s+$/.test(symbol) ? "a space" : `“${symbol}”`);
  return `Read as ${text.trim().split(group).join("")}: ${name(group)} separates thousands here; ` +
    `the decimal mark is ${name(decimal)}.`;
}

// Answers no value can have, each with the fields it points at: the fields holding a zero when an
// answer turns infinite or undefined, otherwise (on a screen that computes as the user types) the
// field edited last; that field too when an answer in an absolute scale (kelvin, rankine) is
// negative. Judged when an answer's text changes
// and on every calculation. On a screen whose answers change only when a calculation is pressed,
// a field edited since is no longer pointed at: those answers are not its own any more.
const ABSOLUTE = new Set(["K", "°R"]);
let problems = new Map();     // output -> { fields, message }
let lastEdited = null;        // the input edited last on this screen
let pressComputes = false;    // whether the screen computes its answers when a button is pressed
let judgeAll = false;         // whether the next call judges every answer
const changed = new Set();    // outputs written in the current call
const units = new WeakMap();  // each output's unit (its suffix or its unit caption)

function numberText(output) {
  const suffix = suffixes.get(output);
  const text = output.textContent;
  return suffix && text.endsWith(suffix) ? text.slice(0, -suffix.length) : text;
}

function isZero(text) {
  const mantissa = text.replace(/[eE].*$/s, "");
  return /^[\s+\-−]*[\d.,'\s\u00a0\u202f]+$/.test(mantissa) && /\d/.test(mantissa) && !/[1-9]/.test(mantissa);
}

function problemOf(output, zeros) {
  const number = numberText(output);
  // On a screen that computes as the user types, the answers are the last edit's own; a
  // calculation's may come from any of its fields, so there only a zero is pointed at.
  const edited = !pressComputes && lastEdited?.isConnected && lastEdited.value !== "" ? [lastEdited] : [];
  if (/Infinity|NaN/.test(number)) {
    const infinite = number.includes("Infinity");
    // Of several zeros any one may be the divisor: the page cannot tell which.
    const verb = zeros.length > 1 ? "may make" : "makes";
    if (zeros.length) return { fields: zeros, message: `A zero here ${verb} a result ${infinite ? "infinite" : "undefined (NaN)"}.` };
    return edited.length ? { fields: edited, message: `This value makes a result ${infinite ? "infinite" : "undefined (NaN)"}.` } : null;
  }
  if (ABSOLUTE.has(units.get(output)) && /^\s*[-−]/.test(number) && /[1-9]/.test(number) && edited.length) {
    return { fields: edited, message: `Below absolute zero: a result in ${units.get(output)} is negative.` };
  }
  return null;
}

function judge(outputs) {
  const zeros = [...screenElement.querySelectorAll("input[data-widget]")].filter((i) => isZero(i.value));
  for (const output of outputs) {
    const problem = output.isConnected ? problemOf(output, zeros) : null;
    if (problem) problems.set(output, problem);
    else problems.delete(output);
  }
}

function resultAdvice(input) {
  for (const { fields, message } of problems.values()) if (fields.includes(input)) return message;
  return "";
}

// A label's text is the app's exactly; a fixed unit it ends in ("4945.5kg") is set apart in an
// element of its own, so that the text content stays the app's text.
const suffixes = new WeakMap();  // each output's fixed unit
function showLabel(output, text) {
  const suffix = suffixes.get(output);
  if (suffix && text.length > suffix.length && text.endsWith(suffix)) {
    output.replaceChildren(text.slice(0, -suffix.length), element("span", "unit", suffix));
  } else {
    output.textContent = text;
  }
}

// Widgets that belong together by the layout's own data are drawn together, the layout's order
// kept in the DOM: a preset drop-down and the field it fills form one group, captioned with
// which fills which; a label whose text is the unit of another row stands beside that row's
// number or field.
function arrange(entries) {
  const byName = new Map(entries.filter((e) => e.name).map((e) => [e.name, e]));
  for (const entry of entries) {
    const target = entry.target ? byName.get(entry.target) : null;
    if (!target || target === entry) continue;
    if (entry.kind === "dropdown" && target.kind === "input") groupPreset(entry, target);
    else if (entry.kind === "label" && (target.kind === "label" || target.kind === "input")) placeUnit(entry, target);
  }
}

function groupPreset(list, field) {
  const adjacent = list.node.nextElementSibling === field.node || field.node.nextElementSibling === list.node;
  const custom = list.custom >= 0 ? list.widget.options[list.custom]?.textContent : "";
  list.widget.before(element("span", "via", adjacent ? "Fills the field below." : `Fills “${field.caption}”.`));
  const from = adjacent ? "the list above" : `“${list.caption}”`;
  field.widget.before(element("span", "via",
    custom ? `Set from ${from}; to type your own, choose “${custom}”.` : `Set from ${from}.`));
  if (!adjacent) return;
  // The list stands first (by style), the field it fills under it; the DOM keeps layout order.
  const group = element("div", "preset");
  group.setAttribute("role", "group");
  group.setAttribute("aria-label", list.caption);
  const first = list.node.nextElementSibling === field.node ? list.node : field.node;
  first.before(group);
  group.append(first, first === list.node ? field.node : list.node);
  list.node.classList.add("preset-list");
}

function placeUnit(unit, target) {
  const output = unit.widget;
  output.classList.add("unit");
  output.removeAttribute("aria-labelledby");  // its caption goes with its row
  unit.node.remove();
  if (target.kind === "label") {
    target.node.querySelector(".value").append(output);
  } else {
    const entry = element("span", "entry");
    target.widget.replaceWith(entry);
    entry.append(target.widget, output);
  }
}

// One builder per widget kind, given the widget's layout entry; each returns { node, widget }:
// the node goes into the screen, the widget is what the app writes to (null for a caption).
const builders = {
  input(index, layout) {
    const node = element("label", "field");
    node.append(element("span", "caption", layout.caption));
    const widget = element("input");
    widget.type = "text";
    widget.inputMode = "decimal";
    widget.autocomplete = "off";
    widget.spellcheck = false;
    widget.setAttribute("autocapitalize", "off");
    widget.setAttribute("enterkeyhint", "next");
    const hint = element("span", "hint");
    hint.id = uniqueId("hint");
    hint.hidden = true;
    widget.setAttribute("aria-describedby", hint.id);
    hints.set(widget, hint);
    widget.addEventListener("input", () => {
      rewritten.add(widget);  // marked before the page's other modules hear of the edit
      edit(index, widget.value);
    });
    node.append(widget, hint);
    return { node, widget };
  },

  label(index, layout) {
    const node = element("div", "result");
    const captionNode = element("span", "caption", layout.caption);
    captionNode.id = uniqueId("caption");
    const value = element("span", "value");
    const widget = element("output");
    widget.setAttribute("aria-labelledby", captionNode.id);
    if (layout.suffix) suffixes.set(widget, layout.suffix);
    if (layout.suffix || layout.unit) units.set(widget, layout.suffix || layout.unit);
    value.append(widget);
    if (layout.unit) value.append(element("span", "unit", layout.unit));
    node.append(captionNode, value);
    return { node, widget };
  },

  dropdown(index, layout) {
    const node = element("label", "field");
    node.append(element("span", "caption", layout.caption));
    const widget = element("select");
    widget.addEventListener("change", () => {
      showModes();
      select(index, widget.selectedIndex);
    });
    node.append(widget);
    building.list = widget;
    return { node, widget };
  },

  button(index, layout) {
    const widget = element("button", null, layout.caption);
    widget.type = "button";
    widget.dataset.action = layout.action;
    if (layout.argument) widget.dataset.arg = layout.argument;
    if (layout.role) widget.dataset.role = layout.role;
    widget.addEventListener("click", () => press(index));
    return { node: widget, widget };
  },

  caption(index, layout) {
    if (!layout.heading) return { node: element("p", "note", layout.caption), widget: null };
    const node = element(building.firstHeading ? "h1" : "h2", null, layout.caption);
    building.firstHeading = false;
    return { node, widget: null };
  },

  // A picture; its text comes as a label's does (the layout's own text until then).
  figure(index, layout) {
    const widget = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    widget.dataset.figure = layout.name;
    widget.setAttribute("role", "img");
    widget.setAttribute("aria-label", layout.caption);
    widget.setAttribute("hidden", "");
    building.figures.push([widget, layout.argument]);
    return { node: widget, widget };
  },
};

// ---- Drawing a screen ------------------------------------------------------------------------
// A screen's description, as the app sends it and as the build writes it: its name and title,
// and per widget its layout entry and options. The build writes every field of a layout entry
// that it has (layout_dump.cpp), leaving out empty ones; the app's description is compared on
// the fields the app sends. `custom` is an option's index, -1 for none. A widget with `shownWith`
// is shown only while that drop-down's index is one of the bits of `shownFor` (an input that one
// mode of the screen reads).
const ENTRY = { kind: "", role: "", name: "", caption: "", action: "", argument: "", unit: "", suffix: "", target: "",
                custom: -1, heading: false, shownWith: "", shownFor: 0, options: [] };

// The screens the build wrote, by name (none when the data has another shape: the page then
// waits for the module).
function readLayouts(data) {
  try {
    return new Map(data.screens.map((s) => [s.name, { ...s, widgets: s.widgets.map((w) => ({ ...ENTRY, ...w })) }]));
  } catch {
    return new Map();
  }
}

// Builds a screen's elements, arranged: { fragment, widgets (by layout index), figures,
// entries (each drawn widget's layout entry with its node and element) }.
function buildScreen(screen) {
  building = { name: screen.name, title: screen.title, fragment: document.createDocumentFragment(), firstHeading: true, list: null, figures: [] };
  const elements = [];
  const entries = [];
  screen.widgets.forEach((layout, index) => {
    const build = Object.hasOwn(builders, layout.kind) ? builders[layout.kind] : null;
    // A kind this page does not know is left out; its index stays taken.
    const { node, widget } = build ? build(index, layout) : {};
    if (widget && layout.name && layout.kind !== "figure") widget.dataset.widget = layout.name;
    if (layout.kind === "dropdown") for (const option of layout.options) building.list?.append(element("option", null, option));
    elements.push(widget || null);
    if (node) {
      building.fragment.append(node);
      if (widget) entries.push({ ...layout, node, widget });
    }
  });
  arrange(entries);
  const built = { fragment: building.fragment, widgets: elements, figures: building.figures, entries,
                  modal: entries.filter((e) => e.shownWith).map((e) => ({ node: e.node, list: e.shownWith, bits: e.shownFor })) };
  building = null;
  return built;
}

// A screen's hints start afresh: no problems, nothing edited yet.
function startHints(built) {
  problems = new Map();
  lastEdited = null;
  judgeAll = false;
  pressComputes = built.entries.some((e) => e.role === "primary");
}

// The widgets of the current screen that one mode of it uses, each shown while its drop-down is
// on one of those modes.
let modal = [];
function showModes() {
  for (const { node, list, bits } of modal) {
    const index = screenElement.querySelector(`select[data-widget="${CSS.escape(list)}"]`)?.selectedIndex ?? -1;
    node.hidden = index >= 0 && index < 32 && !((bits >>> index) & 1);
  }
}

// The everyday module offers a screen's last inputs back under its title and its earlier
// calculations after its tools, when this device keeps them (under engcalc.kept.NAME). The page
// marks such a screen from its first paint on (data-kept: "last", "history"), so that their room
// is there before the module is (everyday.css).
function keptOf(name) {
  if (!modules.has("everyday") || name === "menu") return "";
  try {
    const kept = JSON.parse(localStorage.getItem(`engcalc.kept.${name}`));
    const some = (list) => Array.isArray(list) && list.length > 0;
    return [some(kept?.last) && "last", some(kept?.history) && "history"].filter(Boolean).join(" ");
  } catch {
    return "";
  }
}

function showScreen(screen, built) {
  if (built.fragment) screenElement.replaceChildren(built.fragment);
  screenElement.dataset.screen = screen.name;
  const kept = keptOf(screen.name);
  if (kept) screenElement.dataset.kept = kept;
  else delete screenElement.dataset.kept;
  document.title = screen.name === "menu" ? "engcalc" : `${screen.title} · engcalc`;
  widgets = built.widgets;
  modal = built.modal || [];
  showModes();
  startHints(built);
  if (built.figures.length) {
    for (const [svg, text] of built.figures) drawFigure(svg, text);
    loadFigures();
  }
  if (!firstDrawn) {
    firstDrawn = true;
    performance.mark("engcalc-first-screen");
  }
}

// Whether the app describes `screen` as the page drew it: every field the app sends is the same.
function sameScreen(drawn, screen) {
  if (drawn.name !== screen.name || drawn.title !== screen.title || drawn.widgets.length !== screen.widgets.length) return false;
  return screen.widgets.every((w, i) => {
    const d = drawn.widgets[i];
    return Object.keys(w).every((key) => (key === "options"
      ? w.options.length === d.options.length && w.options.every((o, j) => o === d.options[j])
      : w[key] === d[key]));
  });
}

// Draws the menu, or the screen the address names, from the build's data, with its start texts
// and its banners, before the module has arrived. Only the menu's layout is in app.js: another
// screen's comes with layouts.json, and is drawn when that has come, unless the app has by then.
function drawEarly() {
  const menu = readLayouts(layoutData);
  const { name } = address();
  if (!name || menu.has(name)) {
    drawLayout(menu.get(name) || menu.get("menu"));
    return;
  }
  screenElement.replaceChildren();  // the menu that index.html holds is not this address's
  delete screenElement.dataset.screen;
  fetch("./layouts.json").then((answer) => answer.json()).then((data) => {
    if (!app) drawLayout(readLayouts(data).get(name) || menu.get("menu"));
  }).catch(() => {});
}

function drawLayout(screen) {
  if (!screen || screen.varies) return;
  const built = adoptScreen(screen) || buildScreen(screen);
  showScreen(screen, built);
  early = { screen, widgets, entries: built.entries, banners: [], queue: [], touched: new Set() };
  screen.widgets.forEach((w, index) => {
    if (w.text) page.showText(index, w.text);
    if (w.index) page.showIndex(index, w.index);
  });
  written = false;
  changed.clear();
  for (let i = 0; i < screen.banners; i++) {
    const view = bannerView();
    view.hidden = false;
    early.banners.push(view);
  }
  bannerSlot.replaceChildren(...early.banners);
}

// The build writes the menu's elements into index.html, as buildScreen makes them from the same
// layout, so that the browser draws the menu as it reads the page: they are taken as they stand
// and given what the builders attach (the buttons' presses), the <noscript> beside them removed.
// Null, and the screen is built, when the page holds another screen or other elements.
function adoptScreen(screen) {
  if (screenElement.dataset.screen !== screen.name) return null;
  const nodes = [...screenElement.children].filter((e) => e.localName !== "noscript");
  if (nodes.length !== screen.widgets.length) return null;
  let heading = "h1";
  const same = screen.widgets.every((w, i) => {
    const node = nodes[i];
    if (node.textContent !== w.caption) return false;
    if (w.kind === "caption") {
      const [tag, className] = w.heading ? [heading, ""] : ["p", "note"];
      if (w.heading) heading = "h2";
      return node.localName === tag && node.className === className;
    }
    return w.kind === "button" && node.localName === "button" && node.dataset.action === w.action &&
      (node.dataset.arg || "") === w.argument && (node.dataset.role || "") === w.role;
  });
  if (!same) return null;
  screenElement.querySelector(":scope > noscript")?.remove();
  const entries = [];
  const adopted = screen.widgets.map((w, index) => {
    if (w.kind !== "button") return null;
    nodes[index].addEventListener("click", () => press(index));
    entries.push({ ...w, node: nodes[index], widget: nodes[index] });
    return nodes[index];
  });
  return { fragment: null, widgets: adopted, figures: [], entries };
}

// What the user does before the module has arrived: kept in order, handed to the app after it
// has taken over the screen. The widgets touched keep what the user set when the app first
// draws its start texts.
function keep(index, event) {
  if (!early) return;
  early.touched.add(index);
  early.queue.push(event);
}

function bannerView() {
  const view = element("aside", "banner");
  view.setAttribute("aria-label", "Advert");
  view.hidden = true;
  view.append(element("strong", null, "Works offline. "),
              element("span", null, "Add engcalc to your home screen from the browser's menu."));
  return view;
}

// ---- Library modules -------------------------------------------------------------------------
// A screen may compute with a library module of its own (NAME.wasm, named by the app: the steam
// and water properties), which the page loads when such a screen is first opened, so that the
// start does not carry it. The app calls it through page.callLibrary: the module leaves its
// result in its own memory, and the page copies it into the app's.
const libraries = new Map();  // name -> the module's exports, once loaded
let libraryWait = null;       // an open waiting for its library module

// The library module the screen `name` needs and the page has not loaded; "" when none.
function missingLibrary(module, name) {
  const bytes = encoder.encode(name);
  const text = module._malloc(Math.max(bytes.length, 1));
  if (!text) return "";
  let at = 0;
  try {
    module.HEAPU8.set(bytes, text);
    at = module._engcalc_library(text, bytes.length);
  } finally {
    module._free(text);
  }
  if (!at) return "";
  const heap = module.HEAPU8;
  let end = at;
  while (heap[end]) end++;
  const library = new TextDecoder().decode(heap.subarray(at, end));
  return libraries.has(library) ? "" : library;
}

// Whether the library module is in (it may have been before).
async function loadLibrary(library) {
  try {
    const { instance } = await WebAssembly.instantiateStreaming(fetch(`./${library}.wasm`), {});
    instance.exports._initialize?.();
    libraries.set(library, instance.exports);
    return true;
  } catch (error) {
    // Unreachable (offline before the service worker kept it): the screen does not open, as it
    // could show no result; a later open tries again.
    console.warn(`engcalc: the module ${library} could not be loaded`, error);
    return false;
  }
}

// Runs `go` at once when the screen `name` needs no library module that is missing; otherwise
// once it has loaded (`failed` if it cannot be), unless another open is already waiting (a
// second tap is dropped). WAITING when it waits.
const WAITING = Symbol("waiting");
function whenLibrary(name, go, failed = () => {}) {
  const library = missingLibrary(app, name);
  if (!library) return go();
  if (libraryWait) return undefined;
  libraryWait = loadLibrary(library).then((loaded) => {
    libraryWait = null;
    if (loaded) go();
    else failed();
  });
  return WAITING;
}

const page = {
  isAndroid,

  // A call of the app into a library module: the `size` bytes of its result, or null when it
  // gave none (or is not loaded).
  callLibrary(library, call, a, b, size) {
    const module = libraries.get(library);
    if (!module || module.engcalc_call(call, a, b) !== 1) return null;
    return new Uint8Array(module.memory.buffer, module.engcalc_result(), size);
  },

  beginScreen(name, title) {
    described = { name, title, widgets: [] };
  },

  addWidget(kind, role, name, caption, action, argument, unit, suffix, target, custom, heading, shownWith, shownFor) {
    described.widgets.push({ kind, role, name, caption, action, argument, unit, suffix, target, custom, heading, shownWith, shownFor,
                             options: [] });
  },

  addOption(caption) {
    described.widgets.at(-1)?.options.push(caption);
  },

  // The screen the page drew early is taken over as it stands (no new elements, no scrolling);
  // any other is built.
  endScreen() {
    const screen = described;
    described = null;
    if (early && sameScreen(early.screen, screen)) {
      widgets = early.widgets;
      startHints(early);
      taking = early;
      document.title = screen.name === "menu" ? "engcalc" : `${screen.title} · engcalc`;
    } else {
      showScreen(screen, buildScreen(screen));
      window.scrollTo(0, 0);
    }
    early = null;
    const banners = page.ads.newBanners;
    if (banners.length !== bannerSlot.children.length || banners.some((b, i) => bannerSlot.children[i] !== b)) {
      bannerSlot.replaceChildren(...banners);
    }
    page.ads.newBanners = [];
    current = screen.name;
    shown = { name: screen.name, title: screen.title };
    history.replaceState(history.state, "", `#/${current}${addressQuery}`);
    addressQuery = "";
  },

  showText(index, text) {
    const w = widgets[index];
    if (!w || taking?.touched.has(index)) return;
    written = true;
    if (w instanceof HTMLInputElement) {
      if (w.value !== text) w.value = text;
      rewritten.add(w);
    } else if (w instanceof SVGSVGElement) {
      if (figureTexts.get(w) !== text) drawFigure(w, text);
    } else if (w.textContent !== text) {
      showLabel(w, text);
      changed.add(w);
    }
  },

  showIndex(index, value) {
    const w = widgets[index];
    if (!(w instanceof HTMLSelectElement) || taking?.touched.has(index)) return;
    written = true;
    w.selectedIndex = value >= 0 && value < w.options.length ? value : -1;
    if (modal.length) showModes();
  },

  // Close the app window where the browser allows it, otherwise leave the app.
  // An installed app's window may be closed by script; a browser tab cannot, so the page leaves.
  quit() {
    quitting = true;
    document.documentElement.dataset.quitting = "true";
    if (matchMedia("(display-mode: standalone)").matches) window.close();
    location.replace("about:blank");
  },

  // House adverts; the ad unit decides nothing here (there is only our own content).
  ads: {
    views: new Map(),
    newBanners: [],
    // A banner the page showed before the module arrived is the app's first.
    createBanner(handle) {
      const view = early?.banners.shift() || bannerView();
      this.views.set(handle, view);
      this.newBanners.push(view);
    },
    destroyBanner(handle) {
      const view = this.views.get(handle);
      if (view) view.remove();
      this.views.delete(handle);
      this.newBanners = this.newBanners.filter((v) => v !== view);
    },
    loadBanner(handle) {
      const view = this.views.get(handle);
      if (view) view.hidden = false;
    },
    // Nothing to fetch: loaded once the current event has been handled.
    loadInterstitial(handle) {
      Promise.resolve().then(() => call(app._engcalc_ad_loaded, handle));
    },
    showInterstitial() {
      if (!interstitial.open) interstitial.showModal();
    },
  },
};

// ---- Events into the app ---------------------------------------------------------------------
function edit(index, text) {
  if (!app) return keep(index, () => edit(index, text));
  ensureFormat();
  lastEdited = widgets[index];
  call(() => withTexts([text], (p, n) => app._engcalc_edit(index, p, n)), undefined, "edit");
}

function select(index, value) {
  if (!app) return keep(index, () => select(index, value));
  ensureFormat();
  call(() => app._engcalc_select(index, value));
}

function press(index) {
  if (!app) return keep(index, () => press(index));
  ensureFormat();
  const button = widgets[index];
  if (button?.dataset.role === "navigate" && button.dataset.arg) {
    // The button says it is busy while the screen's library module comes.
    const ready = () => button.removeAttribute("aria-busy");
    if (whenLibrary(button.dataset.arg, () => {
      ready();
      if (widgets[index] === button) call(app._engcalc_press, index, "press");
    }, ready) === WAITING) button.setAttribute("aria-busy", "true");
    return;
  }
  call(app._engcalc_press, index, "press");
}

function load(name) {
  return call(() => withTexts([name], (p, n) => app._engcalc_open(p, n))) === 1;
}

function open(name) {
  ensureFormat();
  return load(name);
}

// The address #/SCREEN, and what follows a "?" after it (left on the address for the page's
// other modules). A name that cannot be decoded is no screen: null.
function address() {
  const match = /^#\/([^?]*)(\?.*)?$/s.exec(location.hash);
  if (!match) return { name: "", query: "" };
  try {
    return { name: decodeURIComponent(match[1]), query: match[2] || "" };
  } catch {
    return { name: null, query: "" };
  }
}

// Opens the screen the address names; false when it names none.
function openAddressed() {
  const { name, query } = address();
  if (!name) return false;
  if (missingLibrary(app, name)) {
    // The screen exists (it names a library): it opens once its library module is in, unless
    // the address has moved on by then.
    whenLibrary(name, () => {
      if (address().name === name && current !== name) openAddressedNow(name, query);
    }, () => {
      if (address().name === name) history.replaceState(history.state, "", `#/${current}`);
    });
    return true;
  }
  return openAddressedNow(name, query);
}

function openAddressedNow(name, query) {
  addressQuery = query;
  const opened = open(name);
  addressQuery = "";
  return opened;
}

// Frames run while something may change. A frame hook reads only the widgets and the back key,
// so once two frames in a row wrote nothing, with no event in between, the next would write
// nothing either: the loop rests then (an idle screen costs the phone nothing), and the next
// event or back key wakes it.
let frameAsked = false;   // a frame is asked for
let quietFrames = 0;      // frames in a row that wrote nothing since the last event
let calledWrote = false;  // whether the last call into the app wrote a text or drew a screen

function wake() {
  quietFrames = 0;
  askFrame();
}

function askFrame() {
  if (frameAsked || !app || quitting) return;
  frameAsked = true;
  requestAnimationFrame(frame);
}

function frame() {
  frameAsked = false;
  if (quitting) return;
  const held = escapeDown || escapeLatched;
  escapeLatched = false;
  call(app._engcalc_frame, held ? 1 : 0);
  quietFrames = calledWrote || held ? 0 : quietFrames + 1;
  if (quietFrames < 2) askFrame();
}

function backKey() {
  escapeLatched = true;
  wake();
}

// The Android back gesture goes back one history entry. The page numbers the entries it is on
// ({ engcalcEntry: N } in history.state) and keeps one entry above its first, so that the
// gesture has somewhere to go: only a step back onto a lower number counts as the back key.
// Following a #/SCREEN link adds an entry with no number, which gets the next one; going
// forward again is no back key either.
let entry = 0;
function pushEntry() {
  history.pushState({ engcalcEntry: 1 }, "");
  entry = 1;
}
function watchBackGesture() {
  entry = history.state?.engcalcEntry;
  if (!(entry > 0)) {
    history.replaceState({ ...history.state, engcalcEntry: 0 }, "");
    pushEntry();
  }
  window.addEventListener("popstate", (e) => {
    const to = e.state?.engcalcEntry;
    if (!Number.isInteger(to)) {
      entry += 1;
      history.replaceState({ ...e.state, engcalcEntry: entry }, "");
      return;
    }
    if (to < entry) backKey();
    entry = to;
    if (to === 0) pushEntry();
  });
}

function listen() {
  window.addEventListener("keydown", (e) => {
    if (e.key !== "Escape" || interstitial.open) return;  // Escape first closes an open advert
    escapeDown = true;
    backKey();
  });
  window.addEventListener("keyup", (e) => {
    if (e.key === "Escape") escapeDown = false;
  });
  window.addEventListener("blur", () => { escapeDown = false; });
  window.addEventListener("languagechange", sendFormat);
  document.addEventListener("engcalc:format", sendFormat);
  // An address naming no screen (or not decodable) while a screen is shown leaves that screen.
  window.addEventListener("hashchange", () => {
    const { name } = address();
    if (name === current) return;
    if (!openAddressed()) history.replaceState(history.state, "", `#/${current}`);
  });
  document.getElementById("interstitial-close").addEventListener("click", () => interstitial.close());
  if (isAndroid()) watchBackGesture();
}

// ---- Updates ---------------------------------------------------------------------------------
// The service worker (sw.js) keeps the site for offline use and, at each start, checks it
// against the server. When it has a newer copy ready it says so; the page tells the user, and
// takes the copy when they ask (or the next start does).
const updateNotice = document.getElementById("update");

function watchUpdates() {
  if (!("serviceWorker" in navigator)) return;
  const worker = navigator.serviceWorker;
  let asked = false;
  worker.addEventListener("message", (e) => {
    if (e.data?.type === "engcalc-update-ready" && updateNotice) updateNotice.hidden = false;
    if (e.data?.type === "engcalc-updated" && asked) location.reload();
  });
  document.getElementById("update-take")?.addEventListener("click", () => {
    asked = true;
    if (worker.controller) worker.controller.postMessage({ type: "engcalc-take-update" });
    else location.reload();
  });
  // The check waits until the start is over, so that its requests never compete with it.
  let timer = 0;
  const check = () => {
    clearTimeout(timer);
    timer = setTimeout(() => worker.controller?.postMessage({ type: "engcalc-check" }), 2000);
  };
  // The install fetches the whole site; it waits until the page's own files have arrived and
  // the frame after that has been drawn (a task queued from an animation frame runs after its
  // paint), so that its start does not fall on the first paint.
  window.addEventListener("load", () => {
    requestAnimationFrame(() => setTimeout(() => {
      worker.register("./sw.js").then(() => worker.ready).then(check, () => {});
    }, 0));
  }, { once: true });
  worker.addEventListener("controllerchange", check);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") check();
  });
}

// ---- Start -----------------------------------------------------------------------------------
async function main() {
  drawEarly();
  const { default: createEngcalc } = await import("./engcalc.js");
  const module = await createEngcalc({ page });
  // The screen the address names gets its library module before the app takes over, so that
  // what the user does meanwhile keeps waiting for it.
  const library = missingLibrary(module, address().name || "menu");
  const reachable = !library || await loadLibrary(library);
  const drawn = early;
  app = module;
  listen();
  const { name } = address();
  if (name === "menu" || !reachable || !openAddressed()) load("menu");
  // What the user did on the early screen goes to the app, unless the app showed another.
  const taken = taking;
  taking = null;
  if (drawn && taken === drawn) {
    for (const event of drawn.queue) if (current === drawn.screen.name) event();
  }
  // The app is live: what the page shows from now on is the app's.
  document.documentElement.dataset.engcalc = "live";
  wake();
  // A task queued from an animation frame runs after that frame's paint. The everyday module
  // comes last, and the page works without it.
  requestAnimationFrame(() => setTimeout(() => {
    ensureFormat();
    if (modules.has("everyday")) import("./everyday.js").catch(() => {});
  }, 0));
}

watchUpdates();
main();
