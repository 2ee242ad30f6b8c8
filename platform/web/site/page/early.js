// The early take-over: the page does not wait for the module to draw. The build writes each
// screen's layout document and start state (layout_dump.cpp): the menu's into this script
// (BUILT) and, as the renderer's markup, into index.html, every screen's into layouts.json, so
// the menu is drawn at once; a screen the address names is drawn as soon as layouts.json has
// come, which is fetched beside the module's own script. When the module arrives and sends the
// same document, it takes over those elements as they are. What the user does before then is
// kept and handed to the app in order once it is there.

// The screen tools offer a screen's last inputs back under its title and its earlier
// calculations after its tools, when this device keeps them (under engcalc.kept.NAME). The page
// marks such a screen from its first paint on (data-kept: "last", "history"), so that their room
// is there before the module is (screen-tools.css).
// On the menu the same mark tells that favourite screens are kept (engcalc.favourites).
function keptOf(name) {
  if (!state.modules.has("screen-tools")) return "";
  if (name === "menu") {
    const favourites = storage.read("engcalc.favourites", null);
    return Array.isArray(favourites) && favourites.some((n) => typeof n === "string") ? "favourites" : "";
  }
  const kept = storage.read(`engcalc.kept.${name}`, null);
  const some = (list) => Array.isArray(list) && list.length > 0;
  return [some(kept?.last) && "last", some(kept?.history) && "history"].filter(Boolean).join(" ");
}

function showScreen(screen, built) {
  if (built.fragment) screenElement.replaceChildren(built.fragment);
  screenElement.dataset.screen = screen.name;
  const kept = keptOf(screen.name);
  if (kept) screenElement.dataset.kept = kept;
  else delete screenElement.dataset.kept;
  document.title = screen.name === "menu" ? "engcalc" : `${screen.title} · engcalc`;
  state.widgets = built.widgets;
  state.modal = built.modal;
  showModes();
  startHints(built);
  if (built.figures.length) {
    for (const [svg, text] of built.figures) drawFigure(svg, text);
    loadFigures();
  }
  if (!state.firstDrawn) {
    state.firstDrawn = true;
    performance.mark("engcalc-first-screen");
  }
}

// The build's entries by screen name: { layout, start, varies }.
function readEntries(data) {
  const entries = new Map();
  for (const entry of Array.isArray(data?.screens) ? data.screens : []) {
    if (typeof entry?.layout?.name === "string") entries.set(entry.layout.name, entry);
  }
  return entries;
}

// Draws the menu, or the screen the address names, from the build's data, with its start texts
// and its banners, before the module has arrived. Only the menu's entry is in this script:
// another screen's comes with layouts.json, and is drawn when that has come, unless the app has
// by then.
function drawEarly() {
  const { name } = address();
  if (!name || name === "menu") {
    drawEntry(BUILT);
    return;
  }
  screenElement.replaceChildren();  // the menu that index.html holds is not this address's
  delete screenElement.dataset.screen;
  fetch("./layouts.json").then((answer) => {
    if (!answer.ok) throw new Error(`layouts.json: ${answer.status}`);
    return answer.json();
  }).then((data) => {
    // Drawn also when the module has failed meanwhile: the notice above says it is dead.
    if (!state.app) drawEntry(readEntries(data).get(name) || BUILT);
  }).catch((error) => {
    // The screen waits for the module instead.
    console.warn("engcalc: the layouts could not be read; the screen is drawn by the module", error);
  });
}

function drawEntry(entry) {
  const screen = readScreen(entry?.layout);
  if (!screen || entry.varies) return;
  const built = adoptScreen(entry.layout, screen) || buildScreen(screen);
  showScreen(screen, built);
  state.early = { document: entry.layout, screen, widgets: state.widgets, entries: built.entries, banners: [], queue: [], touched: new Set() };
  const start = entry.start || {};
  for (const [index, text] of Object.entries(start.texts || {})) host.showText(Number(index), text);
  for (const [index, value] of Object.entries(start.indices || {})) host.showIndex(Number(index), value);
  state.written = false;
  state.changed.clear();
  for (let i = 0; i < (start.banners || 0); i++) {
    const view = bannerView();
    view.hidden = false;
    state.early.banners.push(view);
  }
  bannerSlot.replaceChildren(...state.early.banners);
}

// The build writes the menu's elements into index.html, rendered by buildScreen from the same
// document, and marks them with its key (data-layout), so that the browser draws the menu as it
// reads the page: when the key is this document's they are taken as they stand and given what
// the builders attach (the buttons' presses), the <noscript> beside them removed. Null, and the
// screen is built, when the page holds another screen or another document's elements.
function adoptScreen(document, screen) {
  if (screenElement.dataset.screen !== screen.name || screenElement.dataset.layout !== documentKey(document)) return null;
  const nodes = [...screenElement.children].filter((e) => e.localName !== "noscript");
  if (nodes.length !== screen.widgets.length) return null;
  screenElement.querySelector(":scope > noscript")?.remove();
  delete screenElement.dataset.layout;
  const entries = [];
  const widgets = screen.widgets.map((w, index) => {
    if (w.kind !== "button") return null;
    nodes[index].addEventListener("click", () => press(index));
    entries.push({ ...w, node: nodes[index], widget: nodes[index] });
    return nodes[index];
  });
  return { fragment: null, widgets, figures: [], entries, modal: [] };
}

// What the user does before the module has arrived: kept in order, handed to the app after it
// has taken over the screen. The widgets touched keep what the user set when the app first
// draws its start texts. Nothing is kept once the module has failed: the screen is dead then.
function keep(index, event) {
  if (!state.early || state.failure?.dead) return;
  state.early.touched.add(index);
  state.early.queue.push(event);
}

function bannerView() {
  const view = element("aside", "banner");
  view.setAttribute("aria-label", "Advert");
  view.hidden = true;
  view.append(element("strong", null, "Works offline. "),
              element("span", null, "Add engcalc to your home screen from the browser's menu."));
  return view;
}
