// The menu's own tools besides search and recent screens: favourite screens kept on top, an
// index of the groups to jump to, Enter in the search box opening the first match, and the
// precision setting beside the number format. Each screen keeps exactly one menu button: the
// favourites stand above the groups as links, and each button's star is a toggle beside it.
// The page tells the app a new precision when it hears engcalc:precision (page/router.js).

import { make } from "./dom.js";

export const FAVOURITES = "engcalc.favourites";  // screen names, in the order starred
const MAX_FAVOURITES = 24;

const navigates = (main) => [...main.querySelectorAll('button[data-role="navigate"][data-arg]')];

// The kept favourites: names of screens the menu has, each once (anything else kept is dropped).
export function favourites(storage, known) {
  const kept = storage.read(FAVOURITES, []);
  if (!Array.isArray(kept)) return [];
  return [...new Set(kept.filter((n) => typeof n === "string" && known.has(n)))].slice(0, MAX_FAVOURITES);
}

// A link that opens a screen as the menu's buttons do, replacing the history entry.
export function screenLink(attributes, name, text) {
  const a = make("a", { ...attributes, href: `#/${encodeURIComponent(name)}` }, text);
  a.addEventListener("click", (e) => {
    if (e.button !== 0 || e.ctrlKey || e.metaKey || e.shiftKey || e.altKey) return;
    e.preventDefault();
    location.replace(a.href);
  });
  return a;
}

// The favourites row (after `anchor`) and a star beside each screen's button, placed over its
// right end (screen-tools.css: each star is anchored to its button), so that the buttons stay
// the menu's own elements in its grid.
function decorateFavourites(main, storage, anchor) {
  const buttons = navigates(main);
  const titles = new Map(buttons.map((b) => [b.dataset.arg, b.textContent]));
  const row = make("nav", { class: "ev ev-favourites", "aria-label": "Favourite screens" });
  const fill = (names) => {
    row.replaceChildren(...names.map((name) => screenLink({ "data-favourite-link": "" }, name, titles.get(name))));
    row.hidden = names.length === 0;
  };
  const mark = (names) => {
    for (const star of main.querySelectorAll("button[data-favourite]")) {
      star.setAttribute("aria-pressed", String(names.includes(star.dataset.favourite)));
    }
  };
  // Each star anchored to its button by a rule of a sheet of their own: the buttons stay as the
  // layout made them.
  const anchors = new CSSStyleSheet();
  buttons.forEach((b, i) => {
    const name = b.dataset.arg;
    const star = make("button", { type: "button", class: "ev ev-star", "data-favourite": name, "aria-label": `Favourite: ${b.textContent}` });
    const arg = CSS.escape(name);
    anchors.insertRule(`main[data-screen="menu"] > button[data-role="navigate"][data-arg="${arg}"] { anchor-name: --ev-screen-${i}; }`);
    anchors.insertRule(`button.ev-star[data-favourite="${arg}"] { position-anchor: --ev-screen-${i}; }`);
    star.addEventListener("click", () => {
      const now = favourites(storage, titles);
      const next = now.includes(name) ? now.filter((n) => n !== name) : [...now, name];
      // Where storage is refused the star still shows for this visit.
      storage.write(FAVOURITES, next);
      mark(next);
      fill(next);
    });
    b.after(star);
  });
  document.adoptedStyleSheets = [...document.adoptedStyleSheets.filter((sheet) => !sheet.evStars), anchors];
  anchors.evStars = true;
  const names = favourites(storage, titles);
  mark(names);
  fill(names);
  anchor.after(row);
  return row;
}

// Buttons to each group's heading, after `anchor`: a jump brings the heading to the top and
// the group's first screen to the keyboard.
function groupIndex(main, anchor) {
  const groups = [];
  for (const h of main.querySelectorAll(":scope > h2")) {
    let first = null;
    for (let e = h.nextElementSibling; e && e.tagName !== "H2" && !first; e = e.nextElementSibling) {
      if (e.matches('button[data-role="navigate"]')) first = e;
    }
    if (first) groups.push([h, first]);
  }
  if (!groups.length) return anchor;
  const index = make("nav", { class: "ev ev-groups", "aria-label": "Groups of screens" });
  for (const [h, first] of groups) {
    const jump = make("button", { type: "button", class: "ev-jump" }, h.textContent);
    jump.addEventListener("click", () => {
      h.scrollIntoView({ block: "start" });
      first.focus({ preventScroll: true });
    });
    index.append(jump);
  }
  anchor.after(index);
  return index;
}

// Enter in the search box opens the first screen it leaves visible.
function openFirstMatch(main, box) {
  box.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || e.isComposing) return;
    const first = navigates(main).find((b) => !b.hidden && !b.closest("[hidden]"));
    if (!first) return;
    e.preventDefault();
    first.click();
  });
}

// The precision setting: "standard" (the default) or "all".
export function precisionSetting(page) {
  const label = make("label", { class: "field" });
  const list = make("select", { "data-precision": "" });
  for (const [value, text] of [["standard", "Standard (rounded as usual)"], ["all", "All digits"]]) {
    list.append(make("option", { value }, text));
  }
  list.value = page.precisionChoice();
  list.addEventListener("change", () => {
    // Where storage is refused it is not kept; the app then keeps the standard precision.
    page.storage.write(page.precisionKey, list.value, true);
    document.dispatchEvent(new CustomEvent("engcalc:precision", { detail: { precision: list.value } }));
  });
  label.append(make("span", { class: "caption" }, "Precision"), list);
  return label;
}

// The menu decorated: favourites and the group index under the recent screens, Enter in search.
export function decorateMenuExtras(main, page, { box, recent }) {
  const favouritesRow = decorateFavourites(main, page.storage, recent);
  groupIndex(main, favouritesRow);
  openFirstMatch(main, box);
}
