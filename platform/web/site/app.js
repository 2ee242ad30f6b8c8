// The page side of the browser host (web_host.cpp): builds each screen's DOM from the layout the
// app describes, forwards input, drop-down, button, key and frame events to the app, and writes
// to the DOM only the texts the app reports as changed. It also supplies what the app asks of
// the browser: the number format of the browser's language, quitting, the Android back gesture
// and the house adverts. No framework; the DOM hooks (data-screen, data-widget, data-action,
// data-arg, #/SCREEN) are a contract that tests and tools rely on.
import createEngcalc from "./engcalc.js";

const Kind = { Input: 0, Label: 1, Dropdown: 2, Button: 3, Caption: 4 };
// Link's operations, each opening one article.
const articleActions = new Set(["aircylinder", "oilcylinder", "bolt", "spring", "parabola", "pipe"]);

const screenElement = document.getElementById("screen");
const bannerSlot = document.getElementById("banner-slot");
const interstitial = document.getElementById("interstitial");

let app = null;          // the WebAssembly module
let current = "";        // name of the screen shown
let widgets = [];        // DOM element of each widget of the current screen, by layout index
let building = null;     // the screen being described: { fragment, firstHeading, lastDropdown }
let quitting = false;
let firstDrawn = false;

// The back key: held while Escape is down, and for one frame after any press (or Android back
// gesture), so that a quick tap between two frames is still seen.
let escapeDown = false;
let escapeLatched = false;

// Decimal and group separators of the browser's language, as its own number formatting writes
// them. The browser's first number format costs the main thread about as much as the whole
// rest of the start (its locale data is loaded then), so a start on the menu, which shows no
// number, draws first and asks for it just after; every event sends it before the app sees it.
let formatSent = false;
function sendFormat() {
  formatSent = true;
  const parts = new Intl.NumberFormat(navigator.language, { useGrouping: true }).formatToParts(1234567.5);
  const part = (type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
  const decimal = part("decimal", ".");
  let group = part("group", decimal === "," ? "." : ",");
  if (group === decimal) group = decimal === "," ? "." : ",";  // never read one symbol two ways
  app.ccall("engcalc_set_format", null, ["string", "string"], [decimal, group]);
}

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

const page = {
  beginScreen(name, title) {
    building = { name, title, fragment: document.createDocumentFragment(), firstHeading: true, list: null };
    widgets = [];
  },

  addWidget(kind, name, caption, action, argument, unit, heading) {
    const index = widgets.length;
    let node = null;
    let widget = null;
    switch (kind) {
      case Kind.Input: {
        node = element("label", "field");
        node.append(element("span", "caption", caption));
        widget = element("input");
        widget.type = "text";
        widget.inputMode = "decimal";
        widget.autocomplete = "off";
        widget.spellcheck = false;
        widget.setAttribute("autocapitalize", "off");
        widget.setAttribute("enterkeyhint", "next");
        widget.addEventListener("input", () => edit(index, widget.value));
        node.append(widget);
        break;
      }
      case Kind.Label: {
        node = element("div", "result");
        const captionId = uniqueId("caption");
        const captionNode = element("span", "caption", caption);
        captionNode.id = captionId;
        const value = element("span", "value");
        widget = element("output");
        widget.setAttribute("aria-labelledby", captionId);
        value.append(widget);
        if (unit) value.append(element("span", "unit", unit));
        node.append(captionNode, value);
        break;
      }
      case Kind.Dropdown: {
        node = element("label", "field");
        node.append(element("span", "caption", caption));
        widget = element("select");
        widget.addEventListener("change", () => select(index, widget.selectedIndex));
        node.append(widget);
        building.list = widget;
        break;
      }
      case Kind.Button: {
        widget = element("button", null, caption);
        widget.type = "button";
        widget.dataset.action = action;
        if (argument) widget.dataset.arg = argument;
        if (action === "MANU_ACTION_GotoPage") widget.className = argument === "menu" ? "back" : "goto";
        else if (action === "ShowInterstitial") widget.className = "secondary";
        else if (articleActions.has(action)) widget.className = "article";
        widget.addEventListener("click", () => press(index));
        node = widget;
        break;
      }
      default: {
        if (heading) {
          node = element(building.firstHeading ? "h1" : "h2", null, caption);
          building.firstHeading = false;
        } else {
          node = element("p", "note", caption);
        }
      }
    }
    if (widget && name) widget.dataset.widget = name;
    widgets.push(widget);
    building.fragment.append(node);
  },

  addOption(caption) {
    building.list.append(element("option", null, caption));
  },

  endScreen() {
    screenElement.replaceChildren(building.fragment);
    screenElement.dataset.screen = building.name;
    document.title = building.name === "menu" ? "engcalc" : `${building.title} · engcalc`;
    bannerSlot.replaceChildren(...page.ads.newBanners);
    page.ads.newBanners = [];
    current = building.name;
    building = null;
    history.replaceState(history.state, "", `#/${current}`);
    window.scrollTo(0, 0);
    if (!firstDrawn) {
      firstDrawn = true;
      performance.mark("engcalc-first-screen");
    }
  },

  showText(index, text) {
    const w = widgets[index];
    if (w instanceof HTMLInputElement) {
      if (w.value !== text) w.value = text;
    } else if (w.textContent !== text) {
      w.textContent = text;
    }
  },

  showIndex(index, value) {
    const w = widgets[index];
    w.selectedIndex = value >= 0 && value < w.options.length ? value : -1;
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
    createBanner(handle) {
      const view = element("aside", "banner");
      view.setAttribute("aria-label", "Advert");
      view.hidden = true;
      view.append(element("strong", null, "Works offline. "),
                  element("span", null, "Add engcalc to your home screen from the browser's menu."));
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
      Promise.resolve().then(() => app._engcalc_ad_loaded(handle));
    },
    showInterstitial() {
      if (!interstitial.open) interstitial.showModal();
    },
  },
};

function ensureFormat() {
  if (!formatSent) sendFormat();
}

function edit(index, text) {
  ensureFormat();
  if (!quitting) app.ccall("engcalc_edit", null, ["number", "string"], [index, text]);
}

function select(index, value) {
  ensureFormat();
  if (!quitting) app._engcalc_select(index, value);
}

function press(index) {
  ensureFormat();
  if (!quitting) app._engcalc_press(index);
}

function load(name) {
  return app.ccall("engcalc_open", "number", ["string"], [name]) !== 0;
}

function open(name) {
  ensureFormat();
  return load(name);
}

function screenFromAddress() {
  const match = /^#\/(.+)$/.exec(location.hash);
  return match ? decodeURIComponent(match[1]) : "";
}

function frame() {
  if (quitting) return;
  const held = escapeDown || escapeLatched;
  escapeLatched = false;
  app._engcalc_frame(held ? 1 : 0);
  if (!quitting) requestAnimationFrame(frame);
}

function backKey() {
  escapeLatched = true;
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
  window.addEventListener("hashchange", () => {
    const name = screenFromAddress();
    if (name && name !== current && !open(name)) history.replaceState(history.state, "", `#/${current}`);
  });
  document.getElementById("interstitial-close").addEventListener("click", () => interstitial.close());

  // On Android the back gesture pops a history entry the page keeps on top for the purpose;
  // it counts as the back key.
  if (/Android/i.test(navigator.userAgent)) {
    history.pushState({ engcalcBack: true }, "", location.href);
    window.addEventListener("popstate", (e) => {
      if (!(e.state && e.state.engcalcBack)) backKey();
    });
  }
}


async function main() {
  app = await createEngcalc({ page });
  listen();
  const wanted = screenFromAddress();
  if (!wanted || wanted === "menu" || !open(wanted)) load("menu");
  requestAnimationFrame(frame);
  // A task queued from an animation frame runs after that frame's paint.
  requestAnimationFrame(() => setTimeout(ensureFormat, 0));
}

main();

// The service worker's install fetches the whole site for offline use; it waits until the
// page's own files have arrived.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => navigator.serviceWorker.register("./sw.js"), { once: true });
}
