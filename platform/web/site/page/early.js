// The early take-over: the page does not wait for the module to draw. The build writes each
// screen's layout document and start state (layout_dump.cpp) into this script: the menu's
// (BUILT, also as the renderer's markup in index.html) and every other screen's (SCREENS), so
// that whichever screen the address names is drawn from the first paint on. When the module
// arrives and sends the same document, it takes over those elements as they are. What the user
// does before then is kept and handed to the app in order once it is there.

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

// Draws the menu, or the screen the address names, from the build's data, with its start texts
// and its banners, before the module has arrived. An address that names no screen the build
// knows draws the menu, which the app then opens; a screen whose start varies waits for the
// module.
function drawEarly() {
  const { name } = address();
  if (!name || name === "menu" || !Object.hasOwn(SCREENS, name)) {
    drawEntry(BUILT);
    return;
  }
  screenElement.replaceChildren();  // the menu that index.html holds is not this address's
  delete screenElement.dataset.screen;
  const packed = JSON.parse(SCREENS[name]);  // null for a screen whose start varies
  if (packed) drawEntry({ layout: unpackLayout(name, packed), start: packed[2], first: packed[3] });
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
  drawFirstFrame(entry.first || {});
  state.written = false;
  state.changed.clear();
  for (let i = 0; i < (start.banners || 0); i++) {
    const view = bannerView();
    view.hidden = false;
    state.early.banners.push(view);
  }
  bannerSlot.replaceChildren(...state.early.banners);
}

// The answers the app's first frame writes (a steam table's row for its first pressure), drawn
// with the screen, so that nothing moves when the app writes them: each where it reads the same
// in the number format the app will be given (the build ran the frame in the English one). The
// app's start writes "" there first; the page keeps the text until the end of its first frame,
// which writes it again, and then shows what the app shows (host.js, frames.js).
function drawFirstFrame(first) {
  for (const [key, text] of Object.entries(first)) {
    const index = Number(key);
    if (!(state.widgets[index] instanceof HTMLOutputElement)) continue;
    if (/[.,]/.test(text) && preferredFormat().join("") !== ".,") continue;
    host.showText(index, text);
    state.ahead.set(index, state.widgets[index]);
  }
}

// The end of the app's first frame: an answer drawn ahead that the app has not written shows the
// app's text, "".
function settleAhead() {
  for (const [index, output] of state.ahead) if (state.widgets[index] === output) showLabel(output, "");
  state.ahead.clear();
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
